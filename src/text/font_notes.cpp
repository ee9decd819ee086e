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
  static const std::array<UndrawnTable, std::size(kAllCodePages)> kTables = [] {
    std::array<UndrawnTable, std::size(kAllCodePages)> tables{};
    for (const CodePage p : kAllCodePages) {
      for (int byte = 0; byte < 256; ++byte) {
        tables[static_cast<std::size_t>(p)][static_cast<std::size_t>(byte)] =
            GlyphOf(static_cast<std::uint8_t>(byte), p) == ByteGlyph::kNothing;
      }
    }
    return tables;
  }();
  const auto index = static_cast<std::size_t>(page);
  return kTables[index < kTables.size() ? index : 0];
}

bool IsUndrawn(const UndrawnTable& table, char byte) {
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
  if (std::none_of(message.begin(), message.end(),
                   [&](char byte) { return IsUndrawn(table, byte); })) {
    return {};
  }
  const std::vector<UndrawnByte> undrawn = UndrawnBytes(message, page);
  std::string text = "the " + std::string(FontName(page)) + " font draws nothing for ";
  text += undrawn.size() == 1 ? "byte " : "bytes ";
  for (std::size_t i = 0; i < undrawn.size(); ++i) {
    if (i > 0) text += i + 1 == undrawn.size() ? " and " : ", ";
    text += "0x" + Hex(undrawn[i].byte, 2) + " at " + std::to_string(undrawn[i].position);
  }
  return text;
}

std::string DescribeCharacter(char32_t ch) {
  std::string text;
  if (HasOwnLook(ch)) {
    text += "\u201C";
    AppendUtf8(text, ch);
    text += "\u201D ";
  }
  text += "(U+" + Hex(static_cast<unsigned>(ch), 4);
  std::array<char, 128> name{};
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(static_cast<UChar32>(ch), U_UNICODE_CHAR_NAME, name.data(),
                                    static_cast<int32_t>(name.size()), &status);
  if (U_SUCCESS(status) && length > 0) {
    text += ' ';
    text.append(name.data(), static_cast<std::size_t>(std::min<int32_t>(length, name.size())));
  }
  text += ')';
  return text;
}

std::string NotTypedNote(std::u32string_view characters, CodePage page) {
  std::u32string distinct;
  for (const char32_t ch : characters) {
    if (distinct.find(ch) == std::u32string::npos) distinct += ch;
  }
  if (distinct.empty()) return {};
  std::string text;
  const std::size_t named = std::min(distinct.size(), kNamedCharacters);
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) text += ", ";
    text += DescribeCharacter(distinct[i]);
  }
  if (distinct.size() > named) {
    text += " and " + std::to_string(distinct.size() - named) + " more";
  }
  text += distinct.size() == 1 ? " was" : " were";
  text += " not typed in: the game's " + std::string(FontName(page)) + " font cannot draw ";
  text += distinct.size() == 1 ? "it." : "them.";
  return text;
}

}  // namespace pemo
