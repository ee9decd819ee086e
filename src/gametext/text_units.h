// What the three readers and the writer share: lines with their endings, the test for text a
// player reads, and the grouping of identical strings under one key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gametext/game_text.h"

namespace pemo::gametext_internal {

// The position of the first CR or LF in bytes from `from` on; bytes.size() when there is none.
std::size_t FindLineBreak(std::string_view bytes, std::size_t from);

// Splits bytes into lines, each with its ending (CR LF, CR or LF); the bytes after the last
// ending are returned in tail.
std::vector<TextUnit> SplitLines(std::string_view bytes, std::string_view& tail);

// True when the text holds something besides control codes ("*" and the two characters after
// it) and spaces, and no line break.
bool HasReadableText(std::string_view text);
// The same for a line SplitLines gave, which holds no line break: the search for one is left out.
bool HasReadableLine(std::string_view line);

// Gathers the strings of the units offered one by one: identical texts of one role become one
// string whose places are their units' place numbers, keyed by the first.
class StringGrouper {
 public:
  // For text, whose units are all in place; at most `most` units will be offered.
  StringGrouper(const GameText& text, std::size_t most);
  void Add(std::size_t unit, StringRole role);
  std::vector<GameString> Take() { return std::move(strings_); }

 private:
  const GameText& text_;
  std::vector<GameString> strings_;
  // Open addressing, twice as many slots as strings or more, for files of many strings: one
  // allocation for the whole file where a node-based map makes one for every string. Empty for
  // a few strings, which are compared one by one.
  std::vector<std::size_t> slots_;  // index into strings_
};

// The rebuilt file from the texts each unit now holds.
GameTextBuildResult BuildLineUnits(const GameText& text,
                                   const std::vector<std::string_view>& unit_texts);
GameTextBuildResult BuildCutsceneUnits(const GameText& text,
                                       const std::vector<std::string_view>& unit_texts);

GameTextError MakeError(GameTextErrorKind kind, std::string_view file, std::string place,
                        std::string reason);

}  // namespace pemo::gametext_internal
