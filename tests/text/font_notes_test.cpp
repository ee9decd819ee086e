// What the translator is told about bytes a font draws nothing for and characters not typed in.
#include "text/font_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pemo {
namespace {

// Positions count from one. In the sample the bytes 0x9B, 0x84 and 0x7F stand at 2, 5 and 6, and
// CR and LF at 3 and 4 are passed over.
TEST(UndrawnBytes, FindsEveryByteTheFontDrawsNothingForButNotControls) {
  const std::vector<UndrawnByte> found = UndrawnBytes("a\x9B\r\n\x84\x7F", CodePage::kRegular);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].position, 2u);
  EXPECT_EQ(found[0].byte, 0x9B);
  EXPECT_EQ(found[1].position, 5u);
  EXPECT_EQ(found[2].byte, 0x7F);
  // The same byte is a letter of another font.
  EXPECT_TRUE(UndrawnBytes("\x9B\x84", CodePage::kCyrillic).empty());
  EXPECT_EQ(UndrawnBytes("\xF4", CodePage::kCyrillic).size(), 1u);
}

TEST(UndrawnBytes, TheWarningNamesEachByteAndWhere) {
  EXPECT_EQ(UndrawnBytesWarning("abc", CodePage::kRegular), "");
  EXPECT_EQ(UndrawnBytesWarning("a\x9B", CodePage::kRegular),
            "the regular font draws nothing for byte 0x9B at 2");
  // The drawn "x" still takes position 3, so the last byte is at 4. Several bytes change "byte" to
  // "bytes" and put "and" before the last.
  EXPECT_EQ(UndrawnBytesWarning("\x85\x93x\x94", CodePage::kGreek),
            "the Greek font draws nothing for bytes 0x85 at 1, 0x93 at 2 and 0x94 at 4");
}

TEST(DescribeCharacter, ShowsTheCharacterItsCodeAndItsName) {
  EXPECT_EQ(DescribeCharacter(U'\u0416'),
            "\u201C\u0416\u201D (U+0416 CYRILLIC CAPITAL LETTER ZHE)");
  // The no-break space has nothing to see between quotation marks, so only the code and name are
  // given.
  EXPECT_EQ(DescribeCharacter(U'\u00A0'), "(U+00A0 NO-BREAK SPACE)");
  EXPECT_EQ(DescribeCharacter(U'\U0001F600'), "\u201C\U0001F600\u201D (U+1F600 GRINNING FACE)");
}

// A repeated character is named once, and the wording follows the distinct ones: two copies of one
// letter still give "was" and "it".
TEST(NotTypedNote, NamesEachCharacterOnceAndTheFont) {
  EXPECT_EQ(NotTypedNote(U"", CodePage::kGreek), "");
  EXPECT_EQ(NotTypedNote(U"\u0436\u0436", CodePage::kGreek),
            "\u201C\u0436\u201D (U+0436 CYRILLIC SMALL LETTER ZHE) was not typed in: the game's "
            "Greek font cannot draw it.");
  // Seven distinct characters end in "and 2 more", so five are named. Only that ending is checked.
  const std::string many =
      NotTypedNote(U"\u0430\u0431\u0432\u0433\u0434\u0435\u0436", CodePage::kRegular);
  EXPECT_NE(many.find("and 2 more were not typed in: the game's regular font cannot draw them."),
            std::string::npos)
      << many;
}

}  // namespace
}  // namespace pemo
