// The game's other text as a kind of translation file for build and status: a translation file
// whose first line names QUEEN2.JAS, a cutscene (*.CUT) or a credits file (*.CRD).
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_files.h"
#include "gametext_translation/entry_translation.h"
#include "translation_kinds.h"

namespace pemo::batch {

// The entry line 1 names, when it is one of the game's other text.
std::optional<std::string> GameTextNamedFile(std::string_view tmf_bytes);
bool TranslatesGameText(std::string_view game_file);
// The strings of an untranslated entry; nothing when it cannot be read.
std::optional<int> GameTextStringCount(const SharedBytes& game_bytes, const std::string& label);
// Every check of every string, one line per problem on err; the rebuilt entry when it may be
// written, and in how many places each shared string stands.
TranslationResult ApplyGameText(const TranslationJob& job, std::ostream& err);

// What the checks of an entry found, as build's and status's table counts it.
TranslationCounts GameTextCounts(const EntryTranslation& translation);

// How many of the game's objects show each line of QUEEN2.JAS, from the object table of the
// QUEEN.JAS beside it (see ObjectsByLine); nothing, with a note on err saying why, when there is
// no such table to read.
std::optional<std::vector<int>> ObjectsShownByLine(const GameFiles& files, std::ostream& err);

// The names that the own files of an archive's dialogue files and text entries (translation
// files, PO files) take before their extension: a dialogue file's name without ".DOG"; a text
// entry's without its extension, unless another of these entries shares that stem in any letter
// case (the game has FAYE5.CUT beside FAYE5.DOG): then the text entry's whole name, so that no two
// share one file and none is written over another.
class FileStems {
 public:
  explicit FileStems(const std::vector<std::string>& entry_names);
  std::string Of(std::string_view entry_name) const;

 private:
  std::map<std::string, int> entries_of_stem_;  // upper-case stem: dialogue files and text entries
};

}  // namespace pemo::batch
