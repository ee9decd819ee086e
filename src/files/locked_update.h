// Changing a file that several runs of the program may change at the same time, such as the word
// list two windows add words to: each change reads the file and writes it anew while it holds
// the lock of the file's folder, so that no run's change is lost, and writes it as
// WriteFileAtomically does, so that the file is never left half-written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"

namespace pemo {

struct FileChange {
  std::optional<std::string> bytes;  // the file's new bytes; nothing leaves it as it is
  std::optional<FileError> error;    // the change cannot be made: nothing is written
};

// Runs `change` on the file's bytes (none for a file that does not exist yet, which is then
// made) and writes what it returns. Returns the failure: the file's, or the change's own.
std::optional<FileError> UpdateFileLocked(
    const std::string& path, const std::function<FileChange(std::string_view bytes)>& change);

}  // namespace pemo
