// Any bytes as a game archive: the table reader never crashes and never reads out of bounds; every
// entry of a table it accepts can be read; an accepted archive that the rebuild's checks pass
// rebuilds without replacements to the identical bytes, and with one replacement to an archive
// whose table reads back with the same names and the other entries unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_rebuild.h"
#include "archive/archive_table.h"
#include "archive/game_archive.h"
#include "archive/game_checks.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pemo::MemorySource source(bytes);
  const pemo::ArchiveTableResult read = pemo::ReadArchiveTable(source);
  Check(read.ok() || !read.problem.message.empty());
  if (!read.ok()) return 0;
  const pemo::ArchiveTable& table = read.table;
  Check(!table.entries.empty());

  for (const pemo::ArchiveEntry& entry : table.entries) {
    Check(table.Find(entry.name) == &entry ||
          entry.name.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos);
    const pemo::EntryBytesResult entry_bytes = pemo::ReadEntryBytes(source, table, entry);
    Check(entry_bytes.ok());
    Check(entry_bytes.bytes == bytes.substr(entry.offset, entry.size));
    if (pemo::IsDialogueFileName(entry.name)) {
      pemo::CheckDialogueFile(entry.name, entry_bytes.bytes);
    }
  }

  pemo::StringSink same;
  const pemo::RebuildResult copied = pemo::RebuildArchive(table, source, {}, same);
  if (!copied.ok()) return 0;
  Check(same.bytes() == bytes);

  // Replace an entry the rebuild does not check, when there is one.
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const pemo::ArchiveEntry& entry = table.entries[i];
    if (pemo::IsDialogueFileName(entry.name) || entry.name == pemo::kVersionEntryName ||
        table.Find(entry.name) != &entry) {
      continue;
    }
    const std::vector<pemo::ArchiveReplacement> replacements = {{entry.name, "fuzz"}};
    pemo::StringSink sink;
    const pemo::RebuildResult rebuilt = pemo::RebuildArchive(table, source, replacements, sink);
    if (!rebuilt.ok()) {
      Check(rebuilt.problem.error == pemo::ArchiveError::kTooLarge);
      break;
    }
    Check(sink.bytes().size() == rebuilt.size);
    const pemo::ArchiveTableResult again =
        pemo::ReadArchiveTable(sink.bytes(), sink.bytes().size());
    Check(again.ok() && again.table.back_to_back);
    Check(again.table.entries.size() == table.entries.size());
    Check(std::string_view(again.table.header.data(), again.table.header.size()) ==
          bytes.substr(0, pemo::kArchiveHeaderSize));
    for (std::size_t j = 0; j < table.entries.size(); ++j) {
      const pemo::ArchiveEntry& after = again.table.entries[j];
      Check(after.name == table.entries[j].name);
      const std::string_view content =
          std::string_view(sink.bytes()).substr(after.offset, after.size);
      Check(j == i ? content == "fuzz"
                   : content == bytes.substr(table.entries[j].offset, table.entries[j].size));
    }
    break;
  }
  return 0;
}
