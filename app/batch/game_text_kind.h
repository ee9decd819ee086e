// The game's other text as a kind of translation file for build and status: a translation file
// whose first line names QUEEN2.JAS, a cutscene (*.CUT) or a credits file (*.CRD).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_files.h"
#include "gametext_translation/entry_translation.h"
#include "project/entry_files.h"
#include "project/game_text_counts.h"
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

// How many of the game's objects show each line of QUEEN2.JAS, from the object table of the
// QUEEN.JAS beside it (see ObjectsByLine); nothing, with a note on err saying why, when there is
// no such table to read.
std::optional<std::vector<int>> ObjectsShownByLine(const GameFiles& files, std::ostream& err);

}  // namespace pemo::batch
