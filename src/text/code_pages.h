// The letters the game's fonts draw, byte by byte. The game draws every byte of a line as one
// glyph of the font its archive's language selects, so each font is its own code page: the
// window shows message bytes through the code page of a box's script and turns typed characters
// back into the bytes that font draws them with.
//
// A byte stands for one character: the letter its font draws there, a control byte for itself,
// and a byte that draws nothing for a stand-in of its own (kNoGlyphStandIn + byte), so that
// every byte still reads back as itself. Where two bytes draw the same letter (the regular
// font's cp437 letters beside their Latin-1 places), the letter turns back into its Latin-1
// place.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pemo {

enum class CodePage {
  kRegular,   // English, French, German, Italian, Spanish: cp437 letters below 0xAE, Latin-1 above
  kGreek,     // windows-1253
  kCyrillic,  // IBM866
  kHebrew,    // IBM862 letters, Latin-1 above them; each line stored in the order it is drawn
};

inline constexpr CodePage kAllCodePages[] = {CodePage::kRegular, CodePage::kGreek,
                                             CodePage::kCyrillic, CodePage::kHebrew};

// The font a box's script (its character set number) stands for: Greek 161, Cyrillic 204,
// Hebrew 177; every other script is drawn with the regular font.
CodePage CodePageForScript(int script);

// "regular", "Greek", "Russian", "Hebrew": the game's name of the font, for messages such as
// "the Greek font draws nothing for ...".
std::string_view FontName(CodePage page);

// The code page the font is laid out as: "cp437/Latin-1", "windows-1253", "IBM866", "IBM862".
std::string_view CodePageName(CodePage page);

// Hebrew lines are stored in the order the game draws them, left to right (visual order).
inline bool InVisualOrder(CodePage page) { return page == CodePage::kHebrew; }

// How the font treats a byte.
enum class ByteGlyph {
  kControl,  // a byte below 0x20: no letter, and never a valid part of a message
  kLetter,   // the font draws a letter (or sign) there
  kNothing,  // the font draws nothing there
};

ByteGlyph GlyphOf(std::uint8_t byte, CodePage page);
inline bool FontDraws(CodePage page, std::uint8_t byte) {
  return GlyphOf(byte, page) == ByteGlyph::kLetter;
}

// The stand-ins of bytes that draw nothing lie in the private use area, one per byte value.
inline constexpr char32_t kNoGlyphStandIn = 0xF700;
inline bool IsNoGlyphStandIn(char32_t ch) {
  return ch >= kNoGlyphStandIn && ch < kNoGlyphStandIn + 0x100;
}

// The character a byte stands for (see the file comment).
char32_t ByteToChar(std::uint8_t byte, CodePage page);

// The byte that draws the character, its Latin-1 place when two do; a control character or a
// byte's stand-in gives that byte. Empty when the font cannot draw the character.
std::optional<std::uint8_t> CharToByte(char32_t ch, CodePage page);

// The close form that stands in for a character a font may lack: for the typographic
// punctuation of word processors what the game draws instead (quotation marks '"' or '\'', dashes
// '-', the ellipsis "...", no-break spaces a space), and for a few letters the form their readers
// write where the letter is missing (Hungarian o and u with double acute as o tilde and u
// circumflex, the oe ligature as "oe", Cyrillic dotted i, je and dze as the Latin letters they
// look like). Empty for any other character. Only used where the font cannot draw the character
// itself.
std::u32string_view DrawnReplacement(char32_t ch);

}  // namespace pemo
