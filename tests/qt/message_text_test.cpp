// Message bytes as a QPlainTextEdit shows them and edits back into bytes: line breaks, code
// pages, what stays byte-identical and what a code page refuses.
#include "ui/qt/message_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pemo {
namespace {

// The input has all three break forms: CR LF at bytes 1 and 2, a lone CR at 4 and a lone LF at 6.
// Eight bytes become seven shown characters.
TEST(DisplayMessage, EveryLineBreakFormIsOneWidgetLineBreak) {
  const MessageDisplay display = DisplayMessage("a\r\nb\rc\nd", CodePage::kRegular);
  EXPECT_EQ(display.text, QStringLiteral("a\nb\nc\nd"));
  // One entry for each shown character plus a last one for the end of the bytes. The step from 1
  // to 3 is the CR LF, which takes two bytes behind one character; the lone breaks step by one.
  EXPECT_EQ(display.offsets, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8}));
}

TEST(DisplayMessage, PositionsAndByteOffsetsMapBothWays) {
  const MessageDisplay display = DisplayMessage("ab\r\ncd", CodePage::kRegular);
  ASSERT_EQ(display.text, QStringLiteral("ab\ncd"));
  EXPECT_EQ(display.ByteOffset(0), 0);
  EXPECT_EQ(display.ByteOffset(3), 4);  // after the line break
  EXPECT_EQ(display.ByteOffset(5), 6);
  EXPECT_EQ(display.ByteOffset(99), 6);  // clamped
  EXPECT_EQ(display.Position(4), 3);
  // Byte 3 is the LF of the pair, which has no position of its own, so it falls back to 2, where
  // the shown break starts, instead of going on to 3.
  EXPECT_EQ(display.Position(3), 2);  // inside CR LF: the break's start
  EXPECT_EQ(display.Position(6), 5);
}

TEST(DisplayMessage, BytesShowAsTheLettersTheirFontDraws) {
  EXPECT_EQ(DisplayMessage("\xE1", CodePage::kGreek).text, QString(QChar(0x03B1)));     // α
  EXPECT_EQ(DisplayMessage("\xE1", CodePage::kRegular).text, QString(QChar(0x00E1)));   // á
  // 0xE1 and 0xA0 both draw á, so the shown text alone cannot tell which byte was stored. This is
  // why MergeWidgetEdit takes the old bytes along with their display.
  EXPECT_EQ(DisplayMessage("\xA0", CodePage::kRegular).text, QString(QChar(0x00E1)));   // á too
  EXPECT_EQ(DisplayMessage("\xE1", CodePage::kCyrillic).text, QString(QChar(0x0441)));  // с
  EXPECT_EQ(DisplayMessage("\x80", CodePage::kHebrew).text, QString(QChar(0x05D0)));    // א
  EXPECT_EQ(DisplayMessage("*01", CodePage::kHebrew).text, QStringLiteral("*01"));
  // A byte its font draws nothing for is a visible stand-in, one character as every byte.
  EXPECT_EQ(DisplayMessage("a\x9B"
                           "b",
                           CodePage::kRegular)
                .text,
            QStringLiteral("a") + QChar(kNoGlyphShown) + "b");
}

// Each Hebrew run is turned round within its own bytes and the code between the runs keeps both
// its place and its digit order.
TEST(DisplayMessage, HebrewRunsShowInReadingOrderBetweenCodes) {
  // Stored as drawn: bet alef, then a code, then dalet gimel; shown alef bet, code, gimel dalet.
  const MessageDisplay display = DisplayMessage("\x81\x80*01\x83\x82", CodePage::kHebrew);
  EXPECT_EQ(display.text, QString::fromUtf16(u"\u05D0\u05D1*01\u05D2\u05D3"));
  // A run takes as many bytes as characters, so its edges map straight across: 2 is where the code
  // starts and 5 where the second run starts, in text and bytes alike.
  EXPECT_EQ(display.ByteOffset(2), 2);
  EXPECT_EQ(display.ByteOffset(5), 5);
}

// The isolates exist only in the widget's document, not in the display's text or the message
// bytes. Each code gets a pair of its own, even when two stand next to each other, and so does the
// unfinished code *0 at the end.
TEST(DocumentText, CodesOfARightToLeftBoxStandBetweenIsolates) {
  const QString start{QChar(kCodeIsolateStart)};
  const QString end{QChar(kCodeIsolateEnd)};
  const MessageDisplay hebrew = DisplayMessage("\x80*01*02\x81\r\n*0", CodePage::kHebrew);
  const QString document = DocumentText(hebrew, CodePage::kHebrew);
  EXPECT_EQ(document, QString::fromUtf16(u"\u05D0") + start + "*01" + end + start + "*02" + end +
                          QString::fromUtf16(u"\u05D1") + "\n" + start + "*0" + end);
  // Taking the isolates out has to give the display's text back exactly, or an edit read from the
  // document would differ from the message where nothing was typed.
  EXPECT_EQ(WithoutIsolates(document), hebrew.text);
  // A box read left to right shows the display's text as it is.
  const MessageDisplay latin = DisplayMessage("a*01b", CodePage::kRegular);
  EXPECT_EQ(DocumentText(latin, CodePage::kRegular), latin.text);
}

TEST(DocumentText, PositionsMapBothWaysOutsideTheCodes) {
  // Alef, the code *01 between its isolates, bet: document positions 0 to 7.
  const QString document =
      DocumentText(DisplayMessage("\x80*01\x81", CodePage::kHebrew), CodePage::kHebrew);
  // Alef, isolate start, three characters of code, isolate end and bet make 7 characters, so the
  // caret has 8 places, and the loop below runs up to and including 7.
  ASSERT_EQ(document.size(), 7);
  // An isolate has no width in the display, so the places on both sides of it share one position:
  // 1 and 2 around the start both give 1, and 5 and 6 around the end both give 4.
  const std::vector<int> display_of = {0, 1, 1, 2, 3, 4, 4, 5};
  for (int position = 0; position <= 7; ++position) {
    EXPECT_EQ(DisplayPosition(document, position), display_of[position]) << position;
  }
  // Before a code is before its isolate; after it, past its end.
  const std::vector<int> document_of = {0, 1, 3, 4, 6, 7};
  for (int position = 0; position <= 5; ++position) {
    EXPECT_EQ(DocumentPosition(document, position), document_of[position]) << position;
  }
}

// One edit and its outcome. The anchor and position count UTF-16 units of widget_text, while the
// expected selection counts bytes of the stored message, so the two differ after a CR LF or a
// character left out.
struct MergeCase {
  const char* name;
  std::string before;
  QString widget_text;  // after the user's edit
  // Where the selection began; position is where the caret stands now. The anchor may be the
  // larger one: 5 and 2 must come out as start 2, length 3.
  int anchor;
  int position;
  CodePage page;
  std::string expected_bytes;
  int expected_sel_start;
  int expected_sel_length;
  // Whole code points, so a character outside the basic plane, two units in widget_text, is one
  // entry here.
  std::u32string expected_rejected;
  // False when something typed was left out or stored as something else. A typed line break stored
  // as CR LF still counts as exact, but one typed as U+2028 does not.
  bool expected_exact;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MergeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class MergeWidgetEditTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeWidgetEditTest, KeepsUntouchedBytesAndEncodesWhatWasTyped) {
  const MergeCase& c = GetParam();
  const MessageDisplay before = DisplayMessage(c.before, c.page);
  const MergedEdit edit =
      MergeWidgetEdit(c.before, before, c.widget_text, c.anchor, c.position, c.page);
  EXPECT_EQ(edit.bytes, c.expected_bytes);
  EXPECT_EQ(edit.sel_start, c.expected_sel_start);
  EXPECT_EQ(edit.sel_length, c.expected_sel_length);
  EXPECT_EQ(edit.rejected, c.expected_rejected);
  EXPECT_EQ(edit.exact, c.expected_exact);
  // The display returned with the edit has to match one made afresh from the new bytes, since
  // later offsets are looked up in it.
  EXPECT_EQ(edit.display.text, DisplayMessage(edit.bytes, c.page).text);
}

const QString kAlpha(QChar(0x03B1));
const QString kZhe(QChar(0x0436));
// In the regular code page both 0xA4 and 0xF1 draw this letter: typed anew it is stored as 0xF1,
// but a 0xA4 already in the message stays.
const QString kEnye(QChar(0x00F1));
const QString kNothing{QChar(kNoGlyphShown)};

// The caret settles edits that the text alone leaves open. From "a\nb" to "a\n\nb" either break
// could be the new one; with the caret at 2 it is the first, so the bytes are "a\r\n\nb" and the
// caret goes to byte 3, past the typed CR LF. Characters left out move the caret back: "aжb" in
// Greek with the caret at 2 is stored as "ab" with the caret at 1. Replacements can move it
// forward: an ellipsis becomes three dots, so 6 becomes 8. The case names become test names, so
// they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeWidgetEditTest,
    ::testing::Values(
        MergeCase{"TypeAtEnd", "abc", "abcd", 4, 4, CodePage::kRegular, "abcd", 4, 0, U"", true},
        MergeCase{"TypeInMiddle", "ac", "abc", 2, 2, CodePage::kRegular, "abc", 2, 0, U"", true},
        MergeCase{"EnterTypesCrLf", "ab", "a\nb", 2, 2, CodePage::kRegular, "a\r\nb", 3, 0, U"",
                  true},
        MergeCase{"BackspaceRemovesAWholeLineBreak", "a\r\nb", "ab", 1, 1, CodePage::kRegular, "ab",
                  1, 0, U"", true},
        MergeCase{"LoneLineFeedSurvivesAnEditElsewhere", "a\nb", "a\nbc", 4, 4, CodePage::kRegular,
                  "a\nbc", 4, 0, U"", true},
        MergeCase{"LoneCarriageReturnSurvivesAnEditBeforeIt", "a\rb", "xa\nb", 1, 1,
                  CodePage::kRegular, "xa\rb", 1, 0, U"", true},
        MergeCase{"EnterNextToALoneLineFeedGoesWhereTheCaretIs", "a\nb", "a\n\nb", 2, 2,
                  CodePage::kRegular, "a\r\n\nb", 3, 0, U"", true},
        MergeCase{"ReplaceTheSelection", "hello", "hXo", 2, 2, CodePage::kRegular, "hXo", 2, 0, U"",
                  true},
        MergeCase{"RepeatedLetterTypedAtTheCaret", "aa", "aaa", 1, 1, CodePage::kRegular, "aaa", 1,
                  0, U"", true},
        MergeCase{"GreekLetterStoresItsByte", "", kAlpha, 1, 1, CodePage::kGreek, "\xE1", 1, 0, U"",
                  true},
        MergeCase{"CharacterTheFontLacksIsLeftOut", "ab", QStringLiteral("a") + kZhe + "b", 2, 2,
                  CodePage::kGreek, "ab", 1, 0, U"\u0436", false},
        MergeCase{"OnlyTheLackingCharactersOfAPasteAreLeftOut", "", kAlpha + kZhe + kAlpha, 3, 3,
                  CodePage::kGreek, "\xE1\xE1", 2, 0, U"\u0436", false},
        MergeCase{"ASelectionMadeBackwardsIsStartAndLength", "abcdef", "abcdef", 5, 2,
                  CodePage::kRegular, "abcdef", 2, 3, U"", true},
        MergeCase{"SelectionOverALineBreakCountsItsTwoBytes", "a\r\nb", "a\nb", 0, 3,
                  CodePage::kRegular, "a\r\nb", 0, 4, U"", true},
        MergeCase{"UnicodeLineSeparatorIsALineBreak", "ab",
                  QStringLiteral("a") + QChar(0x2028) + "b", 2, 2, CodePage::kRegular, "a\r\nb", 3,
                  0, U"", false},
        MergeCase{"CharacterOutsideTheBasicPlaneIsLeftOut", "a", QStringLiteral("a\U0001F600"), 3,
                  3, CodePage::kRegular, "a", 1, 0, U"\U0001F600", false},
        MergeCase{"TypedLetterOfTwoPlacesStoresItsLatin1Place", "", kEnye, 1, 1, CodePage::kRegular,
                  "\xF1", 1, 0, U"", true},
        MergeCase{"LoadedCp437PlaceIsKeptByAnEditElsewhere", "\xA4", kEnye + "o", 2, 2,
                  CodePage::kRegular, "\xA4o", 2, 0, U"", true},
        MergeCase{"ByteThatDrawsNothingIsKeptByAnEditElsewhere", "\x9B", "x" + kNothing, 1, 1,
                  CodePage::kRegular, "x\x9B", 1, 0, U"", true},
        MergeCase{"TypographicQuotesBecomeWhatTheGameDraws", "",
                  QString::fromUtf16(u"\u201Ehi\u201C \u2018a\u2019"), 8, 8, CodePage::kRegular,
                  "\"hi\" 'a'", 8, 0, U"", false},
        MergeCase{"DashesAndEllipsisBecomeWhatTheGameDraws", "",
                  QString::fromUtf16(u"a\u2013b\u2014c\u2026"), 6, 6, CodePage::kRegular,
                  "a-b-c...", 8, 0, U"", false},
        MergeCase{"GreekFontDrawsItsOwnSingleQuotes", "", QString::fromUtf16(u"\u2018\u201C"), 2, 2,
                  CodePage::kGreek, "\x91\"", 2, 0, U"", false},
        MergeCase{"RussianLetterStoresItsDosByte", "", kZhe, 1, 1, CodePage::kCyrillic, "\xA6", 1,
                  0, U"", true},
        MergeCase{"UkrainianLetterTheRussianFontLacksIsLeftOut", "",
                  QString::fromUtf16(u"\u0454\u0436"), 2, 2, CodePage::kCyrillic, "\xA6", 1, 0,
                  U"\u0454", false},
        MergeCase{"AccentTypedAfterItsLetterJoinsIt", "Cafe", QString::fromUtf16(u"Cafe\u0301"), 5,
                  5, CodePage::kRegular, "Caf\xE9", 4, 0, U"", false},
        MergeCase{"AccentTypedBeforeAKeptByteJoinsOnlyItsLetter", "e\xA4",
                  QString::fromUtf16(u"e\u0301\u00F1"), 2, 2, CodePage::kRegular, "\xE9\xA4", 1, 0,
                  U"", false},
        MergeCase{"GreekQuestionMarkIsTheSemicolon", "", QString::fromUtf16(u"\u03B1\u037E"), 2, 2,
                  CodePage::kGreek, "\xE1;", 2, 0, U"", false},
        MergeCase{"AnAccentOnNoLetterIsLeftOut", "", QString::fromUtf16(u"\u0301"), 1, 1,
                  CodePage::kRegular, "", 0, 0, U"\u0301", false},
        MergeCase{"HebrewTypedInReadingOrderIsStoredAsDrawn", "",
                  QString::fromUtf16(u"\u05D0\u05D1"), 2, 2, CodePage::kHebrew, "\x81\x80", 2, 0,
                  U"", true}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(MergeWidgetEdit, WhatWasTypedInOtherwiseIsToldWithTheEdit) {
  const MessageDisplay before = DisplayMessage("Cafe", CodePage::kRegular);
  const MergedEdit accent =
      MergeWidgetEdit("Cafe", before, QString::fromUtf16(u"Cafe\u0301"), 5, 5, CodePage::kRegular);
  // The replacement names the letter together with its accent, though the e was in the message
  // before and only the accent was typed.
  EXPECT_EQ(accent.replacements, (std::vector<LetterReplacement>{{U"e\u0301", U"\u00E9"}}));
  const MergedEdit quotes = MergeWidgetEdit("Cafe", before, QString::fromUtf16(u"\u201CCafe\u201D"),
                                            6, 6, CodePage::kRegular);
  EXPECT_EQ(quotes.bytes, "\"Cafe\"");
  // One entry for each replaced character, in the order of the text.
  EXPECT_EQ(quotes.replacements,
            (std::vector<LetterReplacement>{{U"\u201C", U"\""}, {U"\u201D", U"\""}}));
  const MergedEdit plain =
      MergeWidgetEdit("Cafe", before, QStringLiteral("Cafes"), 5, 5, CodePage::kRegular);
  EXPECT_TRUE(plain.replacements.empty());
}

TEST(MergeWidgetEdit, EveryByteOfEveryCodePageSurvivesAnEditElsewhere) {
  std::string all;
  // LF (10) comes before CR (13) here and they are not neighbours, so both are lone breaks, which
  // must not be turned into CR LF.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  for (const CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    const MessageDisplay before = DisplayMessage(all, page);
    // A Hebrew run is stored as a whole, so the letter goes on a line of its own there.
    const QString added = InVisualOrder(page) ? QStringLiteral("\nx") : QStringLiteral("x");
    const QString typed = before.text + added;
    const MergedEdit edit = MergeWidgetEdit(all, before, typed, static_cast<int>(typed.size()),
                                            static_cast<int>(typed.size()), page);
    // Only the added text may differ: the break typed for Hebrew is stored as CR LF, while the
    // lone breaks within the old bytes stay as they were.
    EXPECT_EQ(edit.bytes, all + (InVisualOrder(page) ? "\r\nx" : "x"));
    EXPECT_EQ(edit.rejected, U"");
  }
}

TEST(MergeWidgetEdit, EveryLetterOfAFontTypesTheByteThatDrawsIt) {
  for (const CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<std::uint8_t>(b);
      if (byte == '\r' || byte == '\n' || GlyphOf(byte, page) == ByteGlyph::kNothing) continue;
      const QString typed(QChar(static_cast<char16_t>(ByteToChar(byte, page))));
      const MergedEdit edit = MergeWidgetEdit("", DisplayMessage("", page), typed, 1, 1, page);
      EXPECT_TRUE(edit.exact) << b;
      EXPECT_EQ(DisplayMessage(edit.bytes, page).text, typed) << b;
      // Hebrew lines turn brackets round as they are drawn right to left.
      if (InVisualOrder(page)) continue;
      // The expected byte comes from the letter and not from the loop's byte, since two bytes may
      // draw the same one: for 0xA4 the typed ñ is stored as 0xF1.
      const std::optional<std::uint8_t> expected = CharToByte(ByteToChar(byte, page), page);
      ASSERT_TRUE(expected.has_value()) << b;
      EXPECT_EQ(edit.bytes, std::string(1, static_cast<char>(*expected))) << b;
    }
  }
}

TEST(MergeWidgetEdit, AHebrewRunTypedIntoKeepsItsBytesThatDrawNothing) {
  // Alef, a byte the Hebrew font has no letter for, bet; a gimel typed at the run's end.
  const std::string before = "\x81\x9C\x80";
  const MessageDisplay shown = DisplayMessage(before, CodePage::kHebrew);
  // The byte without a letter does not split the run: it is turned round with its neighbours and
  // stays in the middle.
  ASSERT_EQ(shown.text, QString::fromUtf16(u"\u05D0\uFFFD\u05D1"));
  const QString typed = shown.text + QChar(0x05D2);
  const MergedEdit edit = MergeWidgetEdit(before, shown, typed, 4, 4, CodePage::kHebrew);
  // The gimel is last in reading order and so first in the stored bytes, while 0x9C keeps its
  // place between bet and alef.
  EXPECT_EQ(edit.bytes, "\x82\x81\x9C\x80");
  EXPECT_EQ(edit.rejected, U"");
  EXPECT_TRUE(edit.exact);
}

// Qt separates the blocks of a document with U+2029 in text such as a cursor's selected text, so
// it has to count as a line break like "\n".
TEST(WidgetLines, BlockSeparatorsAreLineBreaks) {
  EXPECT_EQ(WidgetLines(QStringLiteral("a") + QChar::ParagraphSeparator + "b"),
            QStringLiteral("a\nb"));
}

}  // namespace
}  // namespace pemo
