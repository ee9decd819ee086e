// The language an archive carries: the second letter of its version string. The game reads it
// from the header, stops unless QUEEN.JAS holds the same version, and draws every line with the
// font of that language.
#pragma once

#include <cstddef>
#include <vector>

#include "archive/archive_rebuild.h"
#include "archive/archive_table.h"
#include "archive/byte_source.h"

namespace pemo {

inline constexpr std::size_t kVersionLanguageIndex = 1;  // in the version string

// The language letter of the archive's header.
char ArchiveLanguageLetter(const ArchiveTable& table);

// Gives the archive another language letter in both places at once: the header in `table`, and
// QUEEN.JAS's version bytes through `replacements` (its replacement changed, or one added with
// the entry's bytes read from source). Without a replacement of QUEEN.JAS nothing changes when
// the header already carries the letter. A letter the game does not know, a missing QUEEN.JAS or
// one too short to hold its version is a problem, and nothing changes.
ArchiveProblem SetArchiveLanguage(ArchiveTable& table, ByteSource& source,
                                  std::vector<ArchiveReplacement>& replacements, char letter);

}  // namespace pemo
