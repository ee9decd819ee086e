// A Hebrew line in drawing order read back in reading order, with the place each character of it
// is drawn at: what marks a word of a stored message.
#include <gtest/gtest.h>

#include <string>

#include "text/visual_order.h"

namespace pemo {
namespace {

TEST(VisualOrderPlaces, EachCharacterKnowsWhereItIsDrawn) {
  const std::u32string lines[] = {
      U"\u05E9\u05DC\u05D5\u05DD 123 \u05DE\u05D4?",
      U"\u05D0\u05DE\u05E8 (Joe) \u05D1\u05E9\u05E7\u05D8",
      U"abc",
      U"",
  };
  for (const std::u32string& logical : lines) {
    const std::u32string visual = LogicalToVisual(logical);
    const ReorderedLine line = VisualToLogicalWithPlaces(visual);
    EXPECT_EQ(line.text, VisualToLogical(visual));
    ASSERT_EQ(line.places.size(), line.text.size());
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      ASSERT_LT(line.places[i], visual.size());
      const char32_t drawn = visual[line.places[i]];
      // Brackets are drawn turned round.
      const bool mirrored =
          (drawn == U'(' && line.text[i] == U')') || (drawn == U')' && line.text[i] == U'(');
      EXPECT_TRUE(drawn == line.text[i] || mirrored) << i;
    }
  }
}

TEST(VisualOrderPlaces, AHebrewWordIsDrawnBackwards) {
  // Drawn: "?" then the word מה reversed; read: מה first.
  const ReorderedLine line = VisualToLogicalWithPlaces(U"?\u05D4\u05DE");
  EXPECT_EQ(line.text, U"\u05DE\u05D4?");
  EXPECT_EQ(line.places, (std::vector<std::size_t>{2, 1, 0}));
}

}  // namespace
}  // namespace pemo
