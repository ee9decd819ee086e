// Message bytes as a QPlainTextEdit shows them and edits back into bytes: line breaks, code
// pages, what stays byte-identical and what a code page refuses.
#include "ui/qt/message_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pemo {
namespace {

TEST(DisplayMessage, EveryLineBreakFormIsOneWidgetLineBreak) {
  const MessageDisplay display = DisplayMessage("a\r\nb\rc\nd", CodePage::kWindows1252);
  EXPECT_EQ(display.text, QStringLiteral("a\nb\nc\nd"));
  EXPECT_EQ(display.offsets, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8}));
}

TEST(DisplayMessage, PositionsAndByteOffsetsMapBothWays) {
  const MessageDisplay display = DisplayMessage("ab\r\ncd", CodePage::kWindows1252);
  ASSERT_EQ(display.text, QStringLiteral("ab\ncd"));
  EXPECT_EQ(display.ByteOffset(0), 0);
  EXPECT_EQ(display.ByteOffset(3), 4);  // after the line break
  EXPECT_EQ(display.ByteOffset(5), 6);
  EXPECT_EQ(display.ByteOffset(99), 6);  // clamped
  EXPECT_EQ(display.Position(4), 3);
  EXPECT_EQ(display.Position(3), 2);  // inside CR LF: the break's start
  EXPECT_EQ(display.Position(6), 5);
}

TEST(DisplayMessage, BytesShowThroughTheCodePage) {
  EXPECT_EQ(DisplayMessage("\xE1", CodePage::kWindows1253).text, QString(QChar(0x03B1)));  // α
  EXPECT_EQ(DisplayMessage("\xE1", CodePage::kWindows1252).text, QString(QChar(0x00E1)));  // á
  EXPECT_EQ(DisplayMessage("\xE1", CodePage::kWindows1251).text, QString(QChar(0x0431)));  // б
  EXPECT_EQ(DisplayMessage("*01", CodePage::kIbm437).text, QStringLiteral("*01"));
}

struct MergeCase {
  const char* name;
  std::string before;
  QString widget_text;  // after the user's edit
  int anchor;
  int position;
  CodePage page;
  std::string expected_bytes;
  int expected_sel_start;
  int expected_sel_length;
  int expected_rejected;
  bool expected_exact;
};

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
  EXPECT_EQ(edit.display.text, DisplayMessage(edit.bytes, c.page).text);
}

const QString kAlpha(QChar(0x03B1));
const QString kZhe(QChar(0x0436));

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeWidgetEditTest,
    ::testing::Values(
        MergeCase{"TypeAtEnd", "abc", "abcd", 4, 4, CodePage::kWindows1252, "abcd", 4, 0, 0, true},
        MergeCase{"TypeInMiddle", "ac", "abc", 2, 2, CodePage::kWindows1252, "abc", 2, 0, 0, true},
        MergeCase{"EnterTypesCrLf", "ab", "a\nb", 2, 2, CodePage::kWindows1252, "a\r\nb", 3, 0, 0,
                  true},
        MergeCase{"BackspaceRemovesAWholeLineBreak", "a\r\nb", "ab", 1, 1, CodePage::kWindows1252,
                  "ab", 1, 0, 0, true},
        MergeCase{"LoneLineFeedSurvivesAnEditElsewhere", "a\nb", "a\nbc", 4, 4,
                  CodePage::kWindows1252, "a\nbc", 4, 0, 0, true},
        MergeCase{"LoneCarriageReturnSurvivesAnEditBeforeIt", "a\rb", "xa\nb", 1, 1,
                  CodePage::kWindows1252, "xa\rb", 1, 0, 0, true},
        MergeCase{"EnterNextToALoneLineFeedGoesWhereTheCaretIs", "a\nb", "a\n\nb", 2, 2,
                  CodePage::kWindows1252, "a\r\n\nb", 3, 0, 0, true},
        MergeCase{"ReplaceTheSelection", "hello", "hXo", 2, 2, CodePage::kWindows1252, "hXo", 2, 0,
                  0, true},
        MergeCase{"RepeatedLetterTypedAtTheCaret", "aa", "aaa", 1, 1, CodePage::kWindows1252, "aaa",
                  1, 0, 0, true},
        MergeCase{"GreekLetterStoresItsByte", "", kAlpha, 1, 1, CodePage::kWindows1253, "\xE1", 1,
                  0, 0, true},
        MergeCase{"CharacterThePageLacksIsLeftOut", "ab", QStringLiteral("a") + kZhe + "b", 2, 2,
                  CodePage::kWindows1253, "ab", 1, 0, 1, false},
        MergeCase{"OnlyTheLackingCharactersOfAPasteAreLeftOut", "", kAlpha + kZhe + kAlpha, 3, 3,
                  CodePage::kWindows1253, "\xE1\xE1", 2, 0, 1, false},
        MergeCase{"ASelectionMadeBackwardsIsStartAndLength", "abcdef", "abcdef", 5, 2,
                  CodePage::kWindows1252, "abcdef", 2, 3, 0, true},
        MergeCase{"SelectionOverALineBreakCountsItsTwoBytes", "a\r\nb", "a\nb", 0, 3,
                  CodePage::kWindows1252, "a\r\nb", 0, 4, 0, true},
        MergeCase{"UnicodeLineSeparatorIsALineBreak", "ab",
                  QStringLiteral("a") + QChar(0x2028) + "b", 2, 2, CodePage::kWindows1252, "a\r\nb",
                  3, 0, 0, false},
        MergeCase{"CharacterOutsideTheBasicPlaneIsLeftOut", "a", QStringLiteral("a\U0001F600"), 3,
                  3, CodePage::kWindows1252, "a", 1, 0, 1, false}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(MergeWidgetEdit, EveryByteOfEveryCodePageSurvivesAnEditElsewhere) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  for (const CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    const MessageDisplay before = DisplayMessage(all, page);
    const QString typed = before.text + QStringLiteral("x");
    const MergedEdit edit = MergeWidgetEdit(all, before, typed, static_cast<int>(typed.size()),
                                            static_cast<int>(typed.size()), page);
    EXPECT_EQ(edit.bytes, all + "x");
    EXPECT_EQ(edit.rejected, 0);
  }
}

TEST(MergeWidgetEdit, EveryCharacterOfACodePageTypesItsOwnByte) {
  for (const CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    for (int byte = 0; byte < 256; ++byte) {
      if (byte == '\r' || byte == '\n') continue;
      const QString typed(
          QChar(static_cast<char16_t>(ByteToChar(static_cast<std::uint8_t>(byte), page))));
      const MergedEdit edit = MergeWidgetEdit("", DisplayMessage("", page), typed, 1, 1, page);
      ASSERT_EQ(edit.bytes, std::string(1, static_cast<char>(byte))) << byte;
    }
  }
}

TEST(WidgetLines, BlockSeparatorsAreLineBreaks) {
  EXPECT_EQ(WidgetLines(QStringLiteral("a") + QChar::ParagraphSeparator + "b"),
            QStringLiteral("a\nb"));
}

}  // namespace
}  // namespace pemo
