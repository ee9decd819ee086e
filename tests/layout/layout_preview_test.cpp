#include "layout/layout_preview.h"

#include <gtest/gtest.h>

#include "layout/glyph_widths.h"
#include "layout_texts.h"

namespace pemo {
namespace {

using layout_texts::kEnglish;
using layout_texts::kFrench;
using layout_texts::kHebrew;
using layout_texts::Option;
using layout_texts::Repeat;
using layout_texts::Subtitle;

std::vector<std::string> Captions(const LayoutPreview& preview) {
  std::vector<std::string> captions;
  for (const PreviewBlock& block : preview.blocks) captions.push_back(block.caption);
  return captions;
}

std::vector<PreviewLineFate> Fates(const PreviewBlock& block) {
  std::vector<PreviewLineFate> fates;
  for (const PreviewLine& line : block.lines) fates.push_back(line.fate);
  return fates;
}

std::u32string Letters(const PreviewLine& line) {
  std::u32string letters;
  for (const PreviewGlyph& glyph : line.glyphs) letters += glyph.letter;
  return letters;
}

TEST(LayoutPreview, ShowsEachSegmentsLinesAndTheOptionAgainstTheirLimits) {
  const LayoutPreview preview =
      PreviewLayout(Option(5) + "*01*02Go*WT" + Subtitle(2), LineKind::kOption, kFrench);
  EXPECT_EQ(preview.heading, "Letter F (French), regular font");
  // The empty segment between two codes is left out; the others keep their numbers.
  EXPECT_EQ(Captions(preview), (std::vector<std::string>{
                                   "Segment 1: 5 of 8 lines",
                                   "Segment 3: spoken, not shown (before *WT)",
                                   "Segment 4: 2 of 8 lines",
                                   "Option: 5 lines, the panel shows 4",
                               }));
  ASSERT_EQ(preview.blocks.size(), 4u);
  const PreviewBlock& first = preview.blocks[2];
  EXPECT_EQ(first.kind, PreviewBlockKind::kSubtitle);
  EXPECT_EQ(first.segment, 4);
  EXPECT_FALSE(first.fault);
  ASSERT_EQ(first.lines.size(), 2u);
  // "aaaa... " 20 letters of 7 px and the space; the second line with the added full stop,
  // each centred on the 320-px screen.
  EXPECT_EQ(first.lines[0].width, 144);
  EXPECT_EQ(first.lines[0].x, 88);
  EXPECT_EQ(Letters(first.lines[1]), std::u32string(20, U'a') + U".");
  EXPECT_EQ(first.lines[1].glyphs.back().width, GlyphWidth(CodePage::kRegular, '.'));
  EXPECT_TRUE(preview.blocks[1].lines.empty());
  EXPECT_EQ(preview.blocks[0].lines.size(), 5u);
  const PreviewBlock& option = preview.blocks[3];
  EXPECT_TRUE(option.fault);
  EXPECT_EQ(option.line_limit, 4);
  EXPECT_EQ(option.lines[1].x, kOptionLaterLineX);
  EXPECT_EQ(Fates(option),
            (std::vector<PreviewLineFate>{PreviewLineFate::kShown, PreviewLineFate::kShown,
                                          PreviewLineFate::kShown, PreviewLineFate::kShown,
                                          PreviewLineFate::kOverflows}));
}

TEST(LayoutPreview, MarksWhatTheGameWouldCut) {
  using F = PreviewLineFate;
  // Nine lines: the ninth is past what the game keeps.
  const LayoutPreview nine = PreviewLayout(Subtitle(9), LineKind::kSpoken, kFrench);
  ASSERT_EQ(nine.blocks.size(), 1u);
  EXPECT_EQ(nine.blocks[0].caption, "Segment 1: 9 lines, the game keeps 8");
  EXPECT_TRUE(nine.blocks[0].fault);
  EXPECT_EQ(Fates(nine.blocks[0]).back(), F::kOverflows);
  EXPECT_EQ(Fates(nine.blocks[0])[7], F::kShown);

  // A line of 317 px is not drawn at all.
  const LayoutPreview wide = PreviewLayout(Repeat('a', 44) + "1,", LineKind::kSpoken, kFrench);
  EXPECT_EQ(wide.blocks[0].caption,
            "Segment 1: 1 of 8 lines, 1 too wide to be drawn (316 px at most)");
  EXPECT_EQ(Fates(wide.blocks[0]), std::vector<F>{F::kNotDrawn});
  EXPECT_EQ(wide.blocks[0].lines[0].shown_width, 0);

  // With E an option runs off the screen: the game draws it up to the edge.
  const LayoutPreview cut = PreviewLayout(Option(2), LineKind::kOption, kEnglish);
  const PreviewBlock& option = cut.blocks.back();
  EXPECT_EQ(option.caption, "Option: 1 line of 410 px, cut at 320 (the letter E never wraps)");
  EXPECT_TRUE(option.warning);
  EXPECT_FALSE(option.fault);
  EXPECT_EQ(Fates(option), std::vector<F>{F::kCutAtEdge});
  EXPECT_EQ(option.lines[0].shown_width, kScreenWidth - kOptionFirstLineX);

  // A mark the break moved to the start of a line.
  const LayoutPreview mark = PreviewLayout(Repeat('a', 20) + " ?", LineKind::kSpoken, kFrench);
  EXPECT_TRUE(mark.blocks[0].warning);
  EXPECT_TRUE(mark.blocks[0].lines[1].starts_with_mark);
  EXPECT_FALSE(mark.blocks[0].lines[0].starts_with_mark);
}

TEST(LayoutPreview, HebrewLinesAreBrokenFromTheEndAndDrawnLeftToRight) {
  // alef ... the text in visual order: a short word at the front makes a line of its own only
  // when the engine breaks from the end.
  const std::string text = "\x81 " + Subtitle(8, '\x80');
  const LayoutPreview hebrew = PreviewLayout(text, LineKind::kSpoken, kHebrew);
  EXPECT_EQ(hebrew.heading, "Letter H (Hebrew), Hebrew font");
  ASSERT_EQ(hebrew.blocks[0].lines.size(), 9u);
  // The top line is the text's end, the space the break kept at its left; the bottom one is the
  // short word at the text's front.
  EXPECT_EQ(Letters(hebrew.blocks[0].lines.back()), U"\u05D1");
  EXPECT_EQ(Letters(hebrew.blocks[0].lines.front()), U" " + std::u32string(20, U'\u05D0'));
  EXPECT_EQ(PreviewLayout(text, LineKind::kSpoken, kFrench).blocks[0].lines.size(), 8u);
}

TEST(LayoutPreview, ALineTheGameNeverShowsHasNoBlocks) {
  const LayoutPreview never = PreviewLayout("Hello", std::nullopt, kFrench);
  EXPECT_EQ(never.heading, "The game never shows this message");
  EXPECT_TRUE(never.blocks.empty());
  EXPECT_TRUE(PreviewLayout("", LineKind::kOption, kFrench).blocks.empty());
}

}  // namespace
}  // namespace pemo
