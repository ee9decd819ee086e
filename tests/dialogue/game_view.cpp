/*
 * Reads a file by the game's own rules, apart from the editor's reader, so tests can check a
 * written file from the other side. Each function finds its block through counts and pointer words
 * in the fixed part, all counted from offset 20.
 */
#include "game_view.h"

#include <cstdlib>

namespace pemo::testing {
namespace {

constexpr int kDataStart = 20;

// Gives -1 past the end, which no real byte can equal because of the unsigned cast.
int ByteAt(const std::string& file, std::size_t offset) {
  return offset < file.size() ? static_cast<std::uint8_t>(file[offset]) : -1;
}

}  // namespace

int WordAt(const std::string& file, std::size_t offset) {
  if (offset + 1 >= file.size()) return -1;
  return ByteAt(file, offset) << 8 | ByteAt(file, offset + 1);
}

std::optional<std::vector<GameLine>> GameReadRecords(const std::string& file, int data_offset,
                                                     int count) {
  std::vector<GameLine> lines;
  std::size_t at = static_cast<std::size_t>(data_offset + kDataStart);
  for (int i = 0; i < count; ++i) {
    const int id = WordAt(file, at + 2);
    const int length = ByteAt(file, at + 4);
    // One record that runs past the end makes the whole result empty instead of returning the
    // lines before it.
    if (id < 0 || length < 0 || at + 5 + static_cast<std::size_t>(length) > file.size()) {
      return std::nullopt;
    }
    lines.push_back({id, file.substr(at + 5, static_cast<std::size_t>(length))});
    std::size_t data_end = at + 5 + static_cast<std::size_t>(length) - kDataStart;
    // Rounds up to a multiple of four: 41 becomes 44, and 44 stays.
    data_end = (data_end + 3) / 4 * 4;
    at = data_end + kDataStart;
  }
  return lines;
}

std::optional<std::vector<GameLine>> GameProtagonistLines(const std::string& file) {
  // The cast restores the sign, so 0xFFFE becomes -2 and counts as two levels.
  const int level_count = static_cast<std::int16_t>(WordAt(file, 20));
  return GameReadRecords(file, 32 + 96 * std::abs(level_count), WordAt(file, 26));
}

std::optional<std::vector<GameLine>> GameOtherLines(const std::string& file) {
  return GameReadRecords(file, WordAt(file, 42), WordAt(file, 28));
}

std::optional<std::string> GameCutsceneName(const std::string& file) {
  const std::size_t at = static_cast<std::size_t>(WordAt(file, 44) + kDataStart);
  const int length = ByteAt(file, at + 4);
  if (length < 0 || at + 5 + static_cast<std::size_t>(length) > file.size()) return std::nullopt;
  return file.substr(at + 5, static_cast<std::size_t>(length));
}

std::optional<std::pair<std::string, std::string>> GameTalkedBefore(const std::string& file) {
  std::size_t at = static_cast<std::size_t>(WordAt(file, 46) + kDataStart);
  std::string lines[2];
  for (std::string& line : lines) {
    const int length = ByteAt(file, at);
    if (length < 0 || at + 1 + static_cast<std::size_t>(length) > file.size()) {
      return std::nullopt;
    }
    line = file.substr(at + 1, static_cast<std::size_t>(length));
    at += 1 + static_cast<std::size_t>(length);
    // An empty line takes just its length byte, with no skip after it.
    if (length > 0 && (at - kDataStart) % 2 == 1) ++at;
  }
  return std::make_pair(lines[0], lines[1]);
}

}  // namespace pemo::testing
