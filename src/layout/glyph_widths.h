// How wide the game draws a byte and a run of bytes, in pixels: each byte is one glyph of the
// font, advanced by its measured width; no kerning.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/code_pages.h"

namespace pemo {

// The advance of one byte in the font: the space 4, a glyph with no pixels 2. A control byte
// (below 0x20) has no measured glyph and counts 0; validation refuses a message holding one.
int GlyphWidth(CodePage font, std::uint8_t byte);

// The sum of the bytes' advances, trailing spaces included.
int TextWidth(CodePage font, std::string_view bytes);

// The byte that draws a no-break space in the font: the place its code page gives U+00A0, when
// the font draws an empty glyph there. The regular font has none (0xA0 is "á"), and the Russian
// font draws a mark at its place.
std::optional<std::uint8_t> NoBreakSpaceByte(CodePage font);

}  // namespace pemo
