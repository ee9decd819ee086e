/*
 * Narrows the archive chooser's list by typed text, and tells a game archive from a loose dialogue
 * file by its name or, failing that, by its first four bytes.
 */
#include "ui/archive_chooser.h"

#include <fstream>

#include "archive/archive_table.h"
#include "files/file_names.h"

namespace pemo {

std::vector<std::size_t> FilterArchiveEntries(const std::vector<ArchiveChooserEntry>& entries,
                                              std::string_view text) {
  const std::string wanted = AsciiLower(text);
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // An empty text is found at position 0 of any string, so it lets every entry through.
    if (AsciiLower(entries[i].name).find(wanted) != std::string::npos ||
        AsciiLower(entries[i].character).find(wanted) != std::string::npos) {
      shown.push_back(i);
    }
  }
  return shown;
}

bool IsGameArchivePath(const std::string& path) {
  if (path.size() >= 3 &&
      SameIgnoringAsciiCase(std::string_view(path).substr(path.size() - 3), ".1c")) {
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  // A file that cannot be opened, or holds fewer than four bytes, fails this read and counts as no
  // archive.
  if (!in.read(magic, sizeof magic)) return false;
  return std::string_view(magic, sizeof magic) == kArchiveMagic;
}

}  // namespace pemo
