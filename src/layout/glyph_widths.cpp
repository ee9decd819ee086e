/*
 * Looks up glyph advances in the measured width table, one column per font, and adds them up for a
 * run of bytes.
 */
#include "layout/glyph_widths.h"

#include <cstddef>

#include "layout/font_widths_table.h"

namespace pemo {
namespace {

constexpr int kEmptyGlyphWidth = 2;
constexpr char32_t kNoBreakSpace = 0x00A0;

// A font value with no column of its own falls back to the first, which keeps the index inside the
// table.
std::size_t ColumnOf(CodePage font) {
  const auto column = static_cast<std::size_t>(font);
  return column < kFontWidths.front().size() ? column : 0;
}

}  // namespace

int GlyphWidth(CodePage font, std::uint8_t byte) {
  if (byte < kFirstMeasuredByte) return 0;
  return kFontWidths[byte - kFirstMeasuredByte][ColumnOf(font)];
}

int TextWidth(CodePage font, std::string_view bytes) {
  const std::size_t column = ColumnOf(font);
  int width = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    // Control bytes are skipped because subtracting the first measured byte would give a negative
    // index.
    if (byte >= kFirstMeasuredByte) width += kFontWidths[byte - kFirstMeasuredByte][column];
  }
  return width;
}

std::optional<std::uint8_t> NoBreakSpaceByte(CodePage font) {
  const std::optional<std::uint8_t> byte = CharToByte(kNoBreakSpace, font);
  // Having a code for U+00A0 is not enough: a width other than the empty glyph's means the font
  // draws something there.
  if (!byte || GlyphWidth(font, *byte) != kEmptyGlyphWidth) return std::nullopt;
  return byte;
}

}  // namespace pemo
