// What the making of a project and its overview share in reading: which entries of the game
// archive hold text the game finds, what stops one from being read, and which entry a file of
// the folder is the translation file of.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_table.h"
#include "dialogue/dog_reader.h"
#include "files/file_error.h"

namespace pemo {

struct ArchiveTextEntries {
  std::vector<std::string> text;      // the entries that hold text and that the game finds
  std::vector<std::string> left_out;  // entries that hold text but that the game never finds
};

ArchiveTextEntries TextEntriesOf(const ArchiveTable& table);

// An archive that cannot be opened, as a file error of path.
FileError ArchiveOpenError(const std::string& path, const ArchiveProblem& problem);

// Why a dialogue file that was not read to its end cannot be used: work on part of a file would
// build a file that lost the rest of it.
std::string NotLoadedReason(const LoadResult& loaded);

// The entry a translation file's first line names; nothing when the bytes are no translation
// file. Line 1 ends at the first CR, as the translation file reader splits lines.
std::optional<std::string> NamedEntry(std::string_view bytes);

FileError ErrorOf(FileFailure what, std::string path, std::string reason);

}  // namespace pemo
