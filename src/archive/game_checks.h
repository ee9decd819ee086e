// What the game needs of an archive's entries to run: a dialogue file it reads as meant, and the
// version of QUEEN.JAS matching the archive's header. A rebuild refuses anything else.
#pragma once

#include <cstdint>
#include <string_view>

#include "archive/archive_table.h"

namespace pemo {

inline constexpr std::string_view kVersionEntryName = "QUEEN.JAS";
inline constexpr std::uint64_t kJasVersionOffset = 0x12484;
// The game's conversation tree has room for this many levels; more would overrun it.
inline constexpr int kMaxGameLevels = 17;

// A name ending in ".DOG", in any letter case.
bool IsDialogueFileName(std::string_view name);

// Whether the game finds the entry by its name. It looks names up in upper case, so an entry
// whose name holds a lower-case letter is never read: whatever works on the game's files leaves
// it out.
bool GameFindsEntry(const ArchiveTable& table, const ArchiveEntry& entry);

// The version string's first letter (the release) and second letter (the language) as the game
// accepts them.
bool IsReleaseLetter(char letter);
bool IsLanguageLetter(char letter);

struct DialogueFileCheck {
  ArchiveProblem problem;  // kBadDialogueFile naming the entry, or none
  int message_count = 0;   // the non-empty messages, as far as the reader read
};

// The dialogue reader reads bytes to their end, and the game would not stop on them.
DialogueFileCheck CheckDialogueFile(std::string_view name, std::string_view bytes);

// Whether a dialogue file can stand in the place of the entry whose bytes are entry_bytes: the
// game names the conversation's voice clips by its talk key and walks its levels and the records
// of both speakers' lines, which a translation of the entry keeps. A file that differs in any is
// another conversation's (or another version's): kBadDialogueFile naming the entry. Nothing is
// compared against an entry the dialogue reader does not read to its end.
ArchiveProblem CheckSameConversation(std::string_view name, std::string_view entry_bytes,
                                     std::string_view bytes);

// The header's version string as the game checks it; kGameWouldStop otherwise.
ArchiveProblem CheckVersionString(std::string_view version);

// QUEEN.JAS's version bytes (empty when the entry is too short to hold them) against the
// header's version string.
ArchiveProblem CheckJasVersion(std::string_view version, std::string_view jas_version);

}  // namespace pemo
