/*
 * Checks the way from a file's bytes to text and on to message bytes. TmfText gets whole files and
 * must tell their encoding, whether a mark stands in front, and the decoded text; TmfFirstLine
 * must come to the same reading for the first line alone. The escape test goes both ways between
 * text and its form without line breaks, and the last test turns lines of a Unicode file into
 * bytes of a font's code page.
 */
#include "tmf/tmf_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tmf/tmf_format.h"

namespace pemo {
namespace {

using namespace std::string_literals;

// Works unit by unit without checking pairs, so a lone surrogate passes through, which the
// broken-input case needs. U+00E9 becomes E9 00 in little-endian order and 00 E9 in big-endian.
std::string Utf16(std::u16string_view text, bool big_endian, bool mark) {
  std::string bytes = mark ? (big_endian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

TEST(TmfText, TellsTheEncodingATextEditorSavedTheFileIn) {
  const std::string header = "Original DOG file: X.DOG\r\n\r\n";
  const struct {
    const char* name;
    std::string bytes;
    TmfEncoding encoding;
    bool mark;
    std::string text;
  } cases[] = {
      {"ASCII", header + "001 Hola\r\n", TmfEncoding::kGameBytes, false, header + "001 Hola\r\n"},
      {"the game's Latin-1", header + "001 caf\xE9\r\n", TmfEncoding::kGameBytes, false,
       header + "001 caf\xE9\r\n"},
      {"UTF-8", header + "001 caf\xC3\xA9\r\n", TmfEncoding::kUtf8, false,
       header + "001 caf\xC3\xA9\r\n"},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + header + "001 Hola\r\n", TmfEncoding::kUtf8, true,
       header + "001 Hola\r\n"},
      {"UTF-8 after the escaped line",
       "Original DOG file: X.DOG\r\n" + std::string(kTmfEscapedLine) + "\r\n001 caf\xC3\xA9\r\n",
       TmfEncoding::kGameBytes, false,
       "Original DOG file: X.DOG\r\n" + std::string(kTmfEscapedLine) + "\r\n001 caf\xC3\xA9\r\n"},
      {"UTF-16 little-endian", Utf16(u"Original DOG file: X.DOG\r\n\r\n001 caf\u00E9", false, true),
       TmfEncoding::kUtf16, true, header + "001 caf\xC3\xA9"},
      {"UTF-16 big-endian", Utf16(u"Original DOG file: X.DOG\r\n\r\n001 \U0001F600", true, true),
       TmfEncoding::kUtf16, true, header + "001 \xF0\x9F\x98\x80"},
      {"UTF-16 without a mark", Utf16(u"Original DOG file: X.DOG\r\n", false, false),
       TmfEncoding::kUtf16, false, "Original DOG file: X.DOG\r\n"},
      {"UTF-16 with a lone surrogate and a cut unit", Utf16(u"Or\xD800", false, true) + "x",
       TmfEncoding::kUtf16, true, "Or\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"UTF-32", "\xFF\xFE\0\0O\0\0\0"s, TmfEncoding::kUtf32, true, "O"},
  };
  // Game bytes and UTF-8 come back unchanged but for the mark, while UTF-16 and UTF-32 come back
  // as UTF-8. The UTF-32 bytes also start with FF FE, the UTF-16 mark, so the longer mark has to
  // win. In the broken UTF-16 case D800 and the single byte x each give one U+FFFD.
  for (const auto& c : cases) {
    const TmfText text(c.bytes);
    EXPECT_EQ(text.Encoding(), c.encoding) << c.name;
    EXPECT_EQ(text.ByteOrderMark(), c.mark) << c.name;
    EXPECT_EQ(text.Text(), c.text) << c.name;
  }
}

TEST(TmfText, FirstLineIsReadInTheFilesEncoding) {
  EXPECT_EQ(TmfFirstLine("\xEF\xBB\xBFOriginal DOG file: FAYE2.DOG\r\n\r\n"),
            "Original DOG file: FAYE2.DOG");
  EXPECT_EQ(TmfFirstLine(Utf16(u"Original DOG file: FAYE2.DOG\r\n\r\n", true, true)),
            "Original DOG file: FAYE2.DOG");
  // The s suffix keeps the zero bytes, at which a plain literal would end. A lone CR is enough to
  // end the line.
  EXPECT_EQ(TmfFirstLine("\0\0\xFE\xFF\0\0\0O\0\0\0r\0\0\0\r"s), "Or");
  EXPECT_EQ(TmfFirstLine("Original DOG file: FAYE2.DOG"), "Original DOG file: FAYE2.DOG");
  EXPECT_EQ(TmfFirstLine(""), "");
}

TEST(TmfText, EscapesReadBackAsTheTextTheyWereWrittenFrom) {
  const std::string text = "a\r\nb\\c\rd\ne\\\\r";
  // Four line-break characters and three backslashes each take one byte more, so 13 bytes become
  // 20. A '?' left over would show a byte that was never written.
  std::string escaped(TmfEscapedSize(text), '?');
  EXPECT_EQ(PutTmfEscaped(escaped.data(), text), escaped.data() + escaped.size());
  EXPECT_EQ(escaped, "a\\r\\nb\\\\c\\rd\\ne\\\\\\\\r");
  EXPECT_EQ(escaped.find_first_of("\r\n"), std::string::npos);
  // Escapes must be read in pairs from the left: the four backslashes before the last r are two
  // backslashes, and the r stays a letter.
  EXPECT_EQ(UnescapeTmfText(escaped), text);
  EXPECT_EQ(TmfUnescapedSize(escaped), text.size());
  // What no escape writes stands for itself: a backslash before another letter, or at the end.
  EXPECT_EQ(UnescapeTmfText("C:\\dir\\"), "C:\\dir\\");
  EXPECT_EQ(TmfUnescapedSize("C:\\dir\\"), 7u);
}

TEST(TmfText, ALineOfUnicodeTakesTheFontsBytesAsTypingDoes) {
  const std::string header = "\xEF\xBB\xBFOriginal DOG file: X.DOG\r\n\r\n";
  // The mark makes this a UTF-8 file, which is what has the lines below read as Unicode.
  const TmfText file(header);
  const struct {
    const char* name;
    std::string text;
    CodePage font;
    std::string bytes;
    std::u32string rejected;
    bool replaced;
  } cases[] = {
      {"Latin letters", "d\xC3\xA9j\xC3\xA0", CodePage::kRegular, "d\xE9j\xE0", U"", false},
      {"typographic quotes", "\xE2\x80\x9CHi\xE2\x80\x9D", CodePage::kRegular, "\"Hi\"", U"", true},
      {"Greek", "\xCE\xB1", CodePage::kGreek, "\xE1", U"", false},
      {"a letter the font lacks", "\xD0\x96", CodePage::kRegular, "", U"\u0416", false},
  };
  for (const auto& c : cases) {
    const TmfMessageText message = TmfLineMessage(file, c.text, c.font, "");
    EXPECT_EQ(message.bytes, c.bytes) << c.name;
    EXPECT_EQ(message.rejected, c.rejected) << c.name;
    EXPECT_EQ(!message.replacements.empty(), c.replaced) << c.name;
    // A replaced character still leaves the message usable; a rejected one does not.
    EXPECT_EQ(message.ok(), c.rejected.empty()) << c.name;
  }
  // E9 opens a three-byte UTF-8 sequence and nothing follows it, so the line cannot be decoded at
  // all.
  const TmfMessageText broken = TmfLineMessage(file, "caf\xE9", CodePage::kRegular, "");
  EXPECT_TRUE(broken.not_utf8);
  EXPECT_FALSE(broken.ok());
}

}  // namespace
}  // namespace pemo
