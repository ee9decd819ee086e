/*
 * Checks pixel widths of single bytes, sums over a text, and which byte, if there is one, serves a
 * font as an empty no-break space. Each question names its font, because one byte can be a
 * different glyph in another: 0xA0 is a 7-px letter in the regular font and a 2-px blank in the
 * Hebrew one. The line-break and limit tests count with these widths.
 */
#include "layout/glyph_widths.h"

#include <gtest/gtest.h>

namespace pemo {
namespace {

TEST(GlyphWidths, KnownBytesFromTheMeasuredTable) {
  const struct {
    CodePage font;
    std::uint8_t byte;
    int width;
  } cases[] = {
      {CodePage::kRegular, ' ', 4},   {CodePage::kGreek, ' ', 4},
      {CodePage::kCyrillic, ' ', 4},  {CodePage::kHebrew, ' ', 4},
      {CodePage::kRegular, 0x5E, 8},  {CodePage::kCyrillic, 0x5E, 7},  // one narrower than drawn
      {CodePage::kRegular, 0x9B, 2},                                   // draws nothing
      {CodePage::kGreek, 0x81, 2},    {CodePage::kHebrew, 0xA0, 2},
      {CodePage::kRegular, 'a', 7},   {CodePage::kRegular, 'i', 3},
      {CodePage::kRegular, 'w', 8},   {CodePage::kRegular, '.', 3},
      {CodePage::kRegular, 0xA0, 7},  // the regular font's "á"
      {CodePage::kCyrillic, 0x80, 8}, {CodePage::kHebrew, 0x80, 8},
      {CodePage::kHebrew, 0x9A, 9},   // the default Hebrew font, not the narrower improved one
      {CodePage::kRegular, '\r', 0},  // a control byte has no glyph
  };
  for (const auto& c : cases) {
    // The byte is cast to int for the message, since a std::uint8_t would be streamed as a
    // character.
    EXPECT_EQ(GlyphWidth(c.font, c.byte), c.width)
        << FontName(c.font) << " byte " << static_cast<int>(c.byte);
  }
}

TEST(GlyphWidths, TextWidthSumsEveryByteTrailingSpacesIncluded) {
  EXPECT_EQ(TextWidth(CodePage::kRegular, ""), 0);
  EXPECT_EQ(TextWidth(CodePage::kRegular, "Hi. "), 7 + 3 + 3 + 4);
  EXPECT_EQ(TextWidth(CodePage::kHebrew, "\x80\x9A"), 8 + 9);
}

TEST(GlyphWidths, NoBreakSpaceOnlyWhereTheFontDrawsAnEmptyOne) {
  EXPECT_EQ(NoBreakSpaceByte(CodePage::kRegular), std::nullopt);
  EXPECT_EQ(NoBreakSpaceByte(CodePage::kGreek), std::optional<std::uint8_t>(0xA0));
  EXPECT_EQ(NoBreakSpaceByte(CodePage::kCyrillic), std::nullopt);  // a mark at IBM866's 0xFF
  EXPECT_EQ(NoBreakSpaceByte(CodePage::kHebrew), std::optional<std::uint8_t>(0xA0));
}

}  // namespace
}  // namespace pemo
