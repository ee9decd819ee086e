// The names of the font scripts (character-set numbers) as the settings frames show them, and
// the way back from a name, for commands that take a script by its name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pemo {

struct ScriptEntry {
  int number;
  std::string_view name;
};

// Every script with a name, in the order of their numbers.
std::span<const ScriptEntry> NamedScripts();

// The display name of a character-set number: "Western" for 0, "Greek" for 161 and so on; a
// number outside the table as its decimal text ("85").
std::string ScriptName(int script);

// The number of a script given by its display name in any letter case ("greek", "OEM/DOS"), or
// by its decimal number from 0 to 255; nothing for any other text.
std::optional<int> ScriptNumberFromName(std::string_view name);

}  // namespace pemo
