/*
 * Pins the packing of a colour, red lowest: Rgb(96, 96, 96) is 96 + 24576 + 6291456 = 6316128.
 */
#include "ui/colours.h"

#include <gtest/gtest.h>

namespace pemo {
namespace {

TEST(Colours, RedPlusGreenTimes256PlusBlueTimes65536) {
  EXPECT_EQ(Rgb(255, 0, 0), 255);
  EXPECT_EQ(Rgb(0, 0, 255), 16711680);
  EXPECT_EQ(Rgb(0, 0, 192), 12582912);
  EXPECT_EQ(Rgb(96, 96, 96), 6316128);
  EXPECT_EQ(kRed, Rgb(255, 0, 0));
  EXPECT_EQ(kBlue, Rgb(0, 0, 255));
}

}  // namespace
}  // namespace pemo
