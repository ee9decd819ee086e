// What the three readers and the writer share: lines with their endings, the test for text a
// player reads, and the grouping of identical strings under one key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gametext/game_text.h"

namespace pemo::gametext_internal {

// Splits bytes into lines, each with its ending (CR LF, CR or LF); the bytes after the last
// ending are returned in tail.
std::vector<TextUnit> SplitLines(std::string_view bytes, std::string_view& tail);

// True when the text holds something besides control codes ("*" and the two characters after
// it) and spaces, and no line break.
bool HasReadableText(std::string_view text);

// A unit offered under a role.
struct OfferedUnit {
  std::size_t unit = 0;
  StringRole role = StringRole::kDescription;
};

// The strings of the offered units: identical texts of one role become one string whose places
// are their units' place numbers, keyed by the first.
std::vector<GameString> GroupStrings(const GameText& text, const std::vector<OfferedUnit>& offered);

// The rebuilt file from the texts each unit now holds.
GameTextBuildResult BuildLineUnits(const GameText& text,
                                   const std::vector<std::string_view>& unit_texts);
GameTextBuildResult BuildCutsceneUnits(const GameText& text,
                                       const std::vector<std::string_view>& unit_texts);

GameTextError MakeError(GameTextErrorKind kind, std::string_view file, std::string place,
                        std::string reason);

}  // namespace pemo::gametext_internal
