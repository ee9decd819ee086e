// Where an archive's bytes are read from: a file, read piece by piece at given offsets so that a
// large archive is never held whole, or bytes already in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pemo {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t Size() const = 0;
  // Fills buffer with the bytes from offset on; the reason when they cannot all be read.
  virtual std::optional<std::string> ReadAt(std::uint64_t offset, std::span<char> buffer) = 0;
};

// Where a rebuild's bytes go, in order.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // The reason on failure; nothing more is written after one.
  virtual std::optional<std::string> Write(std::string_view bytes) = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  std::optional<std::string> ReadAt(std::uint64_t offset, std::span<char> buffer) override;

 private:
  std::string_view bytes_;
};

class StringSink final : public ByteSink {
 public:
  std::optional<std::string> Write(std::string_view bytes) override {
    bytes_.append(bytes);
    return std::nullopt;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// An open file; its size is taken when it is opened. Small reads are served from a window of the
// file read at once: the game's other text is some 300 entries of a few hundred bytes side by
// side, which would otherwise cost a system call each.
class FileSource final : public ByteSource {
 public:
  struct OpenResult {
    std::unique_ptr<FileSource> source;  // null on failure
    std::string error;
  };
  static OpenResult Open(const std::string& path);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::uint64_t Size() const override { return size_; }
  std::optional<std::string> ReadAt(std::uint64_t offset, std::span<char> buffer) override;

 private:
  FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  // Fills buffer from the file itself.
  std::optional<std::string> ReadFromFile(std::uint64_t offset, std::span<char> buffer) const;

  int fd_;
  std::uint64_t size_;
  std::string window_;  // the file's bytes from window_start_ on
  std::uint64_t window_start_ = 0;
};

}  // namespace pemo
