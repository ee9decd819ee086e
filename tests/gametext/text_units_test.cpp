#include "gametext/text_units.h"

#include <gtest/gtest.h>

#include <string>

namespace pemo::gametext_internal {
namespace {

using namespace std::string_literals;

// The search goes eight bytes at a time: breaks on either side of a word's edge, bytes just
// beside CR and LF, bytes with the high bit set and a search from inside the text all find the
// first break, or none.
TEST(FindLineBreak, FindsTheFirstCrOrLfFromWhereItStarts) {
  const struct {
    std::string bytes;
    std::size_t from;
    std::size_t found;
  } cases[] = {
      {"", 0, 0},
      {"no break here", 0, 13},
      {"\r", 0, 0},
      {"\n", 0, 0},
      {"1234567\r", 0, 7},
      {"12345678\n", 0, 8},
      {"123456789012345\r\n", 0, 15},
      {"1234567890123456\n", 0, 16},
      {"ab\r\ncd\nef", 3, 3},
      {"ab\r\ncd\nef", 4, 6},
      {"ab\r\ncd\nef", 7, 9},
      {"ab\ncd", 5, 5},
      // Bytes below 14 that are no break (tab, vertical tab, form feed, 1), and zeros.
      {"\t\v\f\x01\x0b\x0c\x09...\x0e\x0f words\r"s, 0, 18},
      {"\0\0\0\0\0\0\0\0\0\0\n"s, 0, 10},
      // Bytes from 128 on, which a subtraction alone would take for small ones.
      {"\x80\x8d\x8a\xff\xfe\x8d\x8a\x80\x8d\x8a\r", 0, 10},
      {"Gr\xfc\xdf Gott, \xe9t\xe9\n", 0, 14},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindLineBreak(c.bytes, c.from), c.found) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace pemo::gametext_internal
