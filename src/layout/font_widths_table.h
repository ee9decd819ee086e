// The advance of every drawable byte in each of the game's fonts, in pixels, as measured from
// the fonts. The build makes the table from game_font_widths.tsv beside this file.
#pragma once

#include <array>
#include <cstdint>

namespace pemo {

// The first byte the table measures: the bytes below it are control bytes, which no valid line
// holds.
inline constexpr int kFirstMeasuredByte = 0x20;

// One row per byte from kFirstMeasuredByte to 0xFF, one column per CodePage in its order.
using FontWidthsTable = std::array<std::array<std::uint8_t, 4>, 256 - kFirstMeasuredByte>;

extern const FontWidthsTable kFontWidths;

}  // namespace pemo
