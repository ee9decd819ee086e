// Whole-file reading and the one safe way the program writes a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pemo {

struct FileReadResult {
  bool ok = false;
  std::string bytes;
  std::string error;  // the reason, for a message that names the file
};

FileReadResult ReadFileBytes(const std::string& path);

// How hard a write insists that the bytes reached the disk before the rename.
enum class WriteDurability {
  // Flushed to the disk first: a file the user saved survives a power cut too.
  kSynced,
  // Left to the system's cache: still never half-written, since the rename comes last. For the
  // backup, rewritten on every key release, where a flush per keystroke would cost milliseconds.
  kCached,
};

// Writes bytes to a temporary file in the target's directory and renames it over the target
// only when it is complete, so a failure leaves the previous file as it was. Writing over a
// file that is still being read from is therefore safe. Returns the reason on failure.
std::optional<std::string> WriteFileAtomically(
    const std::string& path, std::string_view bytes,
    WriteDurability durability = WriteDurability::kSynced);

}  // namespace pemo
