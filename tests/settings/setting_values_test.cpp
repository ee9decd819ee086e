/*
 * Checks the conversions between the text of a setting and its value: 16-bit whole numbers,
 * booleans, decimals and 32-bit colour numbers. Text that is not wholly a value, or is out of
 * range, must give nothing instead of a default. What the writers produce has to read back as the
 * same value.
 */
#include "settings/setting_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pemo {
namespace {

// An empty `want` means the text must be refused.
struct WholeCase {
  const char* text;
  std::optional<std::int16_t> want;
};

class Whole16Test : public ::testing::TestWithParam<WholeCase> {};

TEST_P(Whole16Test, TextConvertsToA16BitWholeNumber) {
  EXPECT_EQ(Whole16FromText(GetParam().text), GetParam().want) << '"' << GetParam().text << '"';
}

// Blanks around a number are ignored, and fractions round with halves to even: "1.5" and "2.5"
// both give 2. The range applies to the rounded number, so "32767.5" becomes 32768 and is refused.
// "inf", "nan" and "0x10" are refused too, though strtod would accept them.
INSTANTIATE_TEST_SUITE_P(
    Cases, Whole16Test,
    ::testing::Values(WholeCase{"0", 0}, WholeCase{"1", 1}, WholeCase{"2", 2},
                      WholeCase{"400", 400}, WholeCase{" 12 ", 12}, WholeCase{"+7", 7},
                      WholeCase{"-3", -3}, WholeCase{"1.4", 1}, WholeCase{"1.5", 2},
                      WholeCase{"2.5", 2}, WholeCase{"0.5", 0}, WholeCase{"-2.5", -2},
                      WholeCase{"1e2", 100}, WholeCase{"32767", 32767}, WholeCase{"-32768", -32768},
                      WholeCase{"32767.5", std::nullopt}, WholeCase{"32768", std::nullopt},
                      WholeCase{"", std::nullopt}, WholeCase{"  ", std::nullopt},
                      WholeCase{"abc", std::nullopt}, WholeCase{"12px", std::nullopt},
                      WholeCase{"1,5", std::nullopt}, WholeCase{"inf", std::nullopt},
                      WholeCase{"nan", std::nullopt}, WholeCase{"0x10", std::nullopt},
                      WholeCase{".", std::nullopt}, WholeCase{"1e", std::nullopt},
                      WholeCase{"1e999", std::nullopt}, WholeCase{".5", 0}, WholeCase{"3.", 3}));

struct BooleanCase {
  const char* text;
  std::optional<bool> want;
};

class BooleanTest : public ::testing::TestWithParam<BooleanCase> {};

// Any number other than zero is true, "-1" included. The whole text has to match, so "Truee" is
// refused, not read as "True".
TEST_P(BooleanTest, WordsInAnyCaseAndNumbersAreBooleans) {
  EXPECT_EQ(BooleanFromText(GetParam().text), GetParam().want) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, BooleanTest,
                         ::testing::Values(BooleanCase{"True", true}, BooleanCase{"true", true},
                                           BooleanCase{"TRUE", true}, BooleanCase{"tRuE", true},
                                           BooleanCase{"False", false}, BooleanCase{"FALSE", false},
                                           BooleanCase{" false ", false}, BooleanCase{"0", false},
                                           BooleanCase{"1", true}, BooleanCase{"-1", true},
                                           BooleanCase{"2", true}, BooleanCase{"0.0", false},
                                           BooleanCase{"yes", std::nullopt},
                                           BooleanCase{"", std::nullopt},
                                           BooleanCase{"Truee", std::nullopt}));

TEST(SettingValues, WrittenBooleansReadBack) {
  for (const bool value : {false, true}) {
    EXPECT_EQ(BooleanFromText(BooleanText(value)), value);
  }
  EXPECT_EQ(BooleanText(true), "True");
  EXPECT_EQ(BooleanText(false), "False");
}

// Default stream formatting would turn 1000000 into "1e+06"; these values must keep their digits.
TEST(SettingValues, NumbersAreWrittenAsPlainDecimalsThatReadBack) {
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(255), "255");
  EXPECT_EQ(NumberText(16711680), "16711680");
  EXPECT_EQ(NumberText(1000000), "1000000");
  EXPECT_EQ(NumberText(-12.5), "-12.5");
  // The comparison is exact, so the text needs enough digits to restore the same double, for 0.1
  // and for very small and large values alike.
  for (const double value : {0.1, 1e20, -3.25, 16777215.0, 1e-300}) {
    EXPECT_EQ(NumberFromText(NumberText(value)), value) << NumberText(value);
  }
}

// Halves round to even here as well. The largest 32-bit value is 2147483647, so 2147483648 no
// longer fits.
TEST(SettingValues, ColourNumbersBecomeWholeColoursWhenTheyFit) {
  EXPECT_EQ(Whole32FromNumber(255), 255);
  EXPECT_EQ(Whole32FromNumber(2.5), 2);
  EXPECT_EQ(Whole32FromNumber(3.5), 4);
  // Written as a subtraction because 2147483648 does not fit in an int, so negating that literal
  // would give a wider type.
  EXPECT_EQ(Whole32FromNumber(-2147483648.0), -2147483647 - 1);
  EXPECT_EQ(Whole32FromNumber(2147483648.0), std::nullopt);
  EXPECT_EQ(Whole32FromNumber(1e20), std::nullopt);
}

}  // namespace
}  // namespace pemo
