// A scratch file with a path, for a library that reads and writes files only by name: the bytes
// go in and come out through the descriptor, and nothing is left behind on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pemo {

class MemoryFile {
 public:
  // An empty file: in memory where the system offers that, else an unnamed temporary file. The
  // reason on failure goes to error.
  static std::optional<MemoryFile> Create(std::string& error);

  MemoryFile(MemoryFile&& other) noexcept;
  MemoryFile& operator=(MemoryFile&& other) noexcept;
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile();

  // A name under which the file can be opened for reading and writing.
  const std::string& Path() const { return path_; }
  // Replaces the file's bytes; false when they could not all be written.
  bool Replace(std::string_view bytes);
  // The file's bytes as they stand, also after a writer opened it by name.
  std::optional<std::string> Contents() const;

 private:
  MemoryFile(int fd, std::string path, std::string unlink_path);
  void Close();

  int fd_ = -1;
  std::string path_;
  std::string unlink_path_;  // a real file to remove when done; empty for a file in memory
};

}  // namespace pemo
