// What the translator is told about letters the game cannot draw: bytes of a message that the
// target font draws nothing for (a warning: the message stays valid), typed characters that were
// left out or replaced, and bytes of a translation file that look like a word processor's
// punctuation. The texts are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_pages.h"
#include "text/letter_replacement.h"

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

// DescribeCharacter of one character; of several (a letter and its accents) the look of them
// all and each code point: "“é” (U+0065 LATIN SMALL LETTER E + U+0301 COMBINING ACUTE ACCENT)".
std::string DescribeCharacters(std::u32string_view characters);

// "“…” (U+2026 HORIZONTAL ELLIPSIS) became “...”", each replacement once (the first three, then
// how many more); "" for none.
std::string ReplacementsText(const std::vector<LetterReplacement>& replacements);

// "Typed in as the game's Greek font draws it: “;” (U+037E GREEK QUESTION MARK) became “;”.":
// what the new-message box says of what it took in otherwise than typed.
std::string ReplacedNote(const std::vector<LetterReplacement>& replacements, CodePage page);

// The bytes where a text editor of the Windows code page 1252 puts typographic punctuation
// (0x91 to 0x94 quotation marks, 0x96 and 0x97 dashes, 0x85 the ellipsis) and where the regular
// font draws letters (ô ö û ù à) or nothing: in a translation file of the game's bytes such a
// byte is likely a word processor's quote rather than the letter the game shows. Each byte once,
// in order; bytes the original holds too are the game's own and not among them. None for the
// other fonts, whose letters those bytes are.
std::vector<std::uint8_t> Cp1252PunctuationBytes(std::string_view message,
                                                 std::string_view original, CodePage page);

// "0x93 draws ô in the game's font; a typographic quote?"
std::string Cp1252PunctuationNote(std::uint8_t byte, CodePage page);

}  // namespace pemo
