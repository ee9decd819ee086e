#include "gametext/text_units.h"

#include <map>
#include <utility>

namespace pemo::gametext_internal {

std::vector<TextUnit> SplitLines(std::string_view bytes, std::string& tail) {
  std::vector<TextUnit> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    std::size_t end = i + 1;
    if (c == '\r' && end < bytes.size() && bytes[end] == '\n') ++end;
    lines.push_back(
        {std::string(bytes.substr(start, i - start)), std::string(bytes.substr(i, end - i))});
    start = end;
    i = end - 1;
  }
  tail.assign(bytes.substr(start));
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
  std::vector<GameString> strings;
  std::map<std::pair<StringRole, std::string_view>, std::size_t> index_of;
  for (const OfferedUnit& unit : offered) {
    const std::string& original = text.units[unit.unit].text;
    const int place = static_cast<int>(unit.unit) + text.first_place;
    const auto [it, inserted] = index_of.try_emplace({unit.role, original}, strings.size());
    if (inserted) {
      strings.push_back({place, unit.role, original, {place}});
    } else {
      strings[it->second].places.push_back(place);
    }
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
