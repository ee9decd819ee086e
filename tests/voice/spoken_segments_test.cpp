#include "voice/spoken_segments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/text_layout.h"

namespace pemo {
namespace {

struct Segment {
  std::string text;
  bool voiced = true;
  friend bool operator==(const Segment&, const Segment&) = default;
};

std::vector<Segment> Segments(const std::string& text) {
  std::vector<Segment> segments;
  int number = 0;
  for (const SpokenSegment& segment : SpokenSegments(text)) {
    EXPECT_EQ(segment.number, ++number) << text;
    segments.push_back({text.substr(segment.begin, segment.length), segment.voiced});
  }
  return segments;
}

TEST(SpokenSegments, EveryCodeEndsASegmentEmptyOnesCounted) {
  const struct {
    std::string text;
    std::vector<Segment> segments;
  } cases[] = {
      {"", {{""}}},
      {"Hello Bob.", {{"Hello Bob."}}},
      {"Excuse me Bob.*03", {{"Excuse me Bob."}, {""}}},
      {"*01Hi.", {{""}, {"Hi."}}},
      {"Yeah!*15That's it!*16Any?*03", {{"Yeah!"}, {"That's it!"}, {"Any?"}, {""}}},
      {"*19*18Hello again.*17", {{""}, {""}, {"Hello again."}, {""}}},
      // Before *WT the text is spoken but not shown; before *GD or *GM neither.
      {"Wait*WTGo", {{"Wait"}, {"Go"}}},
      {"Gone*GDAway*GMx", {{"Gone", false}, {"Away", false}, {"x"}}},
      // A code cut short by the end of the text.
      {"Hi*0", {{"Hi"}, {""}}},
      {"Hi*", {{"Hi"}, {""}}},
      {"**01x", {{""}, {"1x"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Segments(c.text), c.segments) << c.text;
}

// The layout shows the same segments the voice speaks: a subtitle and its clip never drift apart.
TEST(SpokenSegments, AgreeWithTheSegmentsTheLayoutShows) {
  for (const std::string text :
       {"", "Excuse me Bob.*03", "*XY00(128,112)*FLWhat?", "a*GDb*WTc*GM", "Hi*0", "***",
        "*01*02*03*04*05*06*07*08*09*10*11*12*13*14*15*16"}) {
    const TextLayout layout = LayOutText(text, LineKind::kSpoken, LayoutTarget{});
    const std::vector<SpokenSegment> spoken = SpokenSegments(text);
    ASSERT_EQ(spoken.size(), layout.segments.size()) << text;
    for (std::size_t i = 0; i < spoken.size(); ++i) {
      EXPECT_EQ(spoken[i].number, layout.segments[i].number) << text;
      EXPECT_EQ(spoken[i].begin, layout.segments[i].begin) << text;
      EXPECT_EQ(spoken[i].length, layout.segments[i].length) << text;
      EXPECT_EQ(spoken[i].voiced, layout.segments[i].shown != SegmentShown::kNeither) << text;
    }
  }
}

}  // namespace
}  // namespace pemo
