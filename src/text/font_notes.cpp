#include "text/font_notes.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "text/utf8.h"

namespace pemo {
namespace {

constexpr std::size_t kNamedCharacters = 5;

std::string Hex(unsigned value, int digits) {
  std::array<char, 16> buffer{};
  // The digit count is a minimum width: 0x9B with 2 gives "9B", while 0x1F600 with 4 still gives
  // all five digits.
  std::snprintf(buffer.data(), buffer.size(), "%0*X", digits, value);
  return buffer.data();
}

// Characters shown between quotes: those that draw something of their own.
bool HasOwnLook(char32_t ch) {
  const auto category = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(ch)));
  switch (category) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
    // These marks would attach themselves to the opening quote instead of standing between the
    // quotes.
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
      return false;
    default:
      return true;
  }
}

// Which bytes each font draws nothing for, looked up once: a build checks every byte of some
// 3,000 strings.
using UndrawnTable = std::array<bool, 256>;

const UndrawnTable& UndrawnTableOf(CodePage page) {
  // The lambda runs once, on the first call, and the language makes that initialization
  // thread-safe.
  static const std::array<UndrawnTable, std::size(kAllCodePages)> kTables = [] {
    std::array<UndrawnTable, std::size(kAllCodePages)> tables{};
    for (const CodePage p : kAllCodePages) {
      for (int byte = 0; byte < 256; ++byte) {
        // The enum value is the row index and is not checked here, so each entry of kAllCodePages
        // needs a value below their count.
        tables[static_cast<std::size_t>(p)][static_cast<std::size_t>(byte)] =
            GlyphOf(static_cast<std::uint8_t>(byte), p) == ByteGlyph::kNothing;
      }
    }
    return tables;
  }();
  const auto index = static_cast<std::size_t>(page);
  // A page value outside the table gets the first row instead of a read past the end.
  return kTables[index < kTables.size() ? index : 0];
}

bool IsUndrawn(const UndrawnTable& table, char byte) {
  // Where char is signed, byte 0x9B would be a negative index; the cast makes it 155.
  return table[static_cast<std::uint8_t>(byte)];
}

}  // namespace

std::vector<UndrawnByte> UndrawnBytes(std::string_view message, CodePage page) {
  const UndrawnTable& table = UndrawnTableOf(page);
  std::vector<UndrawnByte> undrawn;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (IsUndrawn(table, message[i]))
      undrawn.push_back({i + 1, static_cast<std::uint8_t>(message[i])});
  }
  return undrawn;
}

std::string UndrawnBytesWarning(std::string_view message, CodePage page) {
  const UndrawnTable& table = UndrawnTableOf(page);
  // A message the font draws whole leaves here before a list is built. Past this point the list
  // holds at least one byte, which the wording below relies on.
  if (std::none_of(message.begin(), message.end(),
                   [&](char byte) { return IsUndrawn(table, byte); })) {
    return {};
  }
  const std::vector<UndrawnByte> undrawn = UndrawnBytes(message, page);
  std::string text = "the " + std::string(FontName(page)) + " font draws nothing for ";
  text += undrawn.size() == 1 ? "byte " : "bytes ";
  for (std::size_t i = 0; i < undrawn.size(); ++i) {
    // Three bytes read "x, y and z": the second gets a comma before it, the last gets " and ".
    if (i > 0) text += i + 1 == undrawn.size() ? " and " : ", ";
    text += "0x" + Hex(undrawn[i].byte, 2) + " at " + std::to_string(undrawn[i].position);
  }
  return text;
}

namespace {

// "U+0416 CYRILLIC CAPITAL LETTER ZHE", or the code point alone where Unicode names none.
std::string CodePointName(char32_t ch) {
  std::string text = "U+" + Hex(static_cast<unsigned>(ch), 4);
  std::array<char, 128> name{};
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(static_cast<UChar32>(ch), U_UNICODE_CHAR_NAME, name.data(),
                                    static_cast<int32_t>(name.size()), &status);
  if (U_SUCCESS(status) && length > 0) {
    text += ' ';
    text.append(name.data(), static_cast<std::size_t>(std::min<int32_t>(length, name.size())));
  }
  return text;
}

std::string Quoted(std::u32string_view characters) {
  std::string text = "\u201C";
  for (const char32_t ch : characters) AppendUtf8(text, ch);
  return text + "\u201D";
}

}  // namespace

std::string DescribeCharacter(char32_t ch) {
  std::string text;
  if (HasOwnLook(ch)) text += Quoted(std::u32string_view(&ch, 1)) + ' ';
  return text + "(" + CodePointName(ch) + ")";
}

std::string DescribeCharacters(std::u32string_view characters) {
  if (characters.size() == 1) return DescribeCharacter(characters[0]);
  std::string text;
  if (std::any_of(characters.begin(), characters.end(), HasOwnLook)) {
    text += Quoted(characters) + ' ';
  }
  text += '(';
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i > 0) text += " + ";
    text += CodePointName(characters[i]);
  }
  return text + ')';
}

namespace {

// The characters, each once, the first `named` of them described and the rest counted: "“Ж”
// (U+0416 ...), “Щ” (U+0429 ...) and 2 more". How many distinct characters there are goes to
// `distinct_count`.
std::string NameCharacters(std::u32string_view characters, std::size_t named,
                           std::size_t& distinct_count) {
  std::u32string distinct;
  for (const char32_t ch : characters) {
    if (distinct.find(ch) == std::u32string::npos) distinct += ch;
  }
  distinct_count = distinct.size();
  std::string text;
  const std::size_t shown = std::min(distinct.size(), named);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += ", ";
    text += DescribeCharacter(distinct[i]);
  }
  if (distinct.size() > shown) text += " and " + std::to_string(distinct.size() - shown) + " more";
  return text;
}

}  // namespace

std::string NotTypedNote(std::u32string_view characters, CodePage page) {
  std::size_t distinct = 0;
  std::string text = NameCharacters(characters, kNamedCharacters, distinct);
  if (distinct == 0) return {};
  text += distinct == 1 ? " was" : " were";
  text += " not typed in: the game's " + std::string(FontName(page)) + " font cannot draw ";
  text += distinct == 1 ? "it." : "them.";
  return text;
}

std::string ReplacementsText(const std::vector<LetterReplacement>& replacements) {
  constexpr std::size_t kNamed = 3;
  std::vector<const LetterReplacement*> distinct;
  for (const LetterReplacement& replacement : replacements) {
    if (std::none_of(distinct.begin(), distinct.end(),
                     [&](const LetterReplacement* seen) { return *seen == replacement; })) {
      distinct.push_back(&replacement);
    }
  }
  std::string text;
  const std::size_t shown = std::min(distinct.size(), kNamed);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += ", ";
    text += DescribeCharacters(distinct[i]->typed) + " became " + Quoted(distinct[i]->drawn);
  }
  if (distinct.size() > shown) text += " and " + std::to_string(distinct.size() - shown) + " more";
  return text;
}

std::string ReplacedNote(const std::vector<LetterReplacement>& replacements, CodePage page) {
  if (replacements.empty()) return {};
  return "Typed in as the game's " + std::string(FontName(page)) +
         " font draws it: " + ReplacementsText(replacements) + ".";
}

namespace {

// What a text editor of windows-1252 puts at the bytes the regular font draws otherwise.
struct Cp1252Mark {
  std::uint8_t byte;
  std::string_view guess;
};

constexpr Cp1252Mark kCp1252Marks[] = {
    {0x85, "an ellipsis"},
    {0x91, "a typographic quote"},
    {0x92, "a typographic apostrophe"},
    {0x93, "a typographic quote"},
    {0x94, "a typographic quote"},
    {0x96, "a dash"},
    {0x97, "a dash"},
};

const Cp1252Mark* Cp1252MarkOf(std::uint8_t byte) {
  for (const Cp1252Mark& mark : kCp1252Marks) {
    if (mark.byte == byte) return &mark;
  }
  return nullptr;
}

}  // namespace

std::vector<std::uint8_t> Cp1252PunctuationBytes(std::string_view message,
                                                 std::string_view original, CodePage page) {
  std::vector<std::uint8_t> found;
  if (page != CodePage::kRegular) return found;
  for (const char c : message) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x85 || byte > 0x97 || Cp1252MarkOf(byte) == nullptr) continue;
    if (std::find(found.begin(), found.end(), byte) != found.end()) continue;
    if (original.find(c) != std::string_view::npos) continue;
    found.push_back(byte);
  }
  return found;
}

std::string Cp1252PunctuationNote(std::uint8_t byte, CodePage page) {
  const Cp1252Mark* mark = Cp1252MarkOf(byte);
  std::string text = "0x" + Hex(byte, 2) + " draws ";
  if (FontDraws(page, byte)) {
    AppendUtf8(text, ByteToChar(byte, page));
  } else {
    text += "nothing";
  }
  text += " in the game's font";
  if (mark != nullptr) text += "; " + std::string(mark->guess) + "?";
  return text;
}

std::string CannotDrawText(std::u32string_view characters, CodePage page) {
  constexpr std::size_t kNamed = 3;
  std::size_t distinct = 0;
  const std::string names = NameCharacters(characters, kNamed, distinct);
  return "the game's " + std::string(FontName(page)) + " font cannot draw " + names;
}

}  // namespace pemo
