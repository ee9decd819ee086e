// Builds the bytes of a dialogue file from a description, laid out the way the game lays out
// its own files. Tests, fuzz seeds and the sample file are made with it; it shares no code with
// the program's reader and writer, so it can check them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pemo {

// A record of blocks 1 to 3 as the editor reads it: three control bytes and a text.
struct DogRecord {
  std::array<std::uint8_t, 3> control_bytes{};
  std::string text;
};

struct DogSpec {
  std::int16_t level_count = 1;  // stored as is; negative values are allowed
  std::uint16_t unique_key = 0x0107;
  std::uint16_t talk_key = 0x0042;
  int length_flags = 8;

  // Block 1 holds every protagonist record as the editor reads it, the record that the reader
  // takes after its loop included; pointer word 1 names the last byte of the one before it.
  std::vector<DogRecord> block1;
  std::vector<DogRecord> block2;
  DogRecord cutscene;
  // Plain records of block 4, written one after another ("" is a single zero byte).
  std::vector<std::string> block4;
  // As the game's files do: pointer word 3 at the next data offset after block 3 that is a
  // multiple of 4, zero bytes up to it, block4[0] there (the greeting), and after a non-empty
  // greeting one zero byte when it ends on an even data offset, so the reply block4[1] starts
  // at an even one. Off: pointer word 3 stands 4 bytes after block 3 and block 4 is written as
  // listed.
  bool game_block4_layout = true;
  int trailing_zeros = 0;

  // Raw overrides, for files that are broken on purpose.
  std::optional<std::string> magic;      // bytes 0 to 3
  std::optional<std::string> bank_name;  // bytes 12 to 19
  std::optional<std::uint16_t> word1;
  std::optional<std::uint16_t> word2;
  std::optional<std::uint16_t> word3;
  std::optional<std::uint32_t> bank_length_word;  // bytes 8 to 11 as they stand
  std::string tail;                               // raw bytes after the trailing zeros
  std::optional<std::size_t> truncate_to;         // cut the file to this many bytes
};

struct BuiltDog {
  std::string bytes;
  int text_start = 0;  // offset of the last byte before block 1
  // Pointer words as written.
  int word1 = 0;
  int word2 = 0;
  int word3 = 0;
  std::int64_t end_of_block3 = 0;  // offset of the last byte of block 3
};

BuiltDog BuildDog(const DogSpec& spec);

// The invented conversation of the sample file EXAMPLE1.DOG.
DogSpec ExampleDogSpec();

// An invented conversation of the game's shape, some 40 messages; `number` varies how many lines
// each block has and what they say. (The game's 73 dialogue files hold 2,511 messages; 73 of
// these hold some 3,000, which with the generated other text make the game's 4,900.)
DogSpec GameShapedDialogueSpec(int number);

// A record whose control bytes carry the game's 16-bit line id in bytes 2 and 3.
DogRecord Line(std::uint16_t id, std::string text);

}  // namespace pemo
