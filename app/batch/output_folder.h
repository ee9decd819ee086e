// A folder that a command fills with files of its own naming (archive extract, text extract, po
// export and import): made when missing; each name written once in a run, in any letter case;
// never a file written through a symbolic link the command did not make; every file on the disk
// before the command says it wrote it (Flush).
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemo::batch {

class OutputFolder {
 public:
  // The folder at path, made when missing; nothing, with the reason on err, when it cannot be.
  static std::optional<OutputFolder> Make(const std::string& path, std::ostream& err);

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view file_name) const;

  // Takes file_name for what it is written from (an entry's name, a PO file), before anything is
  // written. kExitOk, or with the reason on err kExitFailed when the name is already taken in
  // this run for something else, kExitUsage when the folder holds a symbolic link of that name.
  int Claim(std::string_view file_name, std::string_view source, std::ostream& err);

  // Before anything is written, when the names are known only one by one: kExitOk, or with the
  // reasons on err kExitUsage when the folder holds a symbolic link of any of these names.
  int RefuseLinks(const std::vector<std::string>& file_names, std::ostream& err) const;

  // Writes the file safely; false, with the reason on err, when it cannot be. A file that
  // replaces one is flushed at once, so that the old one survives whatever happens; new files
  // are flushed together by Flush.
  bool Write(std::string_view file_name, std::string_view bytes, std::ostream& err);

  // Puts every file written so far on the disk; false, with the reason on err, when it cannot.
  // A command calls it before it says what it wrote.
  bool Flush(std::ostream& err);

 private:
  explicit OutputFolder(std::string path) : path_(std::move(path)) {}

  std::string path_;
  std::map<std::string, std::string> claimed_;  // upper-case file name: what it is written from
  bool unflushed_ = false;                      // files written since the last flush
};

// One file a command writes: a path the user named (a link there is written through), or a file of
// an output folder.
struct OutputFile {
  std::string path;                // for messages
  OutputFolder* folder = nullptr;  // the folder it is one of, if any
  std::string name;                // its name in the folder

  static OutputFile Named(std::string path) { return {std::move(path), nullptr, {}}; }
  static OutputFile In(OutputFolder& folder, std::string name) {
    return {folder.PathOf(name), &folder, std::move(name)};
  }
  // Written safely and flushed; false, with the reason on err, when it cannot be.
  bool Write(std::string_view bytes, std::ostream& err) const;
};

}  // namespace pemo::batch
