/*
 * Takes an archive's table, and later single entries, out of a byte source while holding little in
 * memory. Opening a path parses the table, keeps it with the path and lets the file go. Later
 * reads open the path afresh and compare the file's size with the one in the table before they use
 * its offsets. Dialogue entries are also run through the dialogue check while they are listed.
 */
#include "archive/game_archive.h"

#include <algorithm>

#include "archive/game_checks.h"

namespace pemo {
namespace {

ArchiveProblem CannotRead(const std::string& reason) {
  return {ArchiveError::kCannotRead, "cannot read: " + reason, {}};
}

ArchiveProblem Changed() {
  return {
      ArchiveError::kArchiveChanged, "the archive changed since it was opened: open it again", {}};
}

}  // namespace

ArchiveTableResult ReadArchiveTable(ByteSource& source) {
  ArchiveTableResult result;
  const std::uint64_t size = source.Size();
  std::string start(static_cast<std::size_t>(std::min<std::uint64_t>(size, kArchiveHeaderSize)),
                    '\0');
  if (auto error = source.ReadAt(0, start)) {
    result.problem = CannotRead(*error);
    return result;
  }
  const std::uint64_t table_bytes = ArchiveTableBytes(start);
  // Without the magic, the length worked out from the header means nothing, so such a file reaches
  // the parser with its first 15 bytes alone. For a table of 3 entries the total is 15 + 3 * 21 =
  // 78, and the second read fetches the 63 bytes from offset 15.
  if (table_bytes > start.size() && size >= kArchiveHeaderSize &&
      start.compare(0, kArchiveMagic.size(), kArchiveMagic) == 0) {
    const std::size_t have = start.size();
    // Capped at the file's size: a header that claims more than the file holds then neither
    // inflates the buffer nor fails the read, and the parser gets the short prefix with the true
    // size.
    start.resize(static_cast<std::size_t>(std::min(table_bytes, size)));
    if (auto error = source.ReadAt(have, std::span<char>(start).subspan(have))) {
      result.problem = CannotRead(*error);
      return result;
    }
  }
  return pemo::ReadArchiveTable(start, size);
}

EntryBytesResult ReadEntryBytes(ByteSource& source, const ArchiveTable& table,
                                const ArchiveEntry& entry) {
  EntryBytesResult result;
  if (source.Size() != table.file_size) {
    result.problem = Changed();
    return result;
  }
  // Has to come before the resize, which would take whatever memory the table claims. An entry of
  // exactly 16 MiB still passes.
  if (entry.size > kMaxEntryReadSize) {
    result.problem = {ArchiveError::kEntryTooLarge,
                      "entry " + entry.name + " is " + std::to_string(entry.size) +
                          " bytes long, larger than any file of the game (" +
                          std::to_string(kMaxEntryReadSize >> 20) + " MiB at most); not read",
                      entry.name};
    return result;
  }
  result.bytes.resize(entry.size);
  if (auto error = source.ReadAt(entry.offset, result.bytes)) {
    // A failed read may have filled part of the buffer and left zeros in the rest.
    result.bytes.clear();
    result.problem = CannotRead(*error);
    result.problem.entry = entry.name;
  }
  return result;
}

EntryBytesResult GameArchive::ReadEntry(std::string_view name) const {
  EntryBytesResult result;
  const ArchiveEntry* entry = table_.Find(name);
  if (entry == nullptr) {
    result.problem = {ArchiveError::kUnknownEntry, "the archive has no entry " + std::string(name),
                      std::string(name)};
    return result;
  }
  FileSource::OpenResult file = FileSource::Open(path_);
  if (!file.source) {
    result.problem = CannotRead(file.error);
    return result;
  }
  return ReadEntryBytes(*file.source, table_, *entry);
}

std::vector<DialogueFileInfo> GameArchive::DialogueFiles() const {
  std::vector<DialogueFileInfo> files;
  // Opened once for the whole listing. When that fails, the dialogue entries are still listed,
  // each with the reason.
  FileSource::OpenResult file = FileSource::Open(path_);
  for (const ArchiveEntry& entry : table_.entries) {
    if (!IsDialogueFileName(entry.name)) continue;
    DialogueFileInfo info;
    info.entry = entry;
    if (!file.source) {
      info.problem = CannotRead(file.error);
    } else if (EntryBytesResult bytes = ReadEntryBytes(*file.source, table_, entry); !bytes.ok()) {
      info.problem = std::move(bytes.problem);
    } else {
      DialogueFileCheck check = CheckDialogueFile(entry.name, bytes.bytes);
      info.message_count = check.message_count;
      info.problem = std::move(check.problem);
    }
    files.push_back(std::move(info));
  }
  return files;
}

OpenArchiveResult OpenArchive(const std::string& path) {
  OpenArchiveResult result;
  FileSource::OpenResult file = FileSource::Open(path);
  if (!file.source) {
    result.problem = CannotRead(file.error);
    return result;
  }
  ArchiveTableResult table = ReadArchiveTable(*file.source);
  if (!table.ok()) {
    result.problem = std::move(table.problem);
    return result;
  }
  result.archive = GameArchive(path, std::move(table.table));
  return result;
}

}  // namespace pemo
