// What went wrong with a file, in the one shape every reader and writer reports: what failed,
// which file, the reason and where in the file. The window and the command-line tool each turn it
// into their own texts.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace pemo {

enum class FileFailure {
  kCannotRead,   // the system could not open or read the file
  kCannotWrite,  // the system could not write the file or put it in its place
  kBadContent,   // the bytes are not what a file of its kind holds
  kCannotStore,  // what was to be written does not fit the file's format
};

struct FileError {
  FileFailure what = FileFailure::kCannotRead;
  std::string path;          // the file, as the caller named it
  std::string reason;        // the system's reason, or what is wrong with the bytes
  std::int64_t offset = -1;  // the byte where the trouble starts, or -1
  int line = 0;              // the line (from 1) of a text file, or 0

  friend bool operator==(const FileError&, const FileError&) = default;
};

// "path: reason (at byte N)", for logs and test failures; the window has texts of its own.
inline std::ostream& operator<<(std::ostream& out, const FileError& error) {
  out << error.path << ": " << error.reason;
  if (error.line > 0) {
    out << " (line " << error.line << ")";
  } else if (error.offset >= 0) {
    out << " (at byte " << error.offset << ")";
  }
  return out;
}

}  // namespace pemo
