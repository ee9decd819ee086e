#include "gametext/text_units.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace pemo::gametext_internal {

std::size_t FindLineBreak(std::string_view bytes, std::size_t from) {
  // Eight bytes at a time, each word first tested for a byte below 14 (CR is 13, LF 10), which
  // text seldom holds elsewhere; only such a word is looked at byte by byte. Lines and sentences
  // are some 25 bytes, too short for a library search (two of them, one for CR and one for LF)
  // to pay for its calls.
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const char* const data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t i = from;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    // The high bit of a byte is set where the byte is below 14, and perhaps above such a byte.
    if (((word - 14 * kOnes) & ~word & kHighBits) == 0) continue;
    for (std::size_t j = i; j < i + 8; ++j) {
      if (data[j] == '\r' || data[j] == '\n') return j;
    }
  }
  for (; i < size; ++i) {
    if (data[i] == '\r' || data[i] == '\n') return i;
  }
  return size;
}

std::vector<TextUnit> SplitLines(std::string_view bytes, std::string_view& tail) {
  std::vector<TextUnit> lines;
  // Lines of the game's files are some 25 bytes long: reserve for that many, not more.
  lines.reserve(bytes.size() / 16 + 1);
  const char* const data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t start = 0;
  while (true) {
    const std::size_t i = FindLineBreak(bytes, start);
    if (i == size) break;
    std::size_t end = i + 1;
    if (data[i] == '\r' && end < size && data[end] == '\n') ++end;
    lines.push_back({bytes.substr(start, i - start), bytes.substr(i, end - i)});
    start = end;
  }
  tail = bytes.substr(start);
  return lines;
}

bool HasReadableText(std::string_view text) {
  // A line break anywhere, even among a code's two characters, keeps the text from being offered.
  return FindLineBreak(text, 0) == text.size() && HasReadableLine(text);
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

// A hash of eight bytes at a time, each mixed in by one multiplication: the strings file's lines
// are some 25 bytes, for which the standard hash's call and mixing cost as much as the rest of
// the grouping.
std::size_t Hash(StringRole role, std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  std::uint64_t hash = (static_cast<std::uint64_t>(role) << 32 | text.size()) * kMultiplier;
  const auto mix = [&hash](std::uint64_t word) {
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
  };
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    mix(word);
  }
  if (i < size) {
    // The last bytes: the eight that end the text when it has them (a copy of a fixed size is
    // one load, where one of the few left is a call), else one by one.
    std::uint64_t word = 0;
    if (size >= 8) {
      std::memcpy(&word, data + size - 8, 8);
    } else {
      for (; i < size; ++i) word = word << 8 | static_cast<std::uint8_t>(data[i]);
    }
    mix(word);
  }
  return static_cast<std::size_t>(hash >> 32 | hash << 32);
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
