// The text of the settings file: an INI file with the store's values in one [General] section,
// in their order, names and values escaped the way QSettings does it so that QSettings reads
// the same values (bytes as Latin-1 characters). Bytes from 0x80 on that stand unescaped in a
// file (QSettings writes such characters as UTF-8) are read as they stand. Standard library
// only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

struct SettingsValue {
  std::string name;   // free text: "Remember last directory"
  std::string value;  // bytes

  friend bool operator==(const SettingsValue&, const SettingsValue&) = default;
};

// Value names compare without regard to ASCII letter case, as registry names do.
bool SameValueName(std::string_view a, std::string_view b);

// What a settings file holds: its values, and the lines that are none, kept as they stand so
// that writing the file back loses nothing a person put there.
struct SettingsFileContents {
  std::vector<SettingsValue> values;
  // Lines that are neither blank, a comment, a section header nor "name=value" (an unclosed
  // section header or quotation, a line without "=" or without a name), in file order.
  std::vector<std::string> kept_lines;

  friend bool operator==(const SettingsFileContents&, const SettingsFileContents&) = default;
};

// The values in file order; a later line with the same name replaces the value in place.
// Values of another section [S] come back named "S/name", as QSettings names them. A line that
// is no value is kept and the reading goes on.
SettingsFileContents ReadSettingsFile(std::string_view text);

// The values of a file that holds nothing else; nullopt when a line is no value (see
// SettingsFileContents::kept_lines).
std::optional<std::vector<SettingsValue>> ParseSettingsFile(std::string_view text);

// The file text for the values, in their order. Pure ASCII: every byte that is not printable
// ASCII is escaped. ParseSettingsFile(FormatSettingsFile(v)) gives v back.
std::string FormatSettingsFile(const std::vector<SettingsValue>& values);

// The same followed by the kept lines as they stood: ReadSettingsFile gives the contents back.
std::string FormatSettingsFile(const SettingsFileContents& contents);

}  // namespace pemo
