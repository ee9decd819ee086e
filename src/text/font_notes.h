// What the translator is told about letters the game cannot draw: bytes of a message that the
// target font draws nothing for (a warning: the message stays valid), and typed characters that
// were left out. The texts are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_pages.h"

namespace pemo {

struct UndrawnByte {
  std::size_t position = 0;  // from 1, as message positions count
  std::uint8_t byte = 0;
};

// The bytes of the message the font draws nothing for, in order. Control bytes are not among
// them: validation finds those.
std::vector<UndrawnByte> UndrawnBytes(std::string_view message, CodePage page);

// "the regular font draws nothing for byte 0x9B at 4", naming every such byte, or "" when the
// font draws the whole message.
std::string UndrawnBytesWarning(std::string_view message, CodePage page);

// A character by its look, its code point and its Unicode name: "“Ж” (U+0416 CYRILLIC CAPITAL
// LETTER ZHE)". A character with no look of its own (a control, a space) goes without quotes.
std::string DescribeCharacter(char32_t ch);

// "“Ж” (U+0416 ...) was not typed in: the game's Greek font cannot draw it.", naming each of the
// characters once (the first few, then how many more).
std::string NotTypedNote(std::u32string_view characters, CodePage page);

// "the game's Greek font cannot draw “ž” (U+017E ...)", naming each character once (the first
// three, then how many more): why a translation was not taken.
std::string CannotDrawText(std::u32string_view characters, CodePage page);

}  // namespace pemo
