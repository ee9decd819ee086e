// A language's alphabet against the game's font it would be drawn with: the letters the font
// draws as they are, those Pemo writes in a close form (Hungarian ő as õ), and those no font of
// the game draws (Polish ł, Czech č), so that a translator knows before the work whether the
// game can show the language. The alphabets are ICU's exemplar characters of each locale.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_pages.h"
#include "text/game_language.h"
#include "text/letter_replacement.h"

namespace pemo {

struct KnownLanguage {
  std::string_view code;  // as --language takes it: "hu" (ISO 639-1)
  std::string_view name;  // "Hungarian"
  CodePage font;          // the game font a translation into it is drawn with
  // The game's own language of that code, whose letter an archive carries; none for the others,
  // which an archive of a letter of their font carries (E F G I S for the regular font).
  std::optional<GameLanguage> game;
};

// The game's eight languages, then the others a translator might write with its fonts, by name.
std::span<const KnownLanguage> KnownLanguages();
const KnownLanguage* FindKnownLanguage(std::string_view code);

struct LanguageLetters {
  std::u32string drawn;  // the letters the font draws as they are, lower case first
  std::vector<LetterReplacement> close_forms;  // letters written in a close form, and that form
  std::u32string undrawn;                      // letters no font of the game draws in any form
  // Punctuation of the language written otherwise (“ as "), and what the font cannot draw at all.
  std::vector<LetterReplacement> punctuation_replaced;
  std::u32string punctuation_undrawn;
  // Every letter can be written: as it is or in its close form.
  bool Complete() const { return undrawn.empty(); }
};

// The letters of the language and its upper-case forms against its font, each put through the
// conversion every text taken in from Unicode goes through (EncodeText). Empty when ICU knows no
// alphabet for the language.
std::optional<LanguageLetters> LettersOf(const KnownLanguage& language);

}  // namespace pemo
