// The --language option of the commands that write an archive (archive pack, build): the
// language letter the new archive carries in its header and in QUEEN.JAS, which also chooses
// the game font that warnings are about.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "command_arguments.h"
#include "text/game_language.h"

namespace pemo::batch {

struct LanguageOption {
  std::string error;  // empty when the option is well formed or absent
  std::optional<GameLanguage> language;
  bool ok() const { return error.empty(); }
};

// The "--language CODE" among a command's arguments.
LanguageOption LanguageOptionOf(const CommandArguments& args);

// The language letter a rebuild gives the archive: the option's, else nothing (the source's).
std::optional<char> LanguageLetterFor(const LanguageOption& option);

// Without the option, a note on err that target, once written, kept the source's letter, with
// what that letter means for the player's options.
void NoteKeptLanguage(const LanguageOption& option, char source_letter, const std::string& target,
                      std::ostream& err);

// The game font an archive of the letter draws with; the regular font for an unknown letter.
CodePage FontOfLetter(char letter);

// The language letter of the archive at path, or nothing (a folder, or no archive).
std::optional<char> ArchiveLetterAt(const std::string& path);

}  // namespace pemo::batch
