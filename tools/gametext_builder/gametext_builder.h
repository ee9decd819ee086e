// Builds the bytes of the game's other text files from a description, in the shape the game's own
// files have: the strings file with its eight sections, cutscene files with their header,
// objects, sentences and bank names, and the credits files. Tests, fuzz seeds and the benchmark
// are made with it; it shares no code with the program's readers and writers, so it can check
// them. Every text in it is invented.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pemo {

// QUEEN2.JAS: the lines of each section in file order (descriptions, object names, room
// names, verbs, replies, animation strings, actor names, actor file names).
struct StringsSpec {
  std::array<std::vector<std::string>, 8> sections;
  std::string line_end = "\r\n";
  std::string tail;  // bytes after the last line end (a line the game drops)
};

std::string BuildStringsFile(const StringsSpec& spec);

// The game's shape: 724, 325, 126, 12, 40, 62, 74 and 64 lines (1,427), about 36 KB, with
// descriptions that name cutscenes and conversations, names shared by several lines, the
// twelve verbs and the journal's buttons among the replies.
StringsSpec GameShapedStrings();

// A strings file of a few lines per section (3, 2, 1, 2, 36, 1, 1, 1): small enough for fuzzing
// and unit tests, with the journal's buttons at replies 30 to 35.
StringsSpec SmallStrings();
std::array<int, 8> SectionSizes(const StringsSpec& spec);

struct CutsceneSpec {
  std::uint16_t bank_number = 5;
  std::uint16_t panel = 1;
  bool skippable = true;  // false: the object count is stored negative
  std::uint16_t flags = 0;
  std::string entry = "";                                   // the entry string
  std::vector<std::string> sentences;                       // one per object
  std::string object_bytes_each = std::string(14, '\x01');  // each object's fixed record
  std::string game_state = std::string(8, '\0');
  std::vector<std::string> bank_names = {"C01A.BBK"};
  char pad_byte = '\0';  // the byte that aligns a string to an even offset

  // Raw overrides, for files broken on purpose.
  std::optional<std::string> magic;
  std::optional<std::int16_t> object_count;
  std::optional<std::uint16_t> sentences_offset;
  std::optional<std::uint16_t> bank_names_offset;
  std::optional<std::uint32_t> length_word;
  std::optional<std::size_t> truncate_to;
};

struct BuiltCutscene {
  std::string bytes;
  std::size_t sentences = 0;                  // file offset of the sentence block
  std::size_t bank_names = 0;                 // file offset of the bank-names block
  std::vector<std::size_t> sentence_offsets;  // file offset of each sentence's length byte
};

BuiltCutscene BuildCutscene(const CutsceneSpec& spec);

// An invented cutscene of the game's shape: sentences with codes, "*" alone, a credits command,
// codes alone, an empty one. `number` varies sizes and texts.
CutsceneSpec GameShapedCutscene(int number);

struct CreditsSpec {
  std::vector<std::string> lines;
  std::string line_end = "\r\n";
};

std::string BuildCreditsFile(const CreditsSpec& spec);
// Commands for alignment, size, colour, pause and zone, shown lines, and "EN" at the end.
CreditsSpec GameShapedCredits(int number);

struct GeneratedEntry {
  std::string name;
  std::string bytes;
};

// QUEEN.JAS's object table: the counts of rooms, object names and descriptions (the strings
// file's layout) and each object's name and description line (a negative name: an object not
// shown yet). The bytes of a record other than those two are made up.
struct ObjectTableSpec {
  std::int16_t rooms = 126;
  std::int16_t names = 325;
  std::int16_t descriptions = 724;
  struct Object {
    std::int16_t name = 0;
    std::int16_t description = 0;
  };
  std::vector<Object> objects;
  std::optional<std::int16_t> object_count;  // a count other than the records', on purpose
};

// The bank header, the counts and the records: the first bytes of a QUEEN.JAS.
std::string BuildObjectTable(const ObjectTableSpec& spec);

// 792 objects over the lines of GameShapedStrings, many names shared, some objects hidden, some
// without a description.
ObjectTableSpec GameShapedObjects();

// All the game's other text: QUEEN2.JAS, 301 cutscene files and the two credits files.
std::vector<GeneratedEntry> GameShapedTextEntries();

}  // namespace pemo
