/*
 * Tests the generators that stand in for real game files in the other tests. The game-shaped data
 * must have the section sizes, entry names and rough file size the readers are tried against, and
 * a small cutscene is checked offset by offset. A slip in a generator would otherwise surface as a
 * puzzling failure in a reader's test.
 */
#include "tools/gametext_builder/gametext_builder.h"

#include <gtest/gtest.h>

#include <set>

namespace pemo {
namespace {

TEST(GametextBuilder, GameShapedStringsHaveTheGamesSectionsAndSize) {
  const StringsSpec spec = GameShapedStrings();
  // The eight sizes add up to 1427 lines.
  EXPECT_EQ(SectionSizes(spec), (std::array<int, 8>{724, 325, 126, 12, 40, 62, 74, 64}));
  const std::string bytes = BuildStringsFile(spec);
  EXPECT_GT(bytes.size(), 33000u);
  EXPECT_LT(bytes.size(), 40000u);
  EXPECT_EQ(spec.sections[4][29], "Close");
  EXPECT_EQ(spec.sections[4][34], "No");
  EXPECT_EQ(spec.sections[3][3], "----");
}

TEST(GametextBuilder, GameShapedEntriesAreTheGamesSet) {
  const std::vector<GeneratedEntry> entries = GameShapedTextEntries();
  // 301 cutscenes, one strings file and two credits files make 304.
  ASSERT_EQ(entries.size(), 304u);
  std::set<std::string> names;
  int cutscenes = 0;
  for (const GeneratedEntry& entry : entries) {
    names.insert(entry.name);
    // Twelve characters are a DOS name in full: 8, a dot and 3.
    EXPECT_LE(entry.name.size(), 12u) << entry.name;
    if (entry.name.ends_with(".CUT")) ++cutscenes;
  }
  EXPECT_EQ(names.size(), entries.size());
  EXPECT_EQ(cutscenes, 301);
  EXPECT_TRUE(names.count("QUEEN2.JAS"));
  EXPECT_TRUE(names.count("CREDIT1.CRD"));
  EXPECT_TRUE(names.count("CREDIT2.CRD"));
}

TEST(GametextBuilder, CutsceneLayoutIsTheGames) {
  CutsceneSpec spec;
  spec.entry = "E";
  spec.sentences = {"ab", "", "abcd"};
  spec.bank_names = {"X.BBK"};
  const BuiltCutscene built = BuildCutscene(spec);
  const std::string& bytes = built.bytes;
  EXPECT_EQ(bytes.substr(0, 4), "AmBk");
  EXPECT_EQ(bytes.substr(12, 8), "Datas   ");
  // Header 20, fields 12, three objects of 14 bytes, a game state of 8.
  EXPECT_EQ(built.sentences, 20u + 12 + 42 + 8);
  // "E": length and one byte end on an even offset; "ab" needs a pad; "" is the length byte
  // alone; "abcd" from an odd offset ends on an even one.
  EXPECT_EQ(bytes.substr(built.sentences, 2), std::string("\x01"
                                                          "E",
                                                          2));
  // The block starts at 82 and "E" fills 82 and 83. "ab" takes 84 to 86 with a pad at 87, "" takes
  // 88, and "abcd" takes 89 to 93, which puts the bank names at 94.
  EXPECT_EQ(built.sentence_offsets, (std::vector<std::size_t>{84, 88, 89}));
  EXPECT_EQ(built.bank_names, 94u);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));
  const auto word = [&](std::size_t at) {
    // Words are stored high byte first. The casts keep bytes from 0x80 up from being widened as
    // negative numbers.
    return static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
  };
  EXPECT_EQ(word(22), 3);
  // These offsets count from the end of the 20-byte header: 62 + 20 = 82 for the sentences, 54 +
  // 20 = 74 for the game state and 74 + 20 = 94 for the bank names.
  EXPECT_EQ(word(28), 62);
  EXPECT_EQ(word(26), 54);
  EXPECT_EQ(word(30), 74);
  EXPECT_EQ(word(8), 0x8000);
  EXPECT_EQ(word(10), static_cast<int>(bytes.size() - 12));
}

}  // namespace
}  // namespace pemo
