// Letters that mean the same: text taken in from Unicode is normalised, and what a font lacks
// takes its close form where the font draws that, each change told.
#include "text/drawable_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/text_encoding.h"

namespace pemo {
namespace {

// One row of the table below. An empty list of replacements does not mean the text came back
// unchanged, since composing alone is not told when the font lacks the result.
struct DrawableCase {
  const char* name;
  CodePage page;
  std::u32string typed;
  // May hold letters the font cannot draw: z with U+030C on the regular page comes back as the
  // single U+017E, left for the encoder to reject under its composed name.
  std::u32string drawn;
  // Pairs of what was typed and what it became, in the order they stand in the text. The typed
  // side keeps the code points as they came in, so it can be longer than one.
  std::vector<LetterReplacement> replacements;
};

// Normalising comes before the search for a close form, and both steps are told as one change: o
// with U+030B composes to U+0151, which the regular font lacks, so it becomes U+00F5 and the pair
// reads from the two typed code points straight to U+00F5. A close form is taken only where the
// page lacks the letter and draws the form, so guillemets stay on the regular page but become
// plain quotes on the Cyrillic one, and U+0151 stays as it is on the Greek page.
TEST(DrawableForm, NormalisesAndTakesCloseFormsTellingEachChange) {
  const DrawableCase cases[] = {
      {"PlainTextStaysAsItIs", CodePage::kRegular, U"Caf\u00E9 *01ok", U"Caf\u00E9 *01ok", {}},
      {"AccentApartFromItsLetterBecomesTheLetter",
       CodePage::kRegular,
       U"Cafe\u0301",
       U"Caf\u00E9",
       {{U"e\u0301", U"\u00E9"}}},
      {"GreekAccentApartFromItsLetter",
       CodePage::kGreek,
       U"\u03B5\u0301",
       U"\u03AD",
       {{U"\u03B5\u0301", U"\u03AD"}}},
      {"TwoAccentsOnOneGreekLetter",
       CodePage::kGreek,
       U"\u03B9\u0308\u0301",
       U"\u0390",
       {{U"\u03B9\u0308\u0301", U"\u0390"}}},
      {"GreekQuestionMarkIsTheSemicolon",
       CodePage::kGreek,
       U"\u03A0\u03BF\u03B9\u03BF\u03C2\u037E",
       U"\u03A0\u03BF\u03B9\u03BF\u03C2;",
       {{U"\u037E", U";"}}},
      {"AnoTeleiaIsTheMiddleDot",
       CodePage::kGreek,
       U"\u03B1\u0387",
       U"\u03B1\u00B7",
       {{U"\u0387", U"\u00B7"}}},
      {"GreekQuestionMarkInTheRegularFontToo",
       CodePage::kRegular,
       U"\u037E",
       U";",
       {{U"\u037E", U";"}}},
      {"AngstromSignIsTheLetter",
       CodePage::kRegular,
       U"\u212B",
       U"\u00C5",
       {{U"\u212B", U"\u00C5"}}},
      {"HungarianDoubleAcutesTakeTheirLatin1Forms",
       CodePage::kRegular,
       U"\u0151\u0171\u0150\u0170",
       U"\u00F5\u00FB\u00D5\u00DB",
       {{U"\u0151", U"\u00F5"},
        {U"\u0171", U"\u00FB"},
        {U"\u0150", U"\u00D5"},
        {U"\u0170", U"\u00DB"}}},
      {"DecomposedDoubleAcuteIsOneChange",
       CodePage::kRegular,
       U"o\u030B",
       U"\u00F5",
       {{U"o\u030B", U"\u00F5"}}},
      {"OeLigatureIsWrittenOut", CodePage::kRegular, U"c\u0153ur", U"coeur", {{U"\u0153", U"oe"}}},
      {"TypographicPunctuation",
       CodePage::kRegular,
       U"\u201Ea\u201C\u2026",
       U"\"a\"...",
       {{U"\u201E", U"\""}, {U"\u201C", U"\""}, {U"\u2026", U"..."}}},
      {"TheGreekFontDrawsItsOwnSingleQuotes",
       CodePage::kGreek,
       U"\u2018\u03B1\u2019",
       U"\u2018\u03B1\u2019",
       {}},
      {"GuillemetsAreDrawnByTheRegularFont",
       CodePage::kRegular,
       U"\u00AB\u00BB",
       U"\u00AB\u00BB",
       {}},
      {"GuillemetsTheRussianFontLacks",
       CodePage::kCyrillic,
       U"\u00AB\u0434\u00BB",
       U"\"\u0434\"",
       {{U"\u00AB", U"\""}, {U"\u00BB", U"\""}}},
      {"CyrillicDottedIIsTheLatinLetter",
       CodePage::kCyrillic,
       U"\u0456\u0406\u0458",
       U"iIj",
       {{U"\u0456", U"i"}, {U"\u0406", U"I"}, {U"\u0458", U"j"}}},
      {"UkrainianApostrophe",
       CodePage::kCyrillic,
       U"\u043C\u02BC\u044F",
       U"\u043C'\u044F",
       {{U"\u02BC", U"'"}}},
      {"HebrewGershayim",
       CodePage::kHebrew,
       U"\u05E6\u05D4\u05F4\u05DC",
       U"\u05E6\u05D4\"\u05DC",
       {{U"\u05F4", U"\""}}},
      // What no font draws in any form stays for the encoder to name, and is no replacement.
      {"ALetterOfNoFontStays", CodePage::kRegular, U"\u0142\u0119", U"\u0142\u0119", {}},
      {"ACloseFormTheFontLacksToo", CodePage::kGreek, U"\u0151", U"\u0151", {}},
      {"AnAccentNoLetterTakes", CodePage::kRegular, U"j\u0301", U"j\u0301", {}},
      {"DecomposedLetterTheFontLacksIsNamedComposed",
       CodePage::kRegular,
       U"z\u030C",
       U"\u017E",
       {}},
  };
  for (const DrawableCase& c : cases) {
    const DrawableText drawable = DrawableForm(c.typed, c.page);
    EXPECT_EQ(drawable.text, c.drawn) << c.name;
    EXPECT_EQ(drawable.replacements, c.replacements) << c.name;
  }
}

TEST(DrawableForm, EveryLetterOfEveryFontIsItsOwnForm) {
  // So that bytes read from a file, shown and taken back, are the same bytes.
  for (const CodePage page : kAllCodePages) {
    // The counter is an int because an eight-bit one would wrap from 255 to 0 and never end the
    // loop.
    for (int b = 0; b < 256; ++b) {
      const char32_t ch = ByteToChar(static_cast<std::uint8_t>(b), page);
      const DrawableText drawable = DrawableForm(std::u32string(1, ch), page);
      EXPECT_EQ(drawable.text, std::u32string(1, ch)) << CodePageName(page) << ' ' << b;
      // Checked apart from the text, because a letter reported as replaced by itself would leave
      // the text equal and still tell the translator of a change.
      EXPECT_TRUE(drawable.replacements.empty()) << CodePageName(page) << ' ' << b;
      // A font letter that joined the one before it could merge with its neighbour, and then the
      // single-letter check above would say nothing about whole messages.
      EXPECT_FALSE(JoinsPrevious(ch)) << CodePageName(page) << ' ' << b;
    }
  }
}

TEST(JoinsPrevious, CombiningAccentsJoinTheLetterBeforeThem) {
  EXPECT_TRUE(JoinsPrevious(U'\u0301'));
  EXPECT_TRUE(JoinsPrevious(U'\u0308'));
  EXPECT_FALSE(JoinsPrevious(U'e'));
  // Normalising changes this character too, but on its own, so it must not be grouped with the
  // letter before it.
  EXPECT_FALSE(JoinsPrevious(U'\u037E'));
  // A surrogate and a value past U+10FFFF are not characters, yet the function has to answer for
  // them. The casts are there because no character literal can spell them.
  EXPECT_FALSE(JoinsPrevious(static_cast<char32_t>(0xD800)));
  EXPECT_FALSE(JoinsPrevious(static_cast<char32_t>(0x110000)));
}

// Encoding goes through the same replacements as the drawable form, so a text can encode
// completely and still differ from what was typed.
TEST(EncodeText, TakesLettersThatMeanTheSameAndSaysSo) {
  const EncodedText greek =
      EncodeText(U"\u03A4\u03B9\u037E \u03B5\u0301\u03BD\u03B1", CodePage::kGreek);
  EXPECT_EQ(greek.bytes, "\xD4\xE9; \xDD\xED\xE1");
  EXPECT_TRUE(greek.rejected.empty());
  EXPECT_EQ(greek.replacements,
            (std::vector<LetterReplacement>{{U"\u037E", U";"}, {U"\u03B5\u0301", U"\u03AD"}}));
  // Nothing was rejected, but two replacements are enough to make the result inexact.
  EXPECT_FALSE(greek.exact());
  // Text that is no code point at all is left out, never turned into another character.
  const std::u32string broken = {U'a', static_cast<char32_t>(0xD800), U'\u0301'};
  // The accent must not reach back over the surrogate. If the surrogate were dropped first, the
  // accent would stand next to the "a" and compose with it to U+00E1.
  const EncodedText left_out = EncodeText(broken, CodePage::kRegular);
  EXPECT_EQ(left_out.bytes, "a");
  // Both code points are handed back in their typed order, the accent as well, since it has no
  // letter left to join.
  EXPECT_EQ(left_out.rejected, (std::u32string{static_cast<char32_t>(0xD800), U'\u0301'}));
}

}  // namespace
}  // namespace pemo
