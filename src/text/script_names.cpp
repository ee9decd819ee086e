/*
 * Translates between character-set numbers and display names through one constant table. Numbers
 * without a name travel as decimal text, so what ScriptName gives for 0 to 255 can be read back by
 * ScriptNumberFromName.
 */
#include "text/script_names.h"

#include <array>
#include <charconv>

namespace pemo {
namespace {

// NamedScripts hands the rows out as they stand, so they must stay sorted by number. The array
// size is written out and has to change with the rows.
constexpr std::array<ScriptEntry, 19> kScripts{{
    {0, "Western"},          {1, "Other"},
    {2, "Symbol"},           {77, "Mac"},
    {128, "Japanese"},       {129, "Hangul"},
    {130, "Hangul (Johab)"}, {134, "Chinese_GB2312"},
    {136, "Chinese_Big5"},   {161, "Greek"},
    {162, "Turkish"},        {163, "Vietnamese"},
    {177, "Hebrew"},         {178, "Arabic"},
    {186, "Baltic"},         {204, "Cyrillic"},
    {222, "Thai"},           {238, "Central European"},
    {255, "OEM/DOS"},
}};

// Only A to Z are folded, independent of the locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

}  // namespace

// The span points at static storage and stays valid for the whole run.
std::span<const ScriptEntry> NamedScripts() { return kScripts; }

std::string ScriptName(int script) {
  for (const ScriptEntry& entry : kScripts) {
    if (entry.number == script) return std::string(entry.name);
  }
  return std::to_string(script);
}

std::optional<int> ScriptNumberFromName(std::string_view name) {
  for (const ScriptEntry& entry : kScripts) {
    if (EqualIgnoringAsciiCase(entry.name, name)) return entry.number;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // Signs of a partial number are refused: "85" is read, "85a" and "" are not.
  if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
    return std::nullopt;
  }
  if (number < 0 || number > 255) return std::nullopt;
  return number;
}

}  // namespace pemo
