/*
 * Sorts the archive's text entries by whether the game finds them, words the failures of opening
 * and loading, and reads the entry name from a translation file's first line.
 */
#include "project/archive_entries.h"

#include "archive/game_checks.h"
#include "project/entry_files.h"
#include "tmf/tmf_format.h"

namespace pemo {

ArchiveTextEntries TextEntriesOf(const ArchiveTable& table) {
  ArchiveTextEntries entries;
  for (const ArchiveEntry& entry : table.entries) {
    // Only entries with text are looked up: the game's archive has some 7,300 others.
    if (!EntryKindOfName(entry.name)) continue;
    (GameFindsEntry(table, entry) ? entries.text : entries.left_out).push_back(entry.name);
  }
  return entries;
}

FileError ArchiveOpenError(const std::string& path, const ArchiveProblem& problem) {
  return ErrorOf(problem.error == ArchiveError::kCannotRead ? FileFailure::kCannotRead
                                                            : FileFailure::kBadContent,
                 path, problem.message);
}

std::string NotLoadedReason(const LoadResult& loaded) {
  // Meant for a load that failed: any status but kNotDialogueFile is worded as a stop at the
  // error's offset.
  if (loaded.status == LoadStatus::kNotDialogueFile) return "not a dialogue file";
  return "reading stopped at offset " + std::to_string(loaded.error.offset) + ": " +
         loaded.error.reason;
}

std::optional<std::string> NamedEntry(std::string_view bytes) {
  const std::string_view line = bytes.substr(0, bytes.find('\r'));
  if (!line.starts_with(kTmfHeaderPrefix)) return std::nullopt;
  // The name is returned as written, without a look at the archive. substr throws when its
  // position is past the end, so kTmfNamePosition must not exceed the prefix's length.
  return std::string(line.substr(kTmfNamePosition));
}

FileError ErrorOf(FileFailure what, std::string path, std::string reason) {
  FileError error;
  error.what = what;
  error.path = std::move(path);
  error.reason = std::move(reason);
  return error;
}

}  // namespace pemo
