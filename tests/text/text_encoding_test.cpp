// Whole messages between bytes and text through a game font: pieces between codes, the Hebrew
// font's visual order, replacements and what cannot be typed, and edits that keep loaded bytes.
#include "text/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/visual_order.h"

namespace pemo {
namespace {

TEST(SplitPieces, CodesLineBreaksAndTheRunsBetweenThem) {
  const std::vector<TextPiece> expected = {
      {PieceKind::kLetters, 0, 2},    {PieceKind::kCode, 2, 3},      {PieceKind::kLetters, 5, 1},
      {PieceKind::kLineBreak, 6, 2},  {PieceKind::kLineBreak, 8, 1}, {PieceKind::kCode, 9, 2},
      {PieceKind::kLineBreak, 11, 1}, {PieceKind::kCode, 12, 1}};
  EXPECT_EQ(SplitPieces(std::string_view("ab*01c\r\n\r*x\n*")), expected);
  EXPECT_EQ(SplitPieces(std::u32string_view(U"ab*01c\r\n\r*x\n*")), expected);
  EXPECT_TRUE(SplitPieces(std::string_view()).empty());
}

// A Hebrew sentence with digits and a question mark, as typed and as the game draws it.
const std::u32string kShalom = U"\u05E9\u05DC\u05D5\u05DD 123 \u05DE\u05D4?";
const std::string kShalomDrawn = "?\x84\x8E 123 \x8D\x85\x8C\x99";

TEST(VisualOrder, HebrewSentenceWithDigitsAndQuestionMark) {
  EXPECT_EQ(LogicalToVisual(kShalom), U"?\u05D4\u05DE 123 \u05DD\u05D5\u05DC\u05E9");
  EXPECT_EQ(VisualToLogical(LogicalToVisual(kShalom)), kShalom);
  EXPECT_EQ(EncodeText(kShalom, CodePage::kHebrew).bytes, kShalomDrawn);
  EXPECT_EQ(DecodeBytes(kShalomDrawn, CodePage::kHebrew), kShalom);
}

TEST(VisualOrder, LinesOfHebrewReadBackAsTyped) {
  const std::u32string lines[] = {
      U"\u05D0\u05D1\u05D2",
      U"\u05E9\u05DC\u05D5\u05DD, \u05E2\u05D5\u05DC\u05DD!",
      U"\u05D9\u05E9 \u05DC\u05D9 3 \u05EA\u05E4\u05D5\u05D7\u05D9\u05DD.",
      U"\u05D6\u05D4 Joe \u05D5\u05D6\u05D4 Frank",
      U"\u05D1\u05E9\u05E0\u05EA 1937 (\u05D0\u05D5 \u05DC\u05D0)",
      U"Hello",
      U"12:30",
  };
  for (const std::u32string& line : lines) {
    const std::string bytes = EncodeText(line, CodePage::kHebrew).bytes;
    EXPECT_EQ(DecodeBytes(bytes, CodePage::kHebrew), line) << bytes;
  }
}

TEST(VisualOrder, CodesAndVoiceSegmentsKeepTheirOrder) {
  // Two segments, each turned round on its own, around a code and a line break.
  const std::u32string text = U"\u05D0\u05D1*01\u05D2\u05D3\r\n\u05D4";
  const std::string bytes = "\x81\x80*01\x83\x82\r\n\x84";
  EXPECT_EQ(EncodeText(text, CodePage::kHebrew).bytes, bytes);
  EXPECT_EQ(DecodeBytes(bytes, CodePage::kHebrew), text);
}

TEST(VisualOrder, BracketsAreDrawnMirrored) {
  // Logically "(alef)" right to left: drawn left to right the opening bracket stands on the right
  // and faces left.
  EXPECT_EQ(EncodeText(U"\u05D1 (\u05D0)", CodePage::kHebrew).bytes, "(\x80) \x81");
}

TEST(EncodeText, ReplacesPunctuationAndLeavesOutWhatTheFontCannotDraw) {
  const EncodedText western =
      EncodeText(U"\u201CS\u00ED\u201D \u2013 \u00A1ya\u2026 \u0436", CodePage::kRegular);
  EXPECT_EQ(western.bytes, "\"S\xED\" - \xADya... ");
  EXPECT_EQ(western.rejected, U"\u0436");
  EXPECT_TRUE(western.replaced());
  EXPECT_FALSE(western.exact());

  const EncodedText greek = EncodeText(U"\u2018\u03B1\u2019 \u201C\u03B2\u201D", CodePage::kGreek);
  EXPECT_EQ(greek.bytes, "\x91\xE1\x92 \"\xE2\"");  // its own single quotes, no double ones
  EXPECT_TRUE(greek.rejected.empty());

  const EncodedText exact = EncodeText(U"\u0416\u0438\u0437\u043D\u044C", CodePage::kCyrillic);
  EXPECT_EQ(exact.bytes, "\x86\xA8\xA7\xAD\xEC");
  EXPECT_TRUE(exact.exact());
  EXPECT_EQ(EncodeText(U"", CodePage::kRegular).bytes, "");
}

struct ChangeCase {
  const char* name;
  CodePage page;
  std::string before;
  std::u32string text;
  std::string expected;
};

TEST(EncodeChanged, KeepsTheBytesOfWhatTheEditLeftAlone) {
  const ChangeCase cases[] = {
      {"Cp437PlaceBeforeTheEdit", CodePage::kRegular, "\xA4o", U"\u00F1os", "\xA4os"},
      {"Cp437PlaceAfterTheEdit", CodePage::kRegular, "a\xA4", U"ab\u00F1", "ab\xA4"},
      {"RetypedLetterTakesItsLatin1Place", CodePage::kRegular, "\xA4", U"\u00F1", "\xA4"},
      {"ReplacedLetterTakesItsLatin1Place", CodePage::kRegular, "a\xA4", U"a\u00F1\u00F1",
       "a\xA4\xF1"},
      {"ByteThatDrawsNothingStays", CodePage::kRegular, "x\x9B", U"yx\uF79B", "yx\x9B"},
      {"UnchangedHebrewRunStays", CodePage::kHebrew, "\x81\x80*01\x82",
       U"\u05D0\u05D1*01\u05D2\u05D3", "\x81\x80*01\x83\x82"},
      // Compared in its drawable form, an accent given apart from its letter changes only that.
      {"AccentApartFromItsLetterBesideAKeptByte", CodePage::kRegular, "\xA4", U"\u00F1e\u0301",
       "\xA4\xE9"},
      {"AccentApartFromTheLetterTheOriginalHas", CodePage::kRegular, "Caf\x82!", U"Cafe\u0301!",
       "Caf\x82!"},
  };
  for (const ChangeCase& c : cases) {
    EXPECT_EQ(EncodeChanged(c.before, c.text, c.page).bytes, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace pemo
