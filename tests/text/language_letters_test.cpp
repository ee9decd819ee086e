// A language's alphabet against the game's font it is drawn with: ICU's letters of the language,
// what the font draws, what Pemo writes in a close form, and what no font of the game holds.
#include "text/language_letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pemo {
namespace {

LanguageLetters LettersOfCode(std::string_view code) {
  const KnownLanguage* language = FindKnownLanguage(code);
  EXPECT_NE(language, nullptr) << code;
  if (language == nullptr) return {};
  const std::optional<LanguageLetters> letters = LettersOf(*language);
  EXPECT_TRUE(letters.has_value()) << code;
  return letters.value_or(LanguageLetters{});
}

struct LettersCase {
  const char* code;
  std::vector<LetterReplacement> close_forms;
  std::u32string undrawn;
};

TEST(LettersOf, EachLanguageAgainstItsFont) {
  const LettersCase cases[] = {
      {"en", {}, U""},
      {"de", {}, U""},
      {"el", {}, U""},
      {"ru", {}, U""},
      {"he", {}, U""},
      {"bg", {}, U""},
      {"pt", {}, U""},
      {"hu",
       {{U"\u0151", U"\u00F5"},
        {U"\u0171", U"\u00FB"},
        {U"\u0150", U"\u00D5"},
        {U"\u0170", U"\u00DB"}},
       U""},
      {"fr", {{U"\u0153", U"oe"}, {U"\u0178", U"Y"}, {U"\u0152", U"OE"}}, U""},
      {"pl",
       {},
       U"\u0105\u0107\u0119\u0142\u0144\u015B\u017A\u017C\u0104\u0106\u0118\u0141\u0143\u015A\u0179"
       U"\u017B"},
      {"tr", {}, U"\u011F\u0130\u0131\u015F\u011E\u015E"},
      {"uk",
       {{U"\u02BC", U"'"}, {U"\u0456", U"i"}, {U"\u0406", U"I"}},
       U"\u0454\u0457\u0491\u0404\u0407\u0490"},
  };
  for (const LettersCase& c : cases) {
    const LanguageLetters letters = LettersOfCode(c.code);
    EXPECT_EQ(letters.close_forms, c.close_forms) << c.code;
    EXPECT_EQ(letters.undrawn, c.undrawn) << c.code;
    EXPECT_EQ(letters.Complete(), c.undrawn.empty()) << c.code;
    EXPECT_FALSE(letters.drawn.empty()) << c.code;
  }
}

TEST(LettersOf, LettersAndTheirCapitalsInTheLanguagesOrder) {
  const LanguageLetters spanish = LettersOfCode("es");
  EXPECT_EQ(spanish.drawn.substr(0, 3), U"abc");
  EXPECT_NE(spanish.drawn.find(U'\u00F1'), std::u32string::npos);
  EXPECT_NE(spanish.drawn.find(U'\u00D1'), std::u32string::npos);
  EXPECT_LT(spanish.drawn.find(U'\u00F1'), spanish.drawn.find(U'A'));
  // The punctuation a German translator types: its quotation marks become what the game draws.
  const LanguageLetters german = LettersOfCode("de");
  EXPECT_NE(std::find(german.punctuation_replaced.begin(), german.punctuation_replaced.end(),
                      LetterReplacement{U"\u201E", U"\""}),
            german.punctuation_replaced.end());
}

TEST(LettersOf, EveryKnownLanguageHasAnAlphabetAndItsMissingLettersAreInNoFont) {
  // What the letters command says of a language is "no font of the game draws" them: true of
  // every letter it lists, in every font.
  for (const KnownLanguage& language : KnownLanguages()) {
    const std::optional<LanguageLetters> letters = LettersOf(language);
    ASSERT_TRUE(letters.has_value()) << language.code;
    for (const char32_t ch : letters->undrawn) {
      for (const CodePage page : kAllCodePages) {
        EXPECT_FALSE(CharToByte(ch, page).has_value())
            << language.code << ' ' << static_cast<unsigned>(ch);
      }
    }
    if (language.game) {
      EXPECT_EQ(language.font, CodePageForLanguage(*language.game));
    }
  }
  EXPECT_EQ(FindKnownLanguage("xx"), nullptr);
  EXPECT_EQ(FindKnownLanguage("hu")->name, "Hungarian");
}

}  // namespace
}  // namespace pemo
