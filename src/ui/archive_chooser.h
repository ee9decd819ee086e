// The chooser of a dialogue file inside the game's archive, as the platform shows it: what the
// window hands over (each dialogue file's name, character and number of messages) and the rule
// by which typing narrows the list, shared by every platform so the real window and the tests
// filter alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

struct ArchiveChooserEntry {
  std::string name;       // the entry's name, e.g. FAYE1.DOG
  std::string character;  // from the character table; empty when it lists none
  int messages = 0;       // the non-empty messages the dialogue reader finds

  friend bool operator==(const ArchiveChooserEntry&, const ArchiveChooserEntry&) = default;
};

struct ArchiveChooserRequest {
  std::string title;
  std::string archive_path;
  std::vector<ArchiveChooserEntry> entries;  // in the archive's order

  friend bool operator==(const ArchiveChooserRequest&, const ArchiveChooserRequest&) = default;
};

// The entries (by index, in order) whose name or character holds text, letters compared without
// regard to case; every entry for an empty text.
std::vector<std::size_t> FilterArchiveEntries(const std::vector<ArchiveChooserEntry>& entries,
                                              std::string_view text);

// Whether path names a game archive rather than a dialogue file: its name ends in ".1c" (any
// case) or its first bytes are the archive's magic.
bool IsGameArchivePath(const std::string& path);

}  // namespace pemo
