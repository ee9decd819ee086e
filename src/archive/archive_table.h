// The game's data archive as its header and table describe it: what each entry is called and
// where its bytes lie. Reading the table checks everything the game relies on to find an entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

inline constexpr std::string_view kArchiveMagic = "QTBL";
inline constexpr std::size_t kArchiveHeaderSize = 15;  // magic, version, flags, entry count
inline constexpr std::size_t kArchiveVersionOffset = 4;
inline constexpr std::size_t kArchiveVersionSize = 6;  // with its terminating zero byte
inline constexpr std::size_t kArchiveEntrySize = 21;   // name, bundle, offset, size
inline constexpr std::size_t kArchiveNameSize = 12;

// What the reader or the rebuild found wrong; each comes with a message that names the entry.
enum class ArchiveError {
  kNone,
  kCannotRead,        // the file cannot be opened or read
  kNotArchive,        // no "QTBL" at the start
  kTablePastEnd,      // the header or the table runs past the end of the file
  kNoEntries,         // an entry count of 0
  kEntryOutsideFile,  // an entry's bytes run past the end of the file
  kEntryInsideTable,  // an entry starts inside the header or the table
  kEntriesOverlap,    // two entries share bytes
  kNamesNotSorted,    // the game's binary search would miss names
  kNameRepeated,      // the same name twice
  kNameNotPlain,      // a name that would lead out of a folder it is extracted into
  kArchiveChanged,    // the file is no longer the one the table was read from
  kUnknownEntry,      // a replacement for a name the archive does not have
  kReplacedTwice,     // two replacements for one entry
  kBadDialogueFile,   // a dialogue file the game would not read as meant
  kGameWouldStop,     // the version check or a missing entry would stop the game
  kTooLarge,          // offsets would not fit their 32 bits
  kEntryTooLarge,     // an entry larger than any file of the game, which is not read
  kCannotWrite,       // the new archive cannot be written
};

struct ArchiveProblem {
  ArchiveError error = ArchiveError::kNone;
  std::string message;  // for people; names the file part or the entry
  std::string entry;    // the entry concerned, when there is one

  bool ok() const { return error == ArchiveError::kNone; }
};

struct ArchiveEntry {
  std::string name;  // up to the first zero byte of the name field, as stored
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
  std::uint64_t End() const { return std::uint64_t{offset} + size; }
};

struct ArchiveTable {
  std::array<char, kArchiveHeaderSize> header{};  // kept byte for byte by a rebuild
  std::vector<ArchiveEntry> entries;              // in table order, sorted by name
  // The 21 bytes of each entry as stored; a rebuild keeps all but the offset and the size.
  std::string raw_table;
  std::uint64_t file_size = 0;
  // The entries' bytes follow the table back to back in table order and end the file, as the
  // game's own archive has them; only then does a rebuild give back the same bytes.
  bool back_to_back = false;

  std::uint64_t TableEnd() const { return kArchiveHeaderSize + raw_table.size(); }
  std::string_view Version() const {
    return std::string_view(header.data() + kArchiveVersionOffset, kArchiveVersionSize);
  }
  // The entry the game finds for name: looked up in upper case, by binary search.
  const ArchiveEntry* Find(std::string_view name) const;
};

struct ArchiveTableResult {
  ArchiveProblem problem;
  ArchiveTable table;
  bool ok() const { return problem.ok(); }
};

// How many bytes from the start of the file the header and table take, from the first
// kArchiveHeaderSize bytes; 0 when those are too few to tell.
std::uint64_t ArchiveTableBytes(std::string_view start);

// Reads the header and the table. `start` holds the file's first bytes, at least the header and
// the table when the file has them (more are ignored); `file_size` is the whole file's size.
ArchiveTableResult ReadArchiveTable(std::string_view start, std::uint64_t file_size);

}  // namespace pemo
