/*
 * Reads and changes the language letter that an archive holds twice: in its header and in the
 * version bytes of QUEEN.JAS. The change edits only memory, the header in the table and the list
 * of replacements, so a later rebuild has to be given both. Both are touched only after every
 * check and read has succeeded.
 */
#include "archive/archive_language.h"

#include <string>

#include "archive/game_archive.h"
#include "archive/game_checks.h"

namespace pemo {

char ArchiveLanguageLetter(const ArchiveTable& table) {
  return table.Version()[kVersionLanguageIndex];
}

ArchiveProblem SetArchiveLanguage(ArchiveTable& table, ByteSource& source,
                                  std::vector<ArchiveReplacement>& replacements, char letter) {
  if (!IsLanguageLetter(letter)) {
    return {ArchiveError::kGameWouldStop,
            std::string("the game knows no language letter '") + letter + "'",
            {}};
  }
  const ArchiveEntry* jas = table.Find(kVersionEntryName);
  if (jas == nullptr) {
    return {
        ArchiveError::kGameWouldStop,
        "the archive has no " + std::string(kVersionEntryName) + ", without which the game stops",
        std::string(kVersionEntryName)};
  }
  // The replacement of QUEEN.JAS when there is one, else the entry as the archive holds it.
  ArchiveReplacement* target = nullptr;
  // Compares the entries found, not the names, so whatever spelling Find resolves to QUEEN.JAS
  // counts as its replacement.
  for (ArchiveReplacement& replacement : replacements) {
    if (table.Find(replacement.name) == jas) target = &replacement;
  }
  // Already the letter, and QUEEN.JAS stays as the archive holds it.
  if (target == nullptr && ArchiveLanguageLetter(table) == letter) return {};
  std::string bytes;
  if (target == nullptr) {
    EntryBytesResult read = ReadEntryBytes(source, table, *jas);
    if (!read.ok()) return std::move(read.problem);
    bytes = std::move(read.bytes);
  } else {
    // Works on a copy, so a replacement that proves too short is left as it was.
    bytes = target->bytes;
  }
  const std::size_t at = static_cast<std::size_t>(kJasVersionOffset) + kVersionLanguageIndex;
  // Must come before the write to bytes[at], and asks for the whole version, not just the letter.
  if (bytes.size() < kJasVersionOffset + kArchiveVersionSize) {
    return {ArchiveError::kGameWouldStop,
            std::string(kVersionEntryName) + " is too short to hold the version the game checks",
            std::string(kVersionEntryName)};
  }
  bytes[at] = letter;
  if (target == nullptr) {
    replacements.push_back({jas->name, std::move(bytes)});
  } else {
    target->bytes = std::move(bytes);
  }
  // Done last, since a failure after it would leave the header and QUEEN.JAS with different
  // letters.
  table.header[kArchiveVersionOffset + kVersionLanguageIndex] = letter;
  return {};
}

}  // namespace pemo
