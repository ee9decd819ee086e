// An archive opened from a file: its table in memory, each entry's bytes read from the file when
// asked for, so that the 54 MB of the game's archive are never held at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_table.h"
#include "archive/byte_source.h"

namespace pemo {

struct EntryBytesResult {
  ArchiveProblem problem;
  std::string bytes;
  bool ok() const { return problem.ok(); }
};

// A dialogue file of the archive, for a chooser or a listing.
struct DialogueFileInfo {
  ArchiveEntry entry;
  int message_count = 0;   // the non-empty messages the reader found
  ArchiveProblem problem;  // the entry cannot be read, or the reader does not read it to the end
};

// The most bytes an entry may have to be read into memory: a dialogue file that the reader reads
// to its end is some 8.5 MB at most (32,767 messages of 255 bytes), and the game's other files
// are far smaller. A table claiming more (a damaged archive, or a sparse one, which holds
// gigabytes without taking them on the disk) has its entry refused before the memory is taken;
// a rebuild, which streams, still carries it over.
inline constexpr std::uint32_t kMaxEntryReadSize = 16u << 20;

// Reads the header and the table from source and checks them against its size.
ArchiveTableResult ReadArchiveTable(ByteSource& source);

// The bytes of entry, read from source; kArchiveChanged when source is not the size the table
// was read with, kEntryTooLarge when the entry is larger than kMaxEntryReadSize.
EntryBytesResult ReadEntryBytes(ByteSource& source, const ArchiveTable& table,
                                const ArchiveEntry& entry);

class GameArchive {
 public:
  GameArchive() = default;
  GameArchive(std::string path, ArchiveTable table)
      : path_(std::move(path)), table_(std::move(table)) {}

  const std::string& path() const { return path_; }
  const ArchiveTable& table() const { return table_; }
  const std::vector<ArchiveEntry>& entries() const { return table_.entries; }

  // The entry the game would find for name (looked up in upper case), read from the file now.
  // kUnknownEntry when there is none.
  EntryBytesResult ReadEntry(std::string_view name) const;

  // Every entry whose name ends in ".DOG", in table order, each read and counted.
  std::vector<DialogueFileInfo> DialogueFiles() const;

 private:
  std::string path_;
  ArchiveTable table_;
};

struct OpenArchiveResult {
  ArchiveProblem problem;
  GameArchive archive;
  bool ok() const { return problem.ok(); }
};

OpenArchiveResult OpenArchive(const std::string& path);

}  // namespace pemo
