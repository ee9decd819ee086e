// The game's other text in the shape the memory, the repeats and the review marks take a
// translation file's messages: each string by its key, with its translation or blank.
#pragma once

#include <string>

#include "gametext/game_text.h"
#include "memory/translation_table.h"

namespace pemo {

// Every string of the entry in key order, its translation the one given for its key, else blank.
TranslationTable TableOfGameText(std::string entry, const GameText& text,
                                 const GameTextTranslations& translations);

}  // namespace pemo
