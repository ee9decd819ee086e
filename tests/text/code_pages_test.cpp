// The game fonts' code pages, byte by byte. The expected letter of every byte comes from the
// system's iconv tables of the DOS and Windows code pages each font is laid out as, with the
// places each font leaves blank taken out.
#include "text/code_pages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace pemo {
namespace {

// The character of one byte in a code page known to iconv, or 0 where the code page has none.
char32_t Reference(const char* code_page, std::uint8_t byte) {
  iconv_t cd = iconv_open("UTF-32LE", code_page);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "iconv knows no " << code_page;
    return 0;
  }
  char in_byte = static_cast<char>(byte);
  unsigned char out[8] = {};
  char* in = &in_byte;
  char* out_ptr = reinterpret_cast<char*>(out);
  std::size_t in_left = 1;
  std::size_t out_left = sizeof(out);
  const std::size_t done = iconv(cd, &in, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || out_left != sizeof(out) - 4) return 0;
  return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
}

bool In(int byte, int first, int last) { return byte >= first && byte <= last; }

// What each font draws at a byte of 0x20 and above, 0 for nothing.
char32_t Expected(CodePage page, int byte) {
  if (byte == 0x7F) return 0;
  if (byte < 0x80) return static_cast<char32_t>(byte);
  const auto b = static_cast<std::uint8_t>(byte);
  switch (page) {
    case CodePage::kRegular: {
      // cp437 letters, but for the places of ä å Ä Å æ Æ ÿ Ö Ü; nothing at 0x9B-0x9F.
      static const std::set<int> kBlank = {0x84, 0x86, 0x8E, 0x8F, 0x91, 0x92, 0x98, 0x99, 0x9A};
      if (In(byte, 0x80, 0x9A)) return kBlank.count(byte) != 0 ? 0 : Reference("CP437", b);
      if (In(byte, 0x9B, 0x9F)) return 0;
      if (In(byte, 0xA0, 0xA5) || byte == 0xA8 || byte == 0xAD) return Reference("CP437", b);
      return Reference("ISO-8859-1", b);
    }
    case CodePage::kGreek:
      // Of the punctuation at 0x80-0x9F only the euro sign and the single quotes.
      if (In(byte, 0x80, 0x9F) && byte != 0x80 && byte != 0x91 && byte != 0x92) return 0;
      return Reference("CP1253", b);
    case CodePage::kCyrillic:
      if (In(byte, 0xF2, 0xF7)) return 0;  // the Ukrainian and Belarusian letters
      return Reference("CP866", b);
    case CodePage::kHebrew:
      if (In(byte, 0x80, 0x9A)) return Reference("CP862", b);
      if (In(byte, 0x9B, 0x9F)) return 0;
      return Reference("ISO-8859-1", b);
  }
  return 0;
}

TEST(CodePages, EveryByteDrawsWhatItsFontHasThere) {
  for (const CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    for (int b = 0x20; b < 256; ++b) {
      const auto byte = static_cast<std::uint8_t>(b);
      const char32_t expected = Expected(page, b);
      if (expected == 0) {
        EXPECT_EQ(GlyphOf(byte, page), ByteGlyph::kNothing) << "byte " << b;
        EXPECT_EQ(ByteToChar(byte, page), kNoGlyphStandIn + byte) << "byte " << b;
      } else {
        EXPECT_EQ(GlyphOf(byte, page), ByteGlyph::kLetter) << "byte " << b;
        EXPECT_EQ(ByteToChar(byte, page), expected) << "byte " << b;
      }
    }
  }
}

TEST(CodePages, ControlBytesStandForThemselvesAndAsteriskAndLineBreaksStay) {
  for (const CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    for (int b = 0; b < 0x20; ++b) {
      const auto byte = static_cast<std::uint8_t>(b);
      EXPECT_EQ(GlyphOf(byte, page), ByteGlyph::kControl);
      EXPECT_EQ(ByteToChar(byte, page), static_cast<char32_t>(b));
      EXPECT_EQ(CharToByte(static_cast<char32_t>(b), page), byte);
    }
    EXPECT_EQ(ByteToChar('*', page), U'*');
    EXPECT_EQ(CharToByte(U'*', page), '*');
  }
}

TEST(CodePages, EveryByteReadsBackAsItselfUnlessItsLetterHasALatin1Place) {
  for (const CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<std::uint8_t>(b);
      const char32_t ch = ByteToChar(byte, page);
      const std::optional<std::uint8_t> back = CharToByte(ch, page);
      ASSERT_TRUE(back.has_value()) << "byte " << b;
      // A letter the font draws twice types its Latin-1 place, which draws the same letter.
      if (*back != byte) {
        EXPECT_EQ(static_cast<char32_t>(*back), ch) << "byte " << b;
        EXPECT_EQ(ByteToChar(*back, page), ch) << "byte " << b;
      }
    }
  }
}

TEST(CodePages, OnlyTheRegularFontDrawsLettersTwice) {
  std::set<int> doubles;
  for (int b = 0x80; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    if (CharToByte(ByteToChar(byte, CodePage::kRegular), CodePage::kRegular) != byte) {
      doubles.insert(b);
    }
  }
  // The cp437 letters at 0x80-0x9A, 0xA0-0xA5 and 0xA8; ¡ at 0xAD has no Latin-1 place of its
  // own there, since 0xA1 draws í.
  const std::set<int> expected = {0x80, 0x81, 0x82, 0x83, 0x85, 0x87, 0x88, 0x89, 0x8A,
                                  0x8B, 0x8C, 0x8D, 0x90, 0x93, 0x94, 0x95, 0x96, 0x97,
                                  0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA8};
  EXPECT_EQ(doubles, expected);
  for (const CodePage page : {CodePage::kGreek, CodePage::kCyrillic, CodePage::kHebrew}) {
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<std::uint8_t>(b);
      EXPECT_EQ(CharToByte(ByteToChar(byte, page), page), byte) << CodePageName(page) << b;
    }
  }
}

struct Letter {
  CodePage page;
  char32_t ch;
  std::optional<std::uint8_t> byte;  // empty: the font cannot draw it
};

TEST(CodePages, TypedLettersStoreTheBytesTheGameDraws) {
  const Letter letters[] = {
      {CodePage::kRegular, U'\u00F1', 0xF1},  // ñ: its Latin-1 place, not cp437's 0xA4
      {CodePage::kRegular, U'\u00D1', 0xD1},  // Ñ
      {CodePage::kRegular, U'\u00A1', 0xAD},  // ¡: only at its cp437 place
      {CodePage::kRegular, U'\u00BF', 0xBF},  // ¿
      {CodePage::kRegular, U'\u00E9', 0xE9},  // é
      {CodePage::kRegular, U'\u00E4', 0xE4},  // ä: its cp437 place is blank, Latin-1 draws it
      {CodePage::kRegular, U'\u201C', std::nullopt},
      {CodePage::kRegular, U'\u20AC', std::nullopt},
      {CodePage::kRegular, U'\u0152', std::nullopt},
      {CodePage::kRegular, U'\u00AD', std::nullopt},  // 0xAD draws ¡ instead
      {CodePage::kGreek, U'\u03B1', 0xE1},            // α
      {CodePage::kGreek, U'\u0391', 0xC1},            // Α
      {CodePage::kGreek, U'\u03CE', 0xFE},            // ώ
      {CodePage::kGreek, U'\u0390', 0xC0},            // ΐ
      {CodePage::kGreek, U'\u20AC', 0x80},            // €
      {CodePage::kGreek, U'\u2019', 0x92},            // ’
      {CodePage::kGreek, U'\u00B7', 0xB7},            // ·
      {CodePage::kGreek, U'\u201C', std::nullopt},
      {CodePage::kGreek, U'\u2026', std::nullopt},
      {CodePage::kCyrillic, U'\u0410', 0x80},          // А
      {CodePage::kCyrillic, U'\u044F', 0xEF},          // я
      {CodePage::kCyrillic, U'\u0401', 0xF0},          // Ё
      {CodePage::kCyrillic, U'\u0451', 0xF1},          // ё
      {CodePage::kCyrillic, U'\u2116', 0xFC},          // №
      {CodePage::kCyrillic, U'\u0404', std::nullopt},  // Є
      {CodePage::kCyrillic, U'\u0457', std::nullopt},  // ї
      {CodePage::kCyrillic, U'\u00E9', std::nullopt},
      {CodePage::kHebrew, U'\u05D0', 0x80},  // alef
      {CodePage::kHebrew, U'\u05EA', 0x9A},  // tav
      {CodePage::kHebrew, U'\u05DA', 0x8A},  // final kaf
      {CodePage::kHebrew, U'\u00E9', 0xE9},
      {CodePage::kHebrew, U'\u20AA', std::nullopt},  // new shekel sign
      {CodePage::kRegular, U'\U0001F600', std::nullopt},
      {CodePage::kRegular, kNoGlyphStandIn + 0x41, std::nullopt},  // 'A' draws a letter
      {CodePage::kRegular, kNoGlyphStandIn + 0x9B, 0x9B},
  };
  for (const Letter& l : letters) {
    EXPECT_EQ(CharToByte(l.ch, l.page), l.byte)
        << CodePageName(l.page) << " U+" << std::hex << static_cast<unsigned>(l.ch);
  }
}

TEST(CodePages, EachScriptIsDrawnWithItsFont) {
  EXPECT_EQ(CodePageForScript(161), CodePage::kGreek);
  EXPECT_EQ(CodePageForScript(204), CodePage::kCyrillic);
  EXPECT_EQ(CodePageForScript(177), CodePage::kHebrew);
  for (const int script : {0, 1, 2, 77, 128, 162, 178, 186, 222, 238, 255, 85, -1, 1000}) {
    EXPECT_EQ(CodePageForScript(script), CodePage::kRegular) << script;
  }
  EXPECT_TRUE(InVisualOrder(CodePage::kHebrew));
  EXPECT_FALSE(InVisualOrder(CodePage::kGreek));
}

TEST(DrawnReplacement, TypographicPunctuationBecomesWhatTheGameDraws) {
  EXPECT_EQ(DrawnReplacement(U'\u201C'), U"\"");
  EXPECT_EQ(DrawnReplacement(U'\u201D'), U"\"");
  EXPECT_EQ(DrawnReplacement(U'\u201E'), U"\"");
  EXPECT_EQ(DrawnReplacement(U'\u2018'), U"'");
  EXPECT_EQ(DrawnReplacement(U'\u2019'), U"'");
  EXPECT_EQ(DrawnReplacement(U'\u2013'), U"-");
  EXPECT_EQ(DrawnReplacement(U'\u2014'), U"-");
  EXPECT_EQ(DrawnReplacement(U'\u2026'), U"...");
  EXPECT_EQ(DrawnReplacement(U'\u0436'), U"");
  EXPECT_EQ(DrawnReplacement(U'a'), U"");
}

}  // namespace
}  // namespace pemo
