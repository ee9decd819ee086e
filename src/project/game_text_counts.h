// What the checks of an entry of the game's other text found, counted as a dialogue file's
// messages are: the build's and status's table and the project's overview count both alike.
#pragma once

#include "gametext_translation/entry_translation.h"
#include "layout/text_layout.h"
#include "project/translation_counts.h"

namespace pemo {

// The options an entry is checked with for a build: warnings of the target's font, subtitles laid
// out for its font and language letter.
GameTextTranslateOptions GameTextCheckOptions(const LayoutTarget& target, bool keep_original,
                                              bool force);

TranslationCounts GameTextCounts(const EntryTranslation& translation);

}  // namespace pemo
