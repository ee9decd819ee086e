#include "text/code_pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace pemo {
namespace {

std::string AllBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(CodePages, EveryTableIsOneToOneOverAllBytesAndRoundTrips) {
  for (CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
      const char32_t ch = ByteToChar(static_cast<std::uint8_t>(b), page);
      EXPECT_TRUE(seen.insert(ch).second) << "byte " << b << " repeats a character";
      const std::optional<std::uint8_t> back = CharToByte(ch, page);
      ASSERT_TRUE(back.has_value()) << "byte " << b;
      EXPECT_EQ(*back, b);
    }
    const std::string bytes = AllBytes();
    const std::u32string text = DecodeBytes(bytes, page);
    ASSERT_EQ(text.size(), 256u);
    const EncodedText encoded = EncodeText(text, page);
    EXPECT_EQ(encoded.bytes, bytes);
    EXPECT_EQ(encoded.rejected, 0u);
  }
}

TEST(CodePages, KeepAsteriskLineBreakAndPrintableAscii) {
  for (CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    EXPECT_EQ(ByteToChar('*', page), U'*');
    EXPECT_EQ(ByteToChar('\r', page), U'\r');
    EXPECT_EQ(ByteToChar('\n', page), U'\n');
    for (int b = 0x20; b < 0x7F; ++b) {
      EXPECT_EQ(ByteToChar(static_cast<std::uint8_t>(b), page), static_cast<char32_t>(b));
    }
  }
}

struct Letter {
  CodePage page;
  std::uint8_t byte;
  char32_t ch;
};

TEST(CodePages, WellKnownLettersStandWhereTheyBelong) {
  const std::vector<Letter> letters = {
      {CodePage::kWindows1252, 0xE1, U'\u00E1'},  // á
      {CodePage::kWindows1252, 0x80, U'\u20AC'},  // €
      {CodePage::kWindows1252, 0x9F, U'\u0178'},  // Ÿ
      {CodePage::kWindows1253, 0xE1, U'\u03B1'},  // α
      {CodePage::kWindows1253, 0xC1, U'\u0391'},  // Α
      {CodePage::kWindows1251, 0xE1, U'\u0431'},  // б
      {CodePage::kWindows1251, 0xC0, U'\u0410'},  // А
      {CodePage::kWindows1250, 0x8A, U'\u0160'},  // Š
      {CodePage::kWindows1250, 0xE8, U'\u010D'},  // č
      {CodePage::kWindows1254, 0xF0, U'\u011F'},  // ğ
      {CodePage::kWindows1254, 0xDD, U'\u0130'},  // İ
      {CodePage::kWindows1255, 0xE0, U'\u05D0'},  // א
      {CodePage::kWindows1256, 0xC7, U'\u0627'},  // ا
      {CodePage::kWindows1257, 0xE0, U'\u0105'},  // ą
      {CodePage::kWindows1258, 0xC3, U'\u0102'},  // Ă
      {CodePage::kWindows874, 0xA1, U'\u0E01'},   // ก
      {CodePage::kIbm437, 0x82, U'\u00E9'},       // é
      {CodePage::kIbm437, 0xDB, U'\u2588'},       // █
      {CodePage::kMacRoman, 0x8E, U'\u00E9'},     // é
      {CodePage::kMacRoman, 0xA5, U'\u2022'},     // •
  };
  for (const Letter& l : letters) {
    SCOPED_TRACE(std::string(CodePageName(l.page)) + " byte " + std::to_string(l.byte));
    EXPECT_EQ(ByteToChar(l.byte, l.page), l.ch);
    EXPECT_EQ(CharToByte(l.ch, l.page), l.byte);
  }
}

TEST(CodePages, UndefinedBytesStillRoundTrip) {
  // 0x81 is undefined in windows-1252 and 0xFF in windows-1253.
  EXPECT_EQ(ByteToChar(0x81, CodePage::kWindows1252), U'\u0081');
  EXPECT_EQ(CharToByte(U'\u0081', CodePage::kWindows1252), 0x81);
  const char32_t greek_ff = ByteToChar(0xFF, CodePage::kWindows1253);
  EXPECT_EQ(CharToByte(greek_ff, CodePage::kWindows1253), 0xFF);
}

TEST(EncodeText, LeavesOutAndCountsWhatTheCodePageCannotHold) {
  const std::u32string text = U"a\u03B1b\u0431\U0001F600c";
  const EncodedText western = EncodeText(text, CodePage::kWindows1252);
  EXPECT_EQ(western.bytes, "abc");
  EXPECT_EQ(western.rejected, 3u);
  EXPECT_EQ(western.first_rejected, 1u);

  const EncodedText greek = EncodeText(text, CodePage::kWindows1253);
  EXPECT_EQ(greek.bytes,
            "a\xE1"
            "bc");
  EXPECT_EQ(greek.rejected, 2u);
  EXPECT_EQ(greek.first_rejected, 3u);

  EXPECT_EQ(CharToByte(U'\u03B1', CodePage::kWindows1252), std::nullopt);
  EXPECT_EQ(CharToByte(U'\U0001F600', CodePage::kWindows1252), std::nullopt);
  EXPECT_EQ(EncodeText(U"", CodePage::kMacRoman).bytes, "");
}

struct ScriptCase {
  int script;
  CodePage page;
};

TEST(CodePageForScript, MapsEachScriptNumber) {
  const std::vector<ScriptCase> cases = {
      {0, CodePage::kWindows1252},    {1, CodePage::kWindows1252},   {2, CodePage::kWindows1252},
      {77, CodePage::kMacRoman},      {128, CodePage::kWindows1252}, {129, CodePage::kWindows1252},
      {130, CodePage::kWindows1252},  {134, CodePage::kWindows1252}, {136, CodePage::kWindows1252},
      {161, CodePage::kWindows1253},  {162, CodePage::kWindows1254}, {163, CodePage::kWindows1258},
      {177, CodePage::kWindows1255},  {178, CodePage::kWindows1256}, {186, CodePage::kWindows1257},
      {204, CodePage::kWindows1251},  {222, CodePage::kWindows874},  {238, CodePage::kWindows1250},
      {255, CodePage::kIbm437},       {85, CodePage::kWindows1252},  {-1, CodePage::kWindows1252},
      {1000, CodePage::kWindows1252},
  };
  for (const ScriptCase& c : cases) {
    EXPECT_EQ(CodePageForScript(c.script), c.page) << c.script;
  }
}

}  // namespace
}  // namespace pemo
