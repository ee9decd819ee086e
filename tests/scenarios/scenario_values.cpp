/*
 * Turns the words of a scenario script into typed values and back into text for failure messages.
 * The parsers return an empty optional for text they do not accept and report nothing themselves,
 * so the caller decides what problem to raise. ParseInteger is the common base: the colour and key
 * parsers call it on pieces of their text and then apply their own ranges. The functions hold no
 * state between calls; only ReadWholeFile touches the disk.
 */
#include "scenario_values.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "ui/colours.h"
#include "ui/toolkit/dump_format.h"
#include "ui/toolkit/keys.h"

namespace pemo::scenario {
namespace {

namespace fs = std::filesystem;

struct KeyName {
  const char* name;
  int code;
};

// Searched from the top by exact, case-sensitive name. Several names may share one code, as "Esc"
// and "Escape" do.
constexpr KeyName kKeyNames[] = {
    {"Pause", key::kPause},   {"Break", key::kPause},  {"Esc", key::kEscape},
    {"Escape", key::kEscape}, {"Enter", key::kReturn}, {"Return", key::kReturn},
    {"Tab", key::kTab},       {"Back", key::kBack},    {"Backspace", key::kBack},
    {"Delete", key::kDelete}, {"Del", key::kDelete},   {"Left", key::kLeft},
    {"Right", key::kRight},   {"Up", key::kUp},        {"Down", key::kDown},
    {"Home", key::kHome},     {"End", key::kEnd},      {"Space", key::kSpace},
    {"Shift", key::kShift},   {"Ctrl", key::kControl}, {"Alt", key::kMenu},
};

}  // namespace

// A Status holding a Problem means the run stops; an empty one means there is nothing to report.
// This and Failure differ only in the exit code they attach.
Status ScriptError(std::string text) { return Problem{kScriptError, std::move(text)}; }
Status Failure(std::string text) { return Problem{kExpectationFailed, std::move(text)}; }

std::string Show(std::string_view value) { return "\"" + EscapeDumpValue(value) + "\""; }

// Both values go through Show, so control bytes appear escaped and the two quoted texts line up
// below each other.
Status Mismatch(std::string_view what, std::string_view expected, std::string_view actual) {
  return Failure(std::string(what) + "\n  expected: " + Show(expected) +
                 "\n  actual:   " + Show(actual));
}

std::optional<long long> ParseInteger(std::string_view text) {
  long long value = 0;
  int base = 10;
  // More than two characters are required, so a bare "0x" stays decimal: the parse stops at the
  // "x" and the leftover makes it fail. "0x1F" loses its prefix and gives 31.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The parse has to use up the whole text: "12px" stops after 12 and is refused. from_chars skips
  // no leading blanks and takes no "+", so " 12" and "+12" fail too, as does a number too large
  // for long long.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> ParseDouble(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, or at a NUL inside the string; either way
  // `end` falls short of the size and the text is refused.
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

// "rgb(255,0,0)" as the colour number the controls hold.
std::optional<std::string> ColourValue(std::string_view text) {
  // The prefix test comes first, so back() is not reached for empty text. Past this line the text
  // has at least five characters, which keeps size() - 5 below from wrapping around.
  if (text.substr(0, 4) != "rgb(" || text.back() != ')') return std::nullopt;
  std::string_view inner = text.substr(4, text.size() - 5);
  int parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = inner.find(',');
    // The first two parts need a comma after them and the third must have none. "rgb(1,2)" fails
    // at the second part, "rgb(1,2,3,4)" at the third.
    if ((comma == std::string_view::npos) != (i == 2)) return std::nullopt;
    // With no comma, substr(0, npos) takes the rest of the text. A blank after a comma is refused,
    // because ParseInteger does not skip it.
    auto value = ParseInteger(inner.substr(0, comma));
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    parts[i] = static_cast<int>(*value);
    inner = comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
  }
  return std::to_string(Rgb(parts[0], parts[1], parts[2]));
}

// Returns empty text both for a file that cannot be opened and for one that is empty; only `ok`
// tells them apart. It may be null when the caller does not care. Binary mode keeps CR LF and
// other bytes as they are on disk.
std::string ReadWholeFile(const fs::path& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (ok != nullptr) *ok = false;
    return {};
  }
  std::ostringstream out;
  out << in.rdbuf();
  if (ok != nullptr) *ok = true;
  return out.str();
}

// Small files that start like images of each kind the picture boxes accept.
std::optional<std::string> ImageBytes(std::string kind) {
  // `kind` is a copy, so it can be lowered in place. The cast to unsigned char matters because
  // tolower is undefined for negative values other than EOF.
  std::transform(kind.begin(), kind.end(), kind.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  using namespace std::string_literals;
  // The literals here carry the `s` suffix because they contain zero bytes: it keeps their full
  // length, where a conversion from const char* would stop at the first zero.
  if (kind == "bmp" || kind == "dib") {
    // A 1x1 24-bit bitmap.
    return "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0"s
           "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0\x13\x0B\0\0\x13\x0B\0\0"
           "\0\0\0\0\0\0\0\0"s
           "\xFF\x00\x00\x00"s;
  }
  if (kind == "gif") {
    return "GIF89a\x01\0\x01\0\x80\0\0\xFF\xFF\xFF\0\0\0!\xF9\x04\x01\0\0\0\0"s
           ",\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;"s;
  }
  if (kind == "jpg" || kind == "jpeg")
    return "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0\xFF\xD9"s;
  if (kind == "png") {
    return "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90wS\xDE"s;
  }
  if (kind == "ico" || kind == "cur") {
    std::string bytes = "\0\0\x01\0\x01\0"s;
    // The two kinds share their bytes except for this one, which is patched before the rest is
    // appended.
    if (kind == "cur") bytes[2] = '\x02';
    bytes += "\x01\x01\0\0\x01\0\x20\0\x30\0\0\0\x16\0\0\0"s;
    return bytes;
  }
  if (kind == "wmf") return "\xD7\xCD\xC6\x9A"s + std::string(36, '\0');
  // The " EMF" mark lands at offset 40, after 4 + 36 bytes, and the result is 48 bytes long.
  if (kind == "emf") {
    std::string bytes = "\x01\0\0\0"s + std::string(36, '\0') + " EMF"s + std::string(4, '\0');
    return bytes;
  }
  return std::nullopt;
}

// "Ctrl+Shift+F12" as a key code and shift state.
std::optional<std::pair<int, int>> ParseKey(std::string_view spec) {
  int shift = 0;
  while (true) {
    const std::size_t plus = spec.find('+');
    // A plus at the very end is not a separator, so it stays in the key's name. "Ctrl+" therefore
    // stops here as a whole and matches no key below.
    if (plus == std::string_view::npos || plus + 1 == spec.size()) break;
    const std::string_view modifier = spec.substr(0, plus);
    if (modifier == "Ctrl") {
      shift |= shift::kCtrl;
    } else if (modifier == "Shift") {
      shift |= shift::kShift;
    } else if (modifier == "Alt") {
      shift |= shift::kAlt;
    } else {
      return std::nullopt;
    }
    spec.remove_prefix(plus + 1);
  }
  // "F12" gives kF1 + 11. "F13" is out of range and falls through to the later checks, which
  // refuse it; a lone "F" is too short for this branch and is the letter key.
  if (spec.size() >= 2 && spec[0] == 'F') {
    if (auto n = ParseInteger(spec.substr(1)); n && *n >= 1 && *n <= 12) {
      return std::pair{key::kF1 + static_cast<int>(*n) - 1, shift};
    }
  }
  // Letters give their upper-case code in either case, and "A" does not add the shift state.
  // Single digits are taken here as characters, ahead of the numeric codes below: "5" is the key
  // '5', code 53, not code 5.
  if (spec.size() == 1) {
    const char c = spec[0];
    if (c >= 'A' && c <= 'Z') return std::pair{static_cast<int>(c), shift};
    if (c >= 'a' && c <= 'z') return std::pair{c - 'a' + 'A', shift};
    if (c >= '0' && c <= '9') return std::pair{static_cast<int>(c), shift};
  }
  for (const KeyName& name : kKeyNames) {
    if (spec == name.name) return std::pair{name.code, shift};
  }
  // Last resort: a raw key code from 1 to 255, decimal or hexadecimal, so "13" and "0x0D" mean the
  // same key.
  if (auto code = ParseInteger(spec); code && *code > 0 && *code < 256) {
    return std::pair{static_cast<int>(*code), shift};
  }
  return std::nullopt;
}

std::optional<MessageIcon> ParseIcon(std::string_view text) {
  if (text == "none") return MessageIcon::kNone;
  if (text == "information") return MessageIcon::kInformation;
  if (text == "exclamation") return MessageIcon::kExclamation;
  if (text == "critical") return MessageIcon::kCritical;
  return std::nullopt;
}

std::string IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone:
      return "none";
    case MessageIcon::kInformation:
      return "information";
    case MessageIcon::kExclamation:
      return "exclamation";
    case MessageIcon::kCritical:
      return "critical";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "?";
}

// Walks the columns in order and compares the whole header exactly, so the first match wins and a
// difference in letter case finds nothing.
std::optional<Column> ColumnByHeader(std::string_view header) {
  for (int i = 0; i < kColumnCount; ++i) {
    const auto column = static_cast<Column>(i);
    if (ColumnHeader(column) == header) return column;
  }
  return std::nullopt;
}

// Compares by the operator of an expectation: "=", "!=" or "contains".
std::optional<bool> Compare(std::string_view op, std::string_view actual,
                            std::string_view expected) {
  // The comparison is on bytes and respects letter case. An unknown operator gives nothing rather
  // than false, so it can be told from a comparison that failed.
  if (op == "=") return actual == expected;
  if (op == "!=") return actual != expected;
  if (op == "contains") return actual.find(expected) != std::string_view::npos;
  return std::nullopt;
}

}  // namespace pemo::scenario
