// What the translator is told about bytes a font draws nothing for, characters not typed in or
// typed in otherwise, and bytes that look like a word processor's punctuation.
#include "text/font_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pemo {
namespace {

// Positions count from one and include the bytes that are skipped: CR and LF at 3 and 4 are not
// reported, but they put 0x84 at 5.
TEST(UndrawnBytes, FindsEveryByteTheFontDrawsNothingForButNotControls) {
  const std::vector<UndrawnByte> found = UndrawnBytes("a\x9B\r\n\x84\x7F", CodePage::kRegular);
  // Stops the test on a wrong count, because the lines below index up to the third entry.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].position, 2u);
  EXPECT_EQ(found[0].byte, 0x9B);
  EXPECT_EQ(found[1].position, 5u);
  EXPECT_EQ(found[2].byte, 0x7F);
  // The same byte is a letter of another font.
  EXPECT_TRUE(UndrawnBytes("\x9B\x84", CodePage::kCyrillic).empty());
  // The Cyrillic font has gaps of its own, so the empty result above comes from those two bytes
  // and not from the page being exempt.
  EXPECT_EQ(UndrawnBytes("\xF4", CodePage::kCyrillic).size(), 1u);
}

// The wording follows the number of bytes: none gives an empty string, one gives "byte", more give
// "bytes" with "and" before the last. The "x" at 3 is drawn, so it is passed over but still
// counted.
TEST(UndrawnBytes, TheWarningNamesEachByteAndWhere) {
  EXPECT_EQ(UndrawnBytesWarning("abc", CodePage::kRegular), "");
  EXPECT_EQ(UndrawnBytesWarning("a\x9B", CodePage::kRegular),
            "the regular font draws nothing for byte 0x9B at 2");
  EXPECT_EQ(UndrawnBytesWarning("\x85\x93x\x94", CodePage::kGreek),
            "the Greek font draws nothing for bytes 0x85 at 1, 0x93 at 2 and 0x94 at 4");
}

TEST(DescribeCharacter, ShowsTheCharacterItsCodeAndItsName) {
  EXPECT_EQ(DescribeCharacter(U'\u0416'),
            "\u201C\u0416\u201D (U+0416 CYRILLIC CAPITAL LETTER ZHE)");
  // A blank character is not put in quotation marks, where it would show as nothing; its code and
  // name alone identify it.
  EXPECT_EQ(DescribeCharacter(U'\u00A0'), "(U+00A0 NO-BREAK SPACE)");
  EXPECT_EQ(DescribeCharacter(U'\U0001F600'), "\u201C\U0001F600\u201D (U+1F600 GRINNING FACE)");
}

// Repeats are merged before the sentence is built, so two of the same letter still take the
// singular "was" and "it".
TEST(NotTypedNote, NamesEachCharacterOnceAndTheFont) {
  EXPECT_EQ(NotTypedNote(U"", CodePage::kGreek), "");
  EXPECT_EQ(NotTypedNote(U"\u0436\u0436", CodePage::kGreek),
            "\u201C\u0436\u201D (U+0436 CYRILLIC SMALL LETTER ZHE) was not typed in: the game's "
            "Greek font cannot draw it.");
  // Seven different letters: five are spelled out and the other two only counted, which keeps the
  // note short.
  const std::string many =
      NotTypedNote(U"\u0430\u0431\u0432\u0433\u0434\u0435\u0436", CodePage::kRegular);
  EXPECT_NE(many.find("and 2 more were not typed in: the game's regular font cannot draw them."),
            std::string::npos)
      << many;
}

// The whole sequence is quoted once as it appears, then its code points are listed with " + "
// between them, so an accent typed apart from its letter can be told from the composed letter.
TEST(DescribeCharacters, ALetterWithItsAccentsShowsEachCodePoint) {
  EXPECT_EQ(DescribeCharacters(U"\u037E"), "\u201C\u037E\u201D (U+037E GREEK QUESTION MARK)");
  EXPECT_EQ(DescribeCharacters(U"e\u0301"),
            "\u201Ce\u0301\u201D (U+0065 LATIN SMALL LETTER E + U+0301 COMBINING ACUTE ACCENT)");
}

TEST(ReplacementsText, NamesEachReplacementOnce) {
  EXPECT_EQ(ReplacementsText({}), "");
  EXPECT_EQ(ReplacementsText({{U"\u2026", U"..."}, {U"\u2026", U"..."}}),
            "\u201C\u2026\u201D (U+2026 HORIZONTAL ELLIPSIS) became \u201C...\u201D");
  // Replacements count as the same only when both sides match. The two quotation marks both become
  // a plain quote and are still listed apart, so there are five entries here: three named and two
  // counted.
  const std::string many = ReplacementsText({{U"\u201C", U"\""},
                                             {U"\u201D", U"\""},
                                             {U"\u0151", U"\u00F5"},
                                             {U"\u2013", U"-"},
                                             {U"\u2014", U"-"}});
  EXPECT_EQ(many,
            "\u201C\u201C\u201D (U+201C LEFT DOUBLE QUOTATION MARK) became \u201C\"\u201D, "
            "\u201C\u201D\u201D (U+201D RIGHT DOUBLE QUOTATION MARK) became \u201C\"\u201D, "
            "\u201C\u0151\u201D (U+0151 LATIN SMALL LETTER O WITH DOUBLE ACUTE) became "
            "\u201C\u00F5\u201D and 2 more");
  // With no replacements the framing sentence is left out too, so a caller can test for an empty
  // string.
  EXPECT_EQ(ReplacedNote({}, CodePage::kGreek), "");
  EXPECT_EQ(ReplacedNote({{U"\u037E", U";"}}, CodePage::kGreek),
            "Typed in as the game's Greek font draws it: \u201C\u037E\u201D (U+037E GREEK "
            "QUESTION MARK) became \u201C;\u201D.");
}

// A byte is reported once however often it occurs, and not at all if the original message also
// uses it. In the regular font 0x93 and 0x85 are real letters, as in "Bient\x93t \x85 moi", so the
// original is what tells a letter from pasted punctuation.
TEST(Cp1252Punctuation, BytesWhereAWindowsEditorPutsQuotesDashesAndTheEllipsis) {
  const struct {
    const char* name;
    std::string message;
    std::string original;
    CodePage page;
    // An empty list means nothing looks suspicious. On the Greek page that holds even for 0x93 and
    // 0x94, which the font does not draw; the undrawn-bytes warning names those instead.
    std::vector<std::uint8_t> expected;
  } cases[] = {
      {"Quotes", "\x93Hi\x94, \x93yes\x94", "Hi", CodePage::kRegular, {0x93, 0x94}},
      {"ApostropheAndDashes", "it\x92s \x96 \x97", "", CodePage::kRegular, {0x92, 0x96, 0x97}},
      {"Ellipsis", "Well\x85", "Well.", CodePage::kRegular, {0x85}},
      {"TheOriginalsOwnLettersAreTheGames",
       "Bient\x93t \x85 toi",
       "Bient\x93t \x85 moi",
       CodePage::kRegular,
       {}},
      {"Latin1LettersAndTheBulletPlace", "r\xF4le \x95", "", CodePage::kRegular, {}},
      {"OtherFontsHaveLettersThere", "\x93\x94\x85", "", CodePage::kCyrillic, {}},
      {"TheGreekFontToo", "\x93\x94", "", CodePage::kGreek, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252PunctuationBytes(c.message, c.original, c.page), c.expected) << c.name;
  }
  // The note joins what the font shows for the byte with a guess that depends on the byte: quote,
  // apostrophe, dash or ellipsis.
  EXPECT_EQ(Cp1252PunctuationNote(0x93, CodePage::kRegular),
            "0x93 draws \u00F4 in the game's font; a typographic quote?");
  // With no glyph to show, the first half says "draws nothing" while the guess stays.
  EXPECT_EQ(Cp1252PunctuationNote(0x92, CodePage::kRegular),
            "0x92 draws nothing in the game's font; a typographic apostrophe?");
  EXPECT_EQ(Cp1252PunctuationNote(0x97, CodePage::kRegular),
            "0x97 draws \u00F9 in the game's font; a dash?");
  EXPECT_EQ(Cp1252PunctuationNote(0x85, CodePage::kRegular),
            "0x85 draws \u00E0 in the game's font; an ellipsis?");
}

}  // namespace
}  // namespace pemo
