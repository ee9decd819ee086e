#include "gametext/text_units.h"

#include <functional>
#include <unordered_map>
#include <utility>

namespace pemo::gametext_internal {

std::vector<TextUnit> SplitLines(std::string_view bytes, std::string_view& tail) {
  std::vector<TextUnit> lines;
  // Lines of the game's files are some 25 bytes long: reserve for that many, not more.
  lines.reserve(bytes.size() / 16 + 1);
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    std::size_t end = i + 1;
    if (c == '\r' && end < bytes.size() && bytes[end] == '\n') ++end;
    lines.push_back({bytes.substr(start, i - start), bytes.substr(i, end - i)});
    start = end;
    i = end - 1;
  }
  tail = bytes.substr(start);
  return lines;
}

bool HasReadableText(std::string_view text) {
  bool readable = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') return false;
    if (c == '*') {
      i += 2;
    } else if (c != ' ') {
      readable = true;
    }
  }
  return readable;
}

std::vector<GameString> GroupStrings(const GameText& text,
                                     const std::vector<OfferedUnit>& offered) {
  // The same text in two roles is two strings.
  struct Key {
    StringRole role;
    std::string_view text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::string_view>()(key.text) * 31 + static_cast<std::size_t>(key.role);
    }
  };
  std::vector<GameString> strings;
  strings.reserve(offered.size());
  const auto add = [&](const OfferedUnit& unit, std::size_t* same) {
    const std::string_view original = text.units[unit.unit].text;
    const int place = static_cast<int>(unit.unit) + text.first_place;
    if (same != nullptr) {
      strings[*same].places.push_back(place);
    } else {
      strings.push_back({place, unit.role, original, {place}});
    }
  };
  // A cutscene offers a handful of sentences: comparing them all costs less than a table.
  constexpr std::size_t kFewStrings = 32;
  if (offered.size() <= kFewStrings) {
    for (const OfferedUnit& unit : offered) {
      const std::string_view original = text.units[unit.unit].text;
      std::size_t index = 0;
      while (index < strings.size() &&
             (strings[index].role != unit.role || strings[index].text != original)) {
        ++index;
      }
      add(unit, index < strings.size() ? &index : nullptr);
    }
    return strings;
  }
  std::unordered_map<Key, std::size_t, KeyHash> index_of;
  index_of.reserve(offered.size());
  for (const OfferedUnit& unit : offered) {
    const auto [it, inserted] =
        index_of.try_emplace(Key{unit.role, text.units[unit.unit].text}, strings.size());
    add(unit, inserted ? nullptr : &it->second);
  }
  return strings;
}

GameTextError MakeError(GameTextErrorKind kind, std::string_view file, std::string place,
                        std::string reason) {
  GameTextError error;
  error.kind = kind;
  error.file = std::string(file);
  error.place = std::move(place);
  error.reason = std::move(reason);
  return error;
}

}  // namespace pemo::gametext_internal
