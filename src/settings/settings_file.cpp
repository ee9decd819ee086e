/*
 * Translates between the text of an INI file and an ordered list of named values. Reading joins
 * continued lines, cuts comments, follows section headers and unescapes each name and value; a
 * line that yields no value goes to kept_lines unchanged. Writing puts the values under one
 * [General] header and the kept lines after them. The escape and unescape functions are pairs: a
 * change to one needs the matching change in the other, or values no longer survive a rewrite of
 * the file.
 */
#include "settings/settings_file.h"

#include <cstdint>
#include <utility>

namespace pemo {
namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

// Returns -1 for anything but a hex digit, so callers also use it to test whether a character
// would extend a numeric escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A character the escapes name, as the bytes the store holds: up to 0xFF one byte (the file's
// Latin-1 reading), above that its UTF-8 form.
void AppendCodePoint(std::string& out, std::uint32_t code) {
  // Code 0xE9 gives the single byte E9, while 0x20AC gives the three bytes E2 82 AC.
  if (code <= 0xFF) {
    out += static_cast<char>(code);
  } else if (code <= 0x7FF) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code <= 0xFFFF) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    code = code > 0x10FFFF ? 0xFFFD : code;
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Names: letters, digits, '_', '-' and '.' stand as they are, '/' becomes '\', anything else
// %XX.
std::string EscapeName(std::string_view name) {
  std::string out;
  for (const char c : name) {
    // The unsigned copy keeps the table indexes below within 0 to 15; a plain char may be negative
    // from 0x80 on.
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
        c == '-' || c == '.') {
      out += c;
    } else if (c == '/') {
      out += '\\';
    } else {
      // A space becomes "%20" and '=' becomes "%3D", so the first '=' of a written line always
      // ends the name. A real backslash becomes "%5C" and stays distinct from the one that stands
      // for '/'.
      out += '%';
      out += kHexUpper[byte >> 4];
      out += kHexUpper[byte & 0x0F];
    }
  }
  return out;
}

// Reverses EscapeName and also takes the four-digit form "%U20AC". A '%' without enough valid hex
// digits after it is no escape and stays in the name, so "50%" reads as "50%".
std::string UnescapeName(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      out += '/';
      continue;
    }
    if (c == '%') {
      std::size_t first = i + 1;
      std::size_t digits = 2;
      if (first < text.size() && text[first] == 'U') {
        ++first;
        digits = 4;
      }
      if (first + digits <= text.size()) {
        std::uint32_t code = 0;
        bool ok = true;
        for (std::size_t d = 0; d < digits; ++d) {
          const int v = HexValue(text[first + d]);
          if (v < 0) ok = false;
          code = code * 16 + static_cast<std::uint32_t>(v < 0 ? 0 : v);
        }
        if (ok) {
          AppendCodePoint(out, code);
          // Stops on the last digit, because the loop's own increment steps past it: for "%20" at
          // index 0, i becomes 2.
          i = first + digits - 1;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

std::string EscapeValue(std::string_view value) {
  std::string out;
  // A leading '@' marks typed values in QSettings files; a text that starts with one doubles it.
  std::string text;
  if (!value.empty() && value.front() == '@') text += '@';
  text += value;
  bool needs_quotes = false;
  bool escape_next_if_hex = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ';' || c == ',' || c == '=') needs_quotes = true;
    // After a numeric escape a hex digit would be read as part of it.
    if (escape_next_if_hex && HexValue(c) >= 0) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
      continue;
    }
    escape_next_if_hex = false;
    switch (c) {
      case '\0':
        out += "\\0";
        escape_next_if_hex = true;
        break;
      case '\a':
        out += "\\a";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\v':
        out += "\\v";
        break;
      case '"':
      case '\\':
        out += '\\';
        out += c;
        break;
      default:
        if (byte < 0x20 || byte >= 0x7F) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0F];
          escape_next_if_hex = true;
        } else {
          out += c;
        }
    }
  }
  // Without quotation marks a ';' would start a comment on reading, and Trim would drop outer
  // spaces. Tabs need no test here, as they have already become "\t". Quotation marks inside the
  // value are escaped by now, so the added pair is the only bare one.
  if (needs_quotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
    out = "\"" + out + "\"";
  }
  return out;
}

// Reverses EscapeValue. Bare quotation marks are dropped and only switch the quoted state, so
// quoted and unquoted pieces join into one value.
std::optional<std::string> UnescapeValue(std::string_view text) {
  std::string out;
  bool in_quotes = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      in_quotes = !in_quotes;
      continue;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // A lone backslash at the very end has nothing to escape and is dropped.
    if (++i >= text.size()) break;
    const char e = text[i];
    switch (e) {
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'v':
        out += '\v';
        break;
      case 'x': {
        std::uint32_t code = 0;
        std::size_t digits = 0;
        // Takes as many hex digits as follow, not just two, which is why EscapeValue escapes a hex
        // digit that comes after a numeric escape.
        while (i + 1 < text.size() && HexValue(text[i + 1]) >= 0) {
          // Digits beyond the largest character only keep the loop going; they are dropped.
          if (code <= 0x10FFFF)
            code = code * 16 + static_cast<std::uint32_t>(HexValue(text[i + 1]));
          ++i;
          ++digits;
        }
        if (digits == 0) {
          out += 'x';
        } else {
          AppendCodePoint(out, code);
        }
        break;
      }
      default:
        // One or more octal digits; this branch also reads the "\0" that EscapeValue writes.
        // "\101" runs through 1, 8 and 65, which is 'A'.
        if (e >= '0' && e <= '7') {
          std::uint32_t code = static_cast<std::uint32_t>(e - '0');
          while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7') {
            if (code <= 0x10FFFF) code = code * 8 + static_cast<std::uint32_t>(text[i + 1] - '0');
            ++i;
          }
          AppendCodePoint(out, code);
        } else {
          out += e;  // \" \\ \' \? and any other character stand for themselves
        }
    }
  }
  // An unclosed quotation makes the whole line no value, so ReadSettingsFile keeps it as it
  // stands.
  if (in_quotes) return std::nullopt;
  // Undoes the doubling by EscapeValue: "@@x" gives "@x". A single leading '@' is left alone.
  if (out.size() >= 2 && out[0] == '@' && out[1] == '@') out.erase(0, 1);
  return out;
}

// Splits at CR LF, CR or LF. A line that ends in an odd number of backslashes goes on in the
// next one.
std::vector<std::string> LogicalLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string pending;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (last) {
      pos = text.size();
    } else {
      // CR LF is stepped over as one line end; otherwise it would produce an extra empty line.
      pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    std::size_t backslashes = 0;
    while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\') {
      ++backslashes;
    }
    // Backslashes pair up as escaped backslashes, so only an odd one left over continues the line.
    // The last line has nothing to join and keeps its backslash.
    if (backslashes % 2 == 1 && !last) {
      line.remove_suffix(1);
      pending += line;
      continue;
    }
    pending += line;
    lines.push_back(std::move(pending));
    pending.clear();
  }
  // Reached with text when a continued line is followed by the end of the file: "a=b\" and a line
  // end still give "a=b".
  if (!pending.empty()) lines.push_back(std::move(pending));
  return lines;
}

// A ';' outside quotation marks starts a comment that runs to the end of the line.
std::string_view WithoutComment(std::string_view line) {
  bool in_quotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Skips the escaped character, so that \" does not switch the quoted state.
    if (c == '\\') {
      ++i;
    } else if (c == '"') {
      in_quotes = !in_quotes;
    } else if (c == ';' && !in_quotes) {
      return line.substr(0, i);
    }
  }
  return line;
}

}  // namespace

bool SameValueName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

SettingsFileContents ReadSettingsFile(std::string_view text) {
  // A UTF-8 byte order mark would otherwise become part of the first line and hide a '[' or '#'
  // there.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  SettingsFileContents contents;
  std::vector<SettingsValue>& values = contents.values;
  std::string section;  // empty: the top level ("General")
  for (const std::string& raw : LogicalLines(text)) {
    if (Trim(raw).substr(0, 1) == "#") continue;
    const std::string_view line = Trim(WithoutComment(raw));
    if (line.empty()) continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      if (close == std::string_view::npos) {
        contents.kept_lines.push_back(raw);
        continue;
      }
      section = UnescapeName(Trim(line.substr(1, close - 1)));
      // Names in [General] carry no section prefix, so that section is the same as none.
      if (SameValueName(section, "General")) section.clear();
      continue;
    }
    const std::size_t equals = line.find('=');
    const std::string_view key =
        equals == std::string_view::npos ? std::string_view() : Trim(line.substr(0, equals));
    std::optional<std::string> value;
    // An empty key covers a missing '=' too, so equals + 1 is not computed from npos. "name=" does
    // count as a value, an empty one.
    if (!key.empty()) value = UnescapeValue(Trim(line.substr(equals + 1)));
    if (!value) {
      contents.kept_lines.push_back(raw);
      continue;
    }
    // "key" under [S] becomes "S/key". It is written back as "S\key" under [General], which reads
    // as the same name.
    std::string name = section.empty() ? UnescapeName(key) : section + "/" + UnescapeName(key);
    bool replaced = false;
    for (SettingsValue& existing : values) {
      // The first line decides the place and the spelling of the name, a later one only the value.
      if (SameValueName(existing.name, name)) {
        existing.value = std::move(*value);
        replaced = true;
        break;
      }
    }
    if (!replaced) values.push_back({std::move(name), std::move(*value)});
  }
  return contents;
}

std::optional<std::vector<SettingsValue>> ParseSettingsFile(std::string_view text) {
  SettingsFileContents contents = ReadSettingsFile(text);
  if (!contents.kept_lines.empty()) return std::nullopt;
  return std::move(contents.values);
}

// An empty list still gives the header line, so the file exists without values.
std::string FormatSettingsFile(const std::vector<SettingsValue>& values) {
  std::string out = "[General]\n";
  for (const SettingsValue& v : values) {
    out += EscapeName(v.name);
    out += '=';
    out += EscapeValue(v.value);
    out += '\n';
  }
  return out;
}

std::string FormatSettingsFile(const SettingsFileContents& contents) {
  // Kept lines can follow the values because none of them opens a section or sets a value when
  // read again.
  std::string out = FormatSettingsFile(contents.values);
  for (std::size_t i = 0; i < contents.kept_lines.size(); ++i) {
    const std::string& line = contents.kept_lines[i];
    out += line;
    std::size_t backslashes = 0;
    while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\') {
      ++backslashes;
    }
    // Only the file's last line can end in an odd number of backslashes (any other one goes on
    // in the next): a line end after it would join it to nothing and drop its last backslash.
    if (i + 1 == contents.kept_lines.size() && backslashes % 2 == 1) break;
    out += '\n';
  }
  return out;
}

}  // namespace pemo
