// What every reader of the game's other text must do with any bytes: not crash, and for input it
// accepts, offer no string a translation file's line cannot hold, write it back byte for byte,
// and write translations where a second reading finds them.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "gametext/game_text.h"

namespace pemo::fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// `read_again` reads rebuilt bytes with the same reader.
template <typename Reader>
void CheckAcceptedGameText(const GameTextReadResult& read, std::string_view bytes,
                           Reader read_again) {
  if (!read.ok()) {
    Require(read.error.kind != GameTextErrorKind::kNone && !read.error.Message().empty());
    return;
  }
  const GameText& text = *read.text;
  const GameTextBuildResult same = BuildGameText(text, {});
  Require(same.ok() && same.bytes == bytes);

  // Every string translated: longer by one byte where it has room, so lengths and padding move.
  GameTextTranslations translations;
  for (const GameString& string : text.strings) {
    Require(!string.places.empty() && string.places.front() == string.key);
    // A translation file holds a string a line: no string offered may hold a line break.
    Require(string.text.find_first_of("\r\n") == std::string_view::npos);
    std::string translated(string.text);
    if (translated.size() < 255) translated += 'x';
    translations[string.key] = translated;
  }
  const GameTextBuildResult built = BuildGameText(text, translations);
  if (!built.ok()) {
    // Only a cutscene whose offsets no longer fit may refuse a whole translation.
    Require(built.error.kind == GameTextErrorKind::kOffsetRange);
    return;
  }
  const GameTextReadResult again = read_again(built.bytes);
  Require(again.ok());
  Require(again.text->units.size() == text.units.size());
  for (const GameString& string : text.strings) {
    for (const int place : string.places) {
      const std::size_t unit = static_cast<std::size_t>(place - text.first_place);
      Require(again.text->units[unit].text == translations[string.key]);
    }
  }
}

}  // namespace pemo::fuzz
