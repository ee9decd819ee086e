// Which language letter's rules, and which font's widths, a translation is laid out by: one rule
// for the window and every command, from what is known of where the translation goes.
#pragma once

#include <optional>

#include "layout/text_layout.h"

namespace pemo {

// The first that is known: the language chosen for the translation; the letter of the archive
// it comes from, when the game knows that letter; the language whose font alone `font` is
// (Greek, Russian, Hebrew). Else English, the letter of the game as released, whose regular font
// the other four languages share.
LayoutTarget ChooseLayoutTarget(std::optional<GameLanguage> chosen,
                                std::optional<char> archive_letter, CodePage font);

}  // namespace pemo
