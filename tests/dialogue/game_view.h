// How the game itself reads a dialogue file, written from the facts the game's files show, so
// tests can check that a file the writer makes is one the game reads as intended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pemo::testing {

struct GameLine {
  int id = 0;
  std::string text;
};

// The 16-bit word at a file offset, or -1 past the end.
int WordAt(const std::string& file, std::size_t offset);

// `count` records from data offset `data_offset`: two skipped bytes, a 16-bit id, a length
// byte, the text, then zero bytes up to the next data offset that is a multiple of 4.
std::optional<std::vector<GameLine>> GameReadRecords(const std::string& file, int data_offset,
                                                     int count);

// The protagonist's records (from the end of the levels) and the other character's (from
// pointer word 1), each as many as the dialogue header says.
std::optional<std::vector<GameLine>> GameProtagonistLines(const std::string& file);
std::optional<std::vector<GameLine>> GameOtherLines(const std::string& file);

// The cutscene file name at pointer word 2.
std::optional<std::string> GameCutsceneName(const std::string& file);

// The two "talked before" lines at pointer word 3: a length byte and the text each; after a
// non-empty line the game moves on to the next even data offset.
std::optional<std::pair<std::string, std::string>> GameTalkedBefore(const std::string& file);

}  // namespace pemo::testing
