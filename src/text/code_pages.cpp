#include "text/code_pages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pemo {
namespace {

// Below 0x80 every font draws ASCII (control bytes aside, and DEL, which has no letter). Above
// it, the character each byte draws, 0 where the font draws nothing.
using UpperHalf = std::array<char16_t, 128>;

// clang-format off
// The regular font: cp437 letters at 0x80-0x9A (its blank places: ae a-ring, their capitals,
// y-diaeresis, O and U diaeresis), 0xA0-0xA5, 0xA8 and 0xAD; nothing at 0x9B-0x9F; Latin-1 elsewhere.
constexpr UpperHalf kRegularFont = {{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x0000, 0x00E0, 0x0000, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x0000, 0x0000,  // 0x88
    0x00C9, 0x0000, 0x0000, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00A6, 0x00A7,  // 0xA0
    0x00BF, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00A1, 0x00AE, 0x00AF,  // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // 0xB8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // 0xC0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // 0xC8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // 0xD0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // 0xD8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // 0xE0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // 0xE8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // 0xF0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // 0xF8
}};

// The Greek font: windows-1253, of whose punctuation at 0x80-0x9F only the euro sign and the
// single quotation marks are drawn.
constexpr UpperHalf kGreekFont = {{
    0x20AC, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 0x80
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 0x88
    0x0000, 0x2018, 0x2019, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 0x90
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 0x98
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x0000, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,  // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,  // 0xB8
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,  // 0xC0
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,  // 0xC8
    0x03A0, 0x03A1, 0x0000, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,  // 0xD0
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,  // 0xD8
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,  // 0xE0
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,  // 0xE8
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,  // 0xF0
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0x0000,  // 0xF8
}};

// The Russian font: IBM866 without its Ukrainian and Belarusian letters (0xF2-0xF7).
constexpr UpperHalf kCyrillicFont = {{
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0x80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0x88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0x90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0x98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xA0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xE0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xE8
    0x0401, 0x0451, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // 0xF8
}};

// The Hebrew font: the IBM862 letters alef to tav with their final forms, nothing at
// 0x9B-0x9F, Latin-1 from 0xA0.
constexpr UpperHalf kHebrewFont = {{
    0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7,  // 0x80
    0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF,  // 0x88
    0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7,  // 0x90
    0x05E8, 0x05E9, 0x05EA, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // 0x98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // 0xB8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // 0xC0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // 0xC8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // 0xD0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // 0xD8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // 0xE0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // 0xE8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // 0xF0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // 0xF8
}};

// clang-format on

const UpperHalf& UpperHalfOf(CodePage page) {
  switch (page) {
    case CodePage::kRegular:
      return kRegularFont;
    case CodePage::kGreek:
      return kGreekFont;
    case CodePage::kCyrillic:
      return kCyrillicFont;
    case CodePage::kHebrew:
      return kHebrewFont;
  }
  return kRegularFont;
}

constexpr std::uint8_t kDelete = 0x7F;

// The letter of a byte, 0 when it draws none (a control byte included).
char16_t LetterAt(std::uint8_t byte, CodePage page) {
  if (byte < 0x20 || byte == kDelete) return 0;
  if (byte < 0x80) return byte;
  return UpperHalfOf(page)[byte - 0x80];
}

// The drawn letters, sorted, each with the byte that types it.
using ReverseTable = std::array<std::pair<char16_t, std::uint8_t>, 256>;

struct Reverse {
  ReverseTable entries{};
  std::size_t size = 0;
};

Reverse MakeReverse(CodePage page) {
  Reverse reverse;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    if (const char16_t letter = LetterAt(byte, page))
      reverse.entries[reverse.size++] = {letter, byte};
  }
  // A letter drawn twice keeps one byte: its Latin-1 place, else the first.
  auto first = reverse.entries.begin();
  auto last = first + static_cast<std::ptrdiff_t>(reverse.size);
  std::stable_sort(first, last, [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second == a.first && b.second != b.first;
  });
  last = std::unique(first, last, [](const auto& a, const auto& b) { return a.first == b.first; });
  reverse.size = static_cast<std::size_t>(last - first);
  return reverse;
}

const Reverse& ReverseOf(CodePage page) {
  static const std::array<Reverse, std::size(kAllCodePages)> kReverse = [] {
    std::array<Reverse, std::size(kAllCodePages)> all{};
    for (CodePage p : kAllCodePages) all[static_cast<std::size_t>(p)] = MakeReverse(p);
    return all;
  }();
  const auto index = static_cast<std::size_t>(page);
  return kReverse[index < kReverse.size() ? index : 0];
}

}  // namespace

CodePage CodePageForScript(int script) {
  switch (script) {
    case 161:
      return CodePage::kGreek;
    case 204:
      return CodePage::kCyrillic;
    case 177:
      return CodePage::kHebrew;
    default:
      return CodePage::kRegular;
  }
}

std::string_view FontName(CodePage page) {
  switch (page) {
    case CodePage::kRegular:
      return "regular";
    case CodePage::kGreek:
      return "Greek";
    case CodePage::kCyrillic:
      return "Russian";
    case CodePage::kHebrew:
      return "Hebrew";
  }
  return "regular";
}

std::string_view CodePageName(CodePage page) {
  switch (page) {
    case CodePage::kRegular:
      return "cp437/Latin-1";
    case CodePage::kGreek:
      return "windows-1253";
    case CodePage::kCyrillic:
      return "IBM866";
    case CodePage::kHebrew:
      return "IBM862";
  }
  return "cp437/Latin-1";
}

ByteGlyph GlyphOf(std::uint8_t byte, CodePage page) {
  if (byte < 0x20) return ByteGlyph::kControl;
  return LetterAt(byte, page) != 0 ? ByteGlyph::kLetter : ByteGlyph::kNothing;
}

char32_t ByteToChar(std::uint8_t byte, CodePage page) {
  if (byte < 0x20) return byte;
  if (const char16_t letter = LetterAt(byte, page)) return letter;
  return kNoGlyphStandIn + byte;
}

std::optional<std::uint8_t> CharToByte(char32_t ch, CodePage page) {
  if (ch < 0x20) return static_cast<std::uint8_t>(ch);
  if (IsNoGlyphStandIn(ch)) {
    const auto byte = static_cast<std::uint8_t>(ch - kNoGlyphStandIn);
    if (GlyphOf(byte, page) == ByteGlyph::kNothing) return byte;
    return std::nullopt;
  }
  if (ch > 0xFFFF) return std::nullopt;
  const Reverse& reverse = ReverseOf(page);
  const char16_t unit = static_cast<char16_t>(ch);
  const auto end = reverse.entries.begin() + static_cast<std::ptrdiff_t>(reverse.size);
  const auto it = std::lower_bound(
      reverse.entries.begin(), end, unit,
      [](const std::pair<char16_t, std::uint8_t>& entry, char16_t c) { return entry.first < c; });
  if (it == end || it->first != unit) return std::nullopt;
  return it->second;
}

namespace {

struct CloseForm {
  char32_t typed;
  std::u32string_view drawn;
};

// clang-format off
// What stands in for a character a font lacks, where a reader takes it for the same: the
// typographic punctuation of word processors as the plain marks of a typewriter, and the few
// letters whose close form readers of their language write themselves where the letter is
// missing. Letters that stand for another sound (Turkish s-cedilla, Polish l-stroke) have none:
// a translation with them cannot be written in the game's fonts. Sorted by character.
constexpr CloseForm kCloseForms[] = {
    {U'\u00A0', U" "},    // no-break space
    {U'\u00AB', U"\""},   // left-pointing guillemet
    {U'\u00BB', U"\""},   // right-pointing guillemet
    {U'\u0150', U"\u00D5"},  // Hungarian O double acute: O tilde, as Latin-1 writes it
    {U'\u0151', U"\u00F5"},  // o double acute: o tilde
    {U'\u0152', U"OE"},   // French OE ligature
    {U'\u0153', U"oe"},   // oe ligature
    {U'\u0170', U"\u00DB"},  // Hungarian U double acute: U circumflex
    {U'\u0171', U"\u00FB"},  // u double acute: u circumflex
    {U'\u0178', U"Y"},    // French capital Y diaeresis, which capitals may go without
    {U'\u02BC', U"'"},    // modifier letter apostrophe (Ukrainian)
    {U'\u0405', U"S"},    // Cyrillic DZE, drawn as the Latin letter it looks like
    {U'\u0406', U"I"},    // Cyrillic dotted I (Ukrainian, Belarusian)
    {U'\u0408', U"J"},    // Cyrillic JE (Serbian, Macedonian)
    {U'\u0455', U"s"},    // dze
    {U'\u0456', U"i"},    // dotted i
    {U'\u0458', U"j"},    // je
    {U'\u05BE', U"-"},    // Hebrew maqaf
    {U'\u05F3', U"'"},    // Hebrew geresh
    {U'\u05F4', U"\""},   // Hebrew gershayim
    {U'\u2010', U"-"},    // hyphen
    {U'\u2011', U"-"},    // non-breaking hyphen
    {U'\u2012', U"-"},    // figure dash
    {U'\u2013', U"-"},    // en dash
    {U'\u2014', U"-"},    // em dash
    {U'\u2015', U"-"},    // horizontal bar
    {U'\u2018', U"'"},    // left single quotation mark
    {U'\u2019', U"'"},    // right single quotation mark
    {U'\u201A', U"'"},    // single low-9 quotation mark
    {U'\u201B', U"'"},    // single high-reversed-9 quotation mark
    {U'\u201C', U"\""},   // left double quotation mark
    {U'\u201D', U"\""},   // right double quotation mark
    {U'\u201E', U"\""},   // double low-9 quotation mark
    {U'\u201F', U"\""},   // double high-reversed-9 quotation mark
    {U'\u2026', U"..."},  // horizontal ellipsis
    {U'\u202F', U" "},    // narrow no-break space
    {U'\u2039', U"'"},    // single left-pointing angle quotation mark
    {U'\u203A', U"'"},    // single right-pointing angle quotation mark
    {U'\u2212', U"-"},    // minus sign
};
// clang-format on

static_assert(std::is_sorted(std::begin(kCloseForms), std::end(kCloseForms),
                             [](const CloseForm& a, const CloseForm& b) {
                               return a.typed < b.typed;
                             }));

}  // namespace

std::u32string_view DrawnReplacement(char32_t ch) {
  const auto end = std::end(kCloseForms);
  const auto it =
      std::lower_bound(std::begin(kCloseForms), end, ch,
                       [](const CloseForm& form, char32_t c) { return form.typed < c; });
  if (it == end || it->typed != ch) return {};
  return it->drawn;
}

}  // namespace pemo
