/*
 * Pins down the message font's defaults and the small conversions around it: face name length,
 * style word, script name and point size. Most checks are tables of parameters, with cases placed
 * on both sides of each limit. The functions under test are called with plain values, so the cases
 * do not depend on order.
 */
#include "settings/message_font.h"

#include <gtest/gtest.h>

#include <string>

namespace pemo {
namespace {

// A default-constructed font is complete in itself. Weight 400 is "Regular" and script 0 is
// "Western" in the tables below.
TEST(MessageFont, DefaultsAreArialTwelveRegularWesternBlack) {
  const MessageFont font;
  EXPECT_EQ(font.face, "Arial");
  EXPECT_EQ(font.size, 12);
  EXPECT_EQ(font.weight, 400);
  EXPECT_FALSE(font.italic);
  EXPECT_FALSE(font.underline);
  EXPECT_FALSE(font.strikeout);
  EXPECT_EQ(font.script, 0);
  EXPECT_EQ(font.color, 0);
}

// The limit counts bytes: a name of 40 is cut to its first 31, a shorter one comes back unchanged.
TEST(MessageFont, FaceNamesAreCutToThirtyOneBytes) {
  EXPECT_EQ(FaceNameForFont("Arial"), "Arial");
  const std::string long_name(40, 'x');
  EXPECT_EQ(FaceNameForFont(long_name), std::string(31, 'x'));
}

struct StyleCase {
  int weight;
  bool italic;
  const char* style;
};

class StyleNameTest : public ::testing::TestWithParam<StyleCase> {};

// Bold starts at weight 600, so 599 is "Regular" and 600 "Bold". Italic is independent of the
// weight: it stands alone below the limit and follows "Bold" from there on. IsBoldWeight must use
// the same limit as the style word.
TEST_P(StyleNameTest, WeightAndItalicGiveTheStyleWord) {
  EXPECT_EQ(StyleName(GetParam().weight, GetParam().italic), GetParam().style);
  EXPECT_EQ(IsBoldWeight(GetParam().weight), GetParam().weight >= 600);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StyleNameTest,
    ::testing::Values(StyleCase{400, false, "Regular"}, StyleCase{500, false, "Regular"},
                      StyleCase{500, true, "Italic"}, StyleCase{599, false, "Regular"},
                      StyleCase{599, true, "Italic"}, StyleCase{600, false, "Bold"},
                      StyleCase{600, true, "Bold Italic"}, StyleCase{700, false, "Bold"},
                      StyleCase{900, true, "Bold Italic"}, StyleCase{100, false, "Regular"}));

struct ScriptCase {
  int number;
  const char* name;
};

class ScriptNameTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptNameTest, NumberGivesItsDisplayName) {
  EXPECT_EQ(ScriptName(GetParam().number), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptNameTest,
    ::testing::Values(ScriptCase{0, "Western"}, ScriptCase{1, "Other"}, ScriptCase{2, "Symbol"},
                      ScriptCase{77, "Mac"}, ScriptCase{128, "Japanese"}, ScriptCase{129, "Hangul"},
                      ScriptCase{130, "Hangul (Johab)"}, ScriptCase{134, "Chinese_GB2312"},
                      ScriptCase{136, "Chinese_Big5"}, ScriptCase{161, "Greek"},
                      ScriptCase{162, "Turkish"}, ScriptCase{163, "Vietnamese"},
                      ScriptCase{177, "Hebrew"}, ScriptCase{178, "Arabic"},
                      ScriptCase{186, "Baltic"}, ScriptCase{204, "Cyrillic"},
                      ScriptCase{222, "Thai"}, ScriptCase{238, "Central European"},
                      ScriptCase{255, "OEM/DOS"}));

// A number without a name is shown as its decimal digits. That holds for gaps inside the table,
// such as 85 between 77 and 128, as well as for negative and large numbers.
INSTANTIATE_TEST_SUITE_P(OutsideTheTable, ScriptNameTest,
                         ::testing::Values(ScriptCase{85, "85"}, ScriptCase{3, "3"},
                                           ScriptCase{256, "256"}, ScriptCase{-1, "-1"},
                                           ScriptCase{32767, "32767"}));

struct RoundCase {
  int tenths;
  int points;
};

class RoundDialogPointSizeTest : public ::testing::TestWithParam<RoundCase> {};

// Halves go to the even whole number: 10.5 gives 10 and 11.5 gives 12, while 11.4 and 11.6 go to
// the nearest.
TEST_P(RoundDialogPointSizeTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundDialogPointSize(GetParam().tenths), GetParam().points) << GetParam().tenths;
  // Dividing by 10.0 makes a double and so picks the overload that takes points instead of tenths.
  // The halves are exact in binary, 105 / 10.0 being exactly 10.5, so both overloads meet the same
  // ties.
  EXPECT_EQ(RoundDialogPointSize(GetParam().tenths / 10.0), GetParam().points) << GetParam().tenths;
}

// Negative sizes follow the same rule: -1.5 and -2.5 both give -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundDialogPointSizeTest,
    ::testing::Values(RoundCase{105, 10}, RoundCase{115, 12}, RoundCase{125, 12}, RoundCase{95, 10},
                      RoundCase{85, 8}, RoundCase{120, 12}, RoundCase{114, 11}, RoundCase{116, 12},
                      RoundCase{240, 24}, RoundCase{80, 8}, RoundCase{5, 0}, RoundCase{15, 2},
                      RoundCase{-15, -2}, RoundCase{-25, -2}, RoundCase{-14, -1}, RoundCase{0, 0}));

}  // namespace
}  // namespace pemo
