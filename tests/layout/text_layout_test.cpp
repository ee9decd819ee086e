/*
 * Checks how LayOutText turns a text into lines. Codes split the text into numbered segments; a
 * shown one gets subtitle lines broken by character count, while the option, the text before the
 * first code, is wrapped by pixel width. The language sets from which end breaks are counted and
 * whether an option wraps at all, and the font gives the widths. A line holds offsets into the
 * text, so the helpers must hand DrawnText the same text that was laid out.
 */
#include "layout/text_layout.h"

#include <gtest/gtest.h>

#include "layout_texts.h"

namespace pemo {
namespace {

using layout_texts::kEnglish;
using layout_texts::kFrench;
using layout_texts::kHebrew;
using layout_texts::Option;
using layout_texts::Repeat;
using layout_texts::Subtitle;

std::vector<std::string> DrawnLines(std::string_view text, const std::vector<LayoutLine>& lines) {
  std::vector<std::string> drawn;
  // DrawnText includes the full stop the game adds, so expected subtitle lines can end in '.'
  // where the input does not.
  for (const LayoutLine& line : lines) drawn.push_back(DrawnText(text, line));
  return drawn;
}

std::vector<std::string> Subtitles(std::string_view text, const LayoutTarget& target = kFrench) {
  const TextLayout layout = LayOutText(text, LineKind::kSpoken, target);
  // Only the last segment is looked at, so this suits texts without codes, which are a single
  // segment.
  return DrawnLines(text, layout.segments.back().lines);
}

std::vector<std::string> OptionLines(std::string_view text, const LayoutTarget& target = kFrench) {
  const TextLayout layout = LayOutText(text, LineKind::kOption, target);
  // Relies on LineKind::kOption above: a spoken text leaves option empty, and reading through it
  // would be undefined.
  return DrawnLines(text, layout.option->lines);
}

TEST(TextLayout, SegmentsSplitAtEveryCodeEmptyOnesCounted) {
  // Three codes of 3 bytes make four segments: "Hello" begins at 3, the empty one at 8 + 3 = 11
  // and "there" at 14.
  const std::string text = "*01Hello*02*03there";
  const TextLayout layout = LayOutText(text, LineKind::kSpoken, kFrench);
  ASSERT_EQ(layout.segments.size(), 4u);
  const struct {
    std::size_t begin;
    std::size_t length;
    std::vector<std::string> lines;
  } expected[] = {{0, 0, {}}, {3, 5, {"Hello."}}, {11, 0, {}}, {14, 5, {"there."}}};
  for (std::size_t i = 0; i < layout.segments.size(); ++i) {
    const SegmentLayout& segment = layout.segments[i];
    EXPECT_EQ(segment.number, static_cast<int>(i) + 1);
    EXPECT_EQ(segment.begin, expected[i].begin) << i;
    EXPECT_EQ(segment.length, expected[i].length) << i;
    EXPECT_EQ(DrawnLines(text, segment.lines), expected[i].lines) << i;
  }
  EXPECT_FALSE(layout.option.has_value());
  // A code cut short still ends a segment; nothing is read past the text.
  EXPECT_EQ(LayOutText("ab*0", LineKind::kSpoken, kFrench).segments.size(), 2u);
  EXPECT_EQ(LayOutText("", LineKind::kSpoken, kFrench).segments.size(), 1u);
}

TEST(TextLayout, TheCodeAfterASegmentDecidesWhetherItIsShown) {
  // The code that ends a segment rules it, not the one before: *WT hides "Wait", while "Look"
  // after *GM is shown because *01 ends it. The final code leaves an empty fifth segment.
  const std::string text = "Wait*WTgrab*GDtake*GMLook*01";
  const TextLayout layout = LayOutText(text, LineKind::kSpoken, kFrench);
  ASSERT_EQ(layout.segments.size(), 5u);
  EXPECT_EQ(layout.segments[0].shown, SegmentShown::kVoiceOnly);
  EXPECT_EQ(layout.segments[1].shown, SegmentShown::kNeither);
  EXPECT_EQ(layout.segments[2].shown, SegmentShown::kNeither);
  EXPECT_EQ(layout.segments[3].shown, SegmentShown::kShown);
  for (int i : {0, 1, 2}) EXPECT_TRUE(layout.segments[static_cast<std::size_t>(i)].lines.empty());
  EXPECT_EQ(DrawnLines(text, layout.segments[3].lines), std::vector<std::string>{"Look."});
}

TEST(TextLayout, FullStopAddedAfterALastByteFromAToDelete) {
  // 'A' is 0x41 and delete 0x7F, so '@' (0x40), digits, spaces and '!' fall below the range and
  // 0x82 above it.
  const struct {
    std::string segment;
    bool full_stop;
  } cases
      [] =
          {
              {"Hello", true},    {"A", true},       {"Joe~", true},  {"Joe\x7F", true},
              {"Joe@", false},    {"Hello!", false}, {"Hi 1", false}, {"Hi.", false},
              {"caf\x82", false},  // an accented letter, like every Greek, Russian or Hebrew one
              {"Hi ", false},     {"", false},
          };
  for (const auto& c : cases) {
    const TextLayout layout = LayOutText(c.segment, LineKind::kSpoken, kFrench);
    EXPECT_EQ(layout.segments[0].full_stop, c.full_stop) << c.segment;
    // An empty segment has no lines, and back() on an empty vector is undefined.
    if (!c.segment.empty()) {
      EXPECT_EQ(layout.segments[0].lines.back().full_stop, c.full_stop);
    }
  }
}

TEST(TextLayout, SubtitleLineEndsAtTheFirstSpaceFromItsTwentyFirstCharacter) {
  const std::string twenty = Repeat('a', 20);
  // The space that ends a line stays on it: after 20 letters it is the 21st character and breaks,
  // after 19 it is the 20th and does not. The spaces of "Hi there " come too early, so that line
  // runs to the 30th character.
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {twenty + " b", {twenty + " ", "b."}},  // the space is the 21st character
      {Repeat('a', 19) + " b", {Repeat('a', 19) + " b."}},
      {Repeat('a', 60), {Repeat('a', 60) + "."}},  // no space, no break, however wide
      {"Hi there " + twenty + " end", {"Hi there " + twenty + " ", "end."}},
      {twenty + "  b", {twenty + " ", " b."}},
      {twenty + " ", {twenty + " "}},  // nothing left for a line after the space
  };
  for (const auto& c : cases) EXPECT_EQ(Subtitles(c.text), c.lines) << c.text;
  // The longest text the game holds is one segment of 13 lines.
  const std::string longest = (Subtitle(12) + " " + Repeat('a', 255)).substr(0, 255);
  EXPECT_EQ(Subtitles(longest).size(), 13u);
}

TEST(TextLayout, LineWidthsCountTheTrailingSpaceAndTheAddedFullStop) {
  const std::string text = Repeat('a', 20) + " bi";
  const TextLayout layout = LayOutText(text, LineKind::kSpoken, kFrench);
  const std::vector<LayoutLine>& lines = layout.segments[0].lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].width, 20 * 7 + 4);
  EXPECT_EQ(lines[1].width, 7 + 3 + 3);
  EXPECT_EQ(lines[1].begin, 21u);
  // The length leaves out the added full stop, which the width above counts.
  EXPECT_EQ(lines[1].length, 2u);
}

TEST(TextLayout, HebrewBreaksFromTheEndOfItsVisualOrderText) {
  // Alef (0x80) and bet (0x81): Hebrew letters get no full stop.
  const std::string alefs = Repeat('\x80', 20);
  const struct {
    std::string text;
    std::vector<std::string> from_the_front;
    std::vector<std::string> from_the_end;  // top line first: the end of the text
  } cases[] = {
      {alefs + " \x81", {alefs + " ", "\x81"}, {alefs + " \x81"}},
      {"\x81 " + alefs, {"\x81 " + alefs}, {" " + alefs, "\x81"}},
  };
  for (const auto& c : cases) {
    // The Hebrew font paired with French shows that the direction comes from the language, not
    // from the font.
    EXPECT_EQ(Subtitles(c.text, {CodePage::kHebrew, GameLanguage::kFrench}), c.from_the_front);
    EXPECT_EQ(Subtitles(c.text, kHebrew), c.from_the_end);
  }
}

TEST(TextLayout, TheAddedFullStopCountsForTheBreaksFromTheEnd) {
  // From the end the full stop is the first character counted, so the space becomes the 21st.
  EXPECT_EQ(Subtitles("b " + Repeat('a', 19), kHebrew),
            (std::vector<std::string>{" " + Repeat('a', 19) + ".", "b"}));
  // A last byte '1' gets no full stop, so the space is only the 20th character and the text stays
  // whole.
  EXPECT_EQ(Subtitles("b " + Repeat('a', 18) + "1", kHebrew).size(), 1u);
}

TEST(TextLayout, OptionIsTheTextBeforeTheFirstCode) {
  const TextLayout layout = LayOutText("Hello there*01Bye", LineKind::kOption, kFrench);
  ASSERT_TRUE(layout.option.has_value());
  EXPECT_EQ(layout.option->length, 11u);
  EXPECT_EQ(OptionLines("Hello there*01Bye"), std::vector<std::string>{"Hello there"});
  // A code at the very front gives an option without lines, not a missing option.
  EXPECT_TRUE(LayOutText("*01Hello", LineKind::kOption, kFrench).option->lines.empty());
}

TEST(TextLayout, OptionWrapsAtSpacesWithinTheFirstAndLaterLineWidths) {
  // "a" 7 px, "w" 8, "i" 3, the space 4: a first line of up to 302 px, later ones of up to 278.
  const std::string first = Repeat('a', 41) + " wi";  // 302 px
  const std::string later = Repeat('b', 38) + " w";   // 278 px
  // The space at a break counts for neither line, or first (302 px) and later (278 px) could not
  // follow each other on two lines. The 284-px row tells the limits apart: it fits a first line
  // but would be too wide for a later one.
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {first, {first}},
      {first + "i", {Repeat('a', 41), "wii"}},               // the space at the break is dropped
      {Repeat('a', 42) + " 1", {Repeat('a', 42), "1"}},      // 303 px
      {Repeat('a', 38) + " bb", {Repeat('a', 38) + " bb"}},  // 284 px: one line
      {first + " " + later, {first, later}},
      {first + " " + later + "i", {first, Repeat('b', 38), "wi"}},
      {first + " " + Repeat('b', 37) + " ww", {first, Repeat('b', 37), "ww"}},  // 279 px
      {first + " " + later + " c", {first, later, "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(OptionLines(c.text), c.lines) << c.text;

  const std::string text = first + " " + later;
  const TextLayout layout = LayOutText(text, LineKind::kOption, kFrench);
  EXPECT_TRUE(layout.option->wraps);
  ASSERT_EQ(layout.option->lines.size(), 2u);
  EXPECT_EQ(layout.option->lines[0].width, 302);
  EXPECT_EQ(layout.option->lines[1].width, 278);
  EXPECT_EQ(layout.option->lines[0].x, 1);
  EXPECT_EQ(layout.option->lines[1].x, 24);
  EXPECT_EQ(OptionLines(Option(4)).size(), 4u);
}

TEST(TextLayout, AFirstWordWiderThanTheFirstLineLeavesItEmpty) {
  const std::string wide = Repeat('a', 44);
  // At 44 * 7 = 308 px the word passes both the 302-px and the 278-px limit; it moves down once
  // and then stays whole, since breaks come at spaces only.
  EXPECT_EQ(OptionLines(wide + " b"), (std::vector<std::string>{"", wide, "b"}));
}

TEST(TextLayout, EnglishOptionIsOneLineHoweverWide) {
  const std::string text = Option(6) + "*01" + Subtitle(2);
  const TextLayout layout = LayOutText(text, LineKind::kOption, kEnglish);
  EXPECT_FALSE(layout.option->wraps);
  ASSERT_EQ(layout.option->lines.size(), 1u);
  // Six words and five spaces make 1238 px; the text after *01 is no part of the option.
  EXPECT_EQ(layout.option->lines[0].width, 6 * 203 + 5 * 4);
  EXPECT_EQ(layout.option->width, 6 * 203 + 5 * 4);
  EXPECT_EQ(layout.option->lines[0].length, Option(6).size());
}

TEST(TextLayout, HebrewOptionWrapsFromTheEnd) {
  // Words of 288, 24 and 264 px: from the front 288 | 24 | 264, from the end 264 24 | 288.
  const std::string a = Repeat('\x80', 36);
  const std::string b = Repeat('\x80', 3);
  const std::string c = Repeat('\x80', 33);
  // From the end the first line takes 264 + 4 + 24 = 292 px of 302. From the front 288 + 4 + 24 =
  // 316 is too wide for the first line, and 24 + 4 + 264 = 292 for the second, which holds 278.
  const std::string text = a + " " + b + " " + c;
  EXPECT_EQ(OptionLines(text, {CodePage::kHebrew, GameLanguage::kFrench}),
            (std::vector<std::string>{a, b, c}));
  EXPECT_EQ(OptionLines(text, kHebrew), (std::vector<std::string>{b + " " + c, a}));
}

TEST(TextLayout, OnlyTheProtagonistsLinesAreOptions) {
  // This goes by the block alone; MessageLineKind also weighs a record's place, so there some
  // protagonist rows are spoken or never shown.
  EXPECT_EQ(LineKindOf(TextBlock::kProtagonist), LineKind::kOption);
  EXPECT_EQ(LineKindOf(TextBlock::kOther), LineKind::kSpoken);
  EXPECT_EQ(LineKindOf(TextBlock::kFurther), LineKind::kSpoken);
  EXPECT_EQ(LineKindOf(TextBlock::kCutscene), std::nullopt);
}

}  // namespace
}  // namespace pemo
