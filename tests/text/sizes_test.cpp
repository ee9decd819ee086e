/*
 * Checks the size captions and the arithmetic behind them. A message's text size is its total size
 * less three bytes for each control code. The label update reads its numbers back out of existing
 * captions, so parsing and wording have to fit each other.
 */
#include "text/sizes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pemo {
namespace {

// The two kinds of counter differ only at 1: "1 bytes" against "1 byte". A count of -1 takes the
// plural.
TEST(SizeCaptions, NewFileCountersHaveNoSingularButMessageCountersDo) {
  EXPECT_EQ(BytesCaption(0), "0 bytes");
  EXPECT_EQ(BytesCaption(1), "1 bytes");
  EXPECT_EQ(BytesCaption(12345), "12345 bytes");
  EXPECT_EQ(MessageSizeCaption(0), "0 bytes");
  EXPECT_EQ(MessageSizeCaption(1), "1 byte");
  EXPECT_EQ(MessageSizeCaption(-1), "-1 bytes");
  EXPECT_EQ(MessageSizeCaption(255), "255 bytes");
}

struct TextSizeCase {
  std::int64_t total;
  int codes;
  std::string text_size;
};

// 22 bytes with 4 codes leave 22 - 12 = 10, and the result may go below zero, as 2 - 3 = -1. A
// total of 1 stays "1 byte" even with a code, where the subtraction would give -2.
TEST(TextSizeCaption, SubtractsThreeBytesACode) {
  const std::vector<TextSizeCase> cases = {
      {0, 0, "0 bytes"},  {1, 0, "1 byte"},   {1, 1, "1 byte"},  {4, 1, "1 byte"},
      {2, 1, "-1 bytes"}, {12, 2, "6 bytes"}, {3, 1, "0 bytes"}, {22, 4, "10 bytes"},
  };
  for (const TextSizeCase& c : cases) {
    EXPECT_EQ(TextSizeCaption(c.total, c.codes), c.text_size) << c.total << " / " << c.codes;
  }
}

struct CaptionCase {
  std::string total_caption;
  std::string control_caption;
  std::optional<SideSizeCaptions> result;
};

// "22 bytes" and "4" give 22 - 3 * 4 = 10. The total is worded anew as well, so "1 bytes" comes
// back as "1 byte". An empty code count reads as zero, but an empty total caption gives no result.
TEST(UpdateTextSizeCaptions, WorksOnTheLabelsCaptions) {
  const std::vector<CaptionCase> cases = {
      {"1 byte", "0", SideSizeCaptions{"1 byte", "1 byte"}},
      {"1 byte", "7", SideSizeCaptions{"1 byte", "1 byte"}},
      {"1 bytes", "0", SideSizeCaptions{"1 byte", "1 byte"}},
      {"1 bytes", "1", SideSizeCaptions{"1 byte", "1 byte"}},
      {"0 bytes", "0", SideSizeCaptions{"0 bytes", "0 bytes"}},
      {"2 bytes", "1", SideSizeCaptions{"2 bytes", "-1 bytes"}},
      {"4 bytes", "1", SideSizeCaptions{"4 bytes", "1 byte"}},
      {"22 bytes", "4", SideSizeCaptions{"22 bytes", "10 bytes"}},
      {"5 bytes", "", SideSizeCaptions{"5 bytes", "5 bytes"}},
      // Unreadable captions leave the labels as they are.
      {"", "0", std::nullopt},
      {"bytes", "0", std::nullopt},
      {"x bytes", "0", std::nullopt},
      {"12 bytes", "two", std::nullopt},
      {"12 bytes", "99999999999999999999", std::nullopt},
  };
  for (const CaptionCase& c : cases) {
    const std::optional<SideSizeCaptions> result =
        UpdateTextSizeCaptions(c.total_caption, c.control_caption);
    // Both sides must agree on having a value before either is dereferenced; rows that expect none
    // end at the next line.
    ASSERT_EQ(result.has_value(), c.result.has_value()) << c.total_caption;
    if (!result) continue;
    EXPECT_EQ(result->total_size, c.result->total_size) << c.total_caption;
    EXPECT_EQ(result->text_size, c.result->text_size) << c.total_caption;
  }
}

// No value means the text is not a whole number or is too large to hold, which keeps it apart from
// a real zero.
TEST(NumericValue, ReadsWholeNumbersAndTakesEmptyAsZero) {
  EXPECT_EQ(NumericValue(""), 0);
  EXPECT_EQ(NumericValue("0"), 0);
  EXPECT_EQ(NumericValue("12"), 12);
  EXPECT_EQ(NumericValue("-3"), -3);
  EXPECT_EQ(NumericValue("1a"), std::nullopt);
  EXPECT_EQ(NumericValue(" 1"), std::nullopt);
  EXPECT_EQ(NumericValue("99999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace pemo
