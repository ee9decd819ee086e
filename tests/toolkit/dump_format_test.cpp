/*
 * Checks the plain text form in which dumps write strings, numbers and booleans, and the mapping
 * from a typed byte to a key and shift state. Escaping is tested in both directions on the same
 * cases, then over all 256 byte values. The key strokes get a table of single bytes and a loop
 * that rules out the command keys.
 */
#include "ui/toolkit/dump_format.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/toolkit/keys.h"

namespace pemo {
namespace {

struct EscapeCase {
  const char* name;
  std::string bytes;
  std::string escaped;
};

class DumpEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(DumpEscapeTest, EscapesAndReadsBack) {
  EXPECT_EQ(EscapeDumpValue(GetParam().bytes), GetParam().escaped);
  EXPECT_EQ(UnescapeDumpValue(GetParam().escaped), GetParam().bytes);
}

// Line breaks, tabs and backslashes have short escapes; the other control bytes and the high bytes
// become \x with two upper-case hex digits. ControlBytes passes its length of 3 because a literal
// starting with a zero byte would otherwise make an empty string.
INSTANTIATE_TEST_SUITE_P(Cases, DumpEscapeTest,
                         ::testing::Values(EscapeCase{"Plain", "Roz Oroz", "Roz Oroz"},
                                           EscapeCase{"LineBreak", "a\r\nb", "a\\r\\nb"},
                                           EscapeCase{"Backslash", "C:\\DOG\\", "C:\\\\DOG\\\\"},
                                           EscapeCase{"Tab", "\t", "\\t"},
                                           EscapeCase{"HighBytes", "\xE9\xFF", "\\xE9\\xFF"},
                                           EscapeCase{"ControlBytes", std::string("\0\x01\x7F", 3),
                                                      "\\x00\\x01\\x7F"},
                                           EscapeCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DumpEscape, MalformedEscapesAreRefused) {
  // These are a lone backslash, an unknown letter, and \x followed by no digit, one digit, two
  // wrong ones and one wrong one. The nullopt result keeps a refusal apart from a value that
  // decodes to an empty string.
  for (const char* bad : {"\\", "a\\q", "\\x", "\\x4", "\\xZZ", "\\x4G"}) {
    EXPECT_EQ(UnescapeDumpValue(bad), std::nullopt) << bad;
  }
}

TEST(DumpEscape, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(UnescapeDumpValue(EscapeDumpValue(all)), all);
}

TEST(DumpNumber, WritesTheShortestPlainDecimal) {
  EXPECT_EQ(DumpNumber(12), "12");
  EXPECT_EQ(DumpNumber(8.25), "8.25");
  // A large number must not switch to an exponent such as 1e+06, and negative zero on the next
  // line loses its sign.
  EXPECT_EQ(DumpNumber(1000000), "1000000");
  EXPECT_EQ(DumpNumber(-0.0), "0");
  EXPECT_EQ(DumpNumber(0.1), "0.1");
  EXPECT_EQ(DumpBool(true), "True");
  EXPECT_EQ(DumpBool(false), "False");
}

struct StrokeCase {
  char byte;
  int key;
  int shift;
};

class KeyStrokeTest : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(KeyStrokeTest, ByteIsTypedWithItsKeyAndShift) {
  // Where char is signed, '\xE9' is -23; the cast turns it back into 233 before it widens.
  const KeyStroke stroke = KeyStrokeForByte(static_cast<unsigned char>(GetParam().byte));
  EXPECT_EQ(stroke.key, GetParam().key) << GetParam().byte;
  EXPECT_EQ(stroke.shift, GetParam().shift) << GetParam().byte;
}

// Letters share one key for both cases: 'a' and 'A' are both 65 and differ in shift only. Symbols
// follow the US layout, so '*' is Shift with the 8 key (56). Bytes without a key of their own give
// kPacket.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyStrokeTest,
    ::testing::Values(StrokeCase{'a', 65, 0}, StrokeCase{'z', 90, 0},
                      StrokeCase{'A', 65, shift::kShift}, StrokeCase{'0', 48, 0},
                      StrokeCase{'9', 57, 0}, StrokeCase{'*', 56, shift::kShift},
                      StrokeCase{'!', 49, shift::kShift}, StrokeCase{')', 48, shift::kShift},
                      StrokeCase{' ', key::kSpace, 0}, StrokeCase{'\n', key::kReturn, 0},
                      StrokeCase{'\r', key::kReturn, 0}, StrokeCase{'\t', key::kTab, 0},
                      StrokeCase{'.', 190, 0}, StrokeCase{'?', 191, shift::kShift},
                      StrokeCase{'"', 222, shift::kShift}, StrokeCase{'\\', 220, 0},
                      StrokeCase{'\xE9', key::kPacket, 0}, StrokeCase{'\x01', key::kPacket, 0},
                      StrokeCase{'\0', key::kPacket, 0}));

// No byte a user types is one of the command keys of the message boxes.
TEST(KeyStroke, TypedBytesNeverPressACommandKey) {
  // Bytes must not be used as key codes directly: among Windows key codes 112 is F1, yet the byte
  // 112 is the letter 'p'. Likewise byte 27 must not become Escape, nor byte 1 Ctrl+A.
  for (int b = 0; b < 256; ++b) {
    const KeyStroke stroke = KeyStrokeForByte(static_cast<unsigned char>(b));
    EXPECT_FALSE(stroke.key == key::kPause || stroke.key == key::kEscape ||
                 (stroke.key >= key::kF1 && stroke.key <= key::kF12) ||
                 (stroke.key == key::kA && stroke.shift == shift::kCtrl))
        << b;
  }
}

}  // namespace
}  // namespace pemo
