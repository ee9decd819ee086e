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
      // Only a line break matters from here on, and most texts hold none: one pass says so. A
      // loop, not two searches: a sentence is too short for a search to pay for its call.
      const std::string_view rest = text.substr(i + 1);
      if (std::none_of(rest.begin(), rest.end(), [](char r) { return r == '\r' || r == '\n'; })) {
        return true;
      }
    }
  }
  return readable;
}

bool HasReadableLine(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '*') {
      i += 2;
    } else if (line[i] != ' ') {
      return true;
    }
  }
  return false;
}

namespace {

constexpr std::size_t kEmptySlot = static_cast<std::size_t>(-1);

// A cutscene offers a handful of sentences: comparing them all costs less than a table.
constexpr std::size_t kFewStrings = 32;

std::size_t Hash(StringRole role, std::string_view text) {
  return std::hash<std::string_view>()(text) * 31 + static_cast<std::size_t>(role);
}

}  // namespace

StringGrouper::StringGrouper(const GameText& text, std::size_t most) : text_(text) {
  strings_.reserve(most);
  if (most > kFewStrings) {
    std::size_t slot_count = 64;
    while (slot_count < 2 * most) slot_count *= 2;
    slots_.assign(slot_count, kEmptySlot);
  }
}

void StringGrouper::Add(std::size_t unit, StringRole role) {
  const std::string_view original = text_.units[unit].text;
  const int place = static_cast<int>(unit) + text_.first_place;
  const auto same = [&](const GameString& string) {
    return string.role == role && string.text == original;
  };
  // The same text in two roles is two strings.
  std::size_t found = kEmptySlot;
  if (slots_.empty()) {
    for (std::size_t i = 0; i < strings_.size() && found == kEmptySlot; ++i) {
      if (same(strings_[i])) found = i;
    }
  } else {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Hash(role, original) & mask;
    while (slots_[slot] != kEmptySlot && !same(strings_[slots_[slot]])) slot = (slot + 1) & mask;
    if (slots_[slot] == kEmptySlot) {
      slots_[slot] = strings_.size();  // the string added below
    } else {
      found = slots_[slot];
    }
  }
  if (found != kEmptySlot) {
    strings_[found].places.push_back(place);
  } else {
    strings_.push_back({place, role, original, {place}});
  }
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
