#include "gametext/text_units.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace pemo::gametext_internal {

std::vector<TextUnit> SplitLines(std::string_view bytes, std::string_view& tail) {
  std::vector<TextUnit> lines;
  // Lines of the game's files are some 25 bytes long: reserve for that many, not more.
  lines.reserve(bytes.size() / 16 + 1);
  // The next CR and the next LF are each searched for once and kept until passed, so that a file
  // without one of them is not searched to its end for every line.
  const char* const data = bytes.data();
  const std::size_t size = bytes.size();
  const auto next = [&](char c, std::size_t from) {
    const void* found = from < size ? std::memchr(data + from, c, size - from) : nullptr;
    return found == nullptr ? size
                            : static_cast<std::size_t>(static_cast<const char*>(found) - data);
  };
  std::size_t next_cr = next('\r', 0);
  std::size_t next_lf = next('\n', 0);
  std::size_t start = 0;
  while (true) {
    if (next_cr < start) next_cr = next('\r', start);
    if (next_lf < start) next_lf = next('\n', start);
    const std::size_t i = std::min(next_cr, next_lf);
    if (i == size) break;
    std::size_t end = i + 1;
    if (i == next_cr && end < size && data[end] == '\n') ++end;
    lines.push_back({bytes.substr(start, i - start), bytes.substr(i, end - i)});
    start = end;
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
    } else if (c != ' ' && !readable) {
      readable = true;
      // Only a line break matters from here on, and most texts hold none: one search says so.
      const std::string_view rest = text.substr(i + 1);
      if (rest.find('\r') == std::string_view::npos && rest.find('\n') == std::string_view::npos) {
        return true;
      }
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
  // Open addressing in one array, twice as many slots as strings or more: one allocation for
  // the whole file where a node-based map makes one for every string.
  std::size_t slot_count = 64;
  while (slot_count < 2 * offered.size()) slot_count *= 2;
  constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);
  std::vector<std::size_t> slots(slot_count, kEmpty);  // index into strings
  const KeyHash hash;
  for (const OfferedUnit& unit : offered) {
    const Key key{unit.role, text.units[unit.unit].text};
    std::size_t slot = hash(key) & (slot_count - 1);
    while (slots[slot] != kEmpty &&
           !(strings[slots[slot]].role == key.role && strings[slots[slot]].text == key.text)) {
      slot = (slot + 1) & (slot_count - 1);
    }
    if (slots[slot] == kEmpty) {
      slots[slot] = strings.size();
      add(unit, nullptr);
    } else {
      add(unit, &slots[slot]);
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
