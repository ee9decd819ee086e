/*
 * Turns property values into dump text and escaped text back into bytes. EscapeDumpValue and
 * UnescapeDumpValue are a pair: an escape added to one needs its counterpart in the other, or
 * values no longer survive the round trip. The number and font helpers produce unescaped text.
 */
#include "ui/toolkit/dump_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace pemo {
namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string DumpBool(bool value) { return value ? "True" : "False"; }

std::string DumpNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (value == 0) return "0";      // also -0
  std::array<char, 512> buffer{};  // room for the fixed form of the smallest numbers
  // Plain decimals in the everyday range ("1000000", not "1e+06").
  const auto format =
      std::fabs(value) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
  // Without a precision, to_chars writes the fewest digits that read back to the same double,
  // whatever the locale: 8.25 gives "8.25", while 1e15 falls in the general form and gives
  // "1e+15".
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
  if (error != std::errc()) return "NaN";
  // to_chars writes no terminating null, so the length has to come from end.
  return std::string(buffer.data(), end);
}

void AppendFontProperties(PropertyList& properties, const Font& font) {
  properties.emplace_back("FontName", font.face);
  properties.emplace_back("FontSize", DumpNumber(font.size));
  properties.emplace_back("FontWeight", std::to_string(font.weight));
  properties.emplace_back("FontBold", DumpBool(font.Bold()));
  properties.emplace_back("FontItalic", DumpBool(font.italic));
  properties.emplace_back("FontUnderline", DumpBool(font.underline));
  properties.emplace_back("FontStrikeout", DumpBool(font.strikeout));
  properties.emplace_back("FontScript", std::to_string(font.script));
}

std::string EscapeDumpValue(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    // Plain char may be signed; a byte such as 0xE9 would then be negative, pass for a control
    // character and index kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte >= 0x7F) {
          out += "\\x";
          // The high four bits come first: 0xE9 splits into 14 and 9 and is written \xE9.
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0F];
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::optional<std::string> UnescapeDumpValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps from the backslash to the letter that selects the escape; a backslash at the very end
    // has none and makes the text malformed.
    if (++i >= text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        // Here i is on the x and both digits must exist: "\x4" has size 3 and i + 2 is 3, so it is
        // refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigitValue(text[i + 1]);
        const int low = HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "\x41" this gives 4 * 16 + 1 = 65, the byte 'A'. Lower-case digits are accepted too,
        // although the escaper writes upper case.
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own increment then leaves the last one.
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

}  // namespace pemo
