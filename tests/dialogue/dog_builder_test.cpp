// The generator lays files out the way the game's own files are laid out; the other tests
// depend on that.
#include "tools/dog_builder/dog_builder.h"

#include <gtest/gtest.h>

#include "game_view.h"

namespace pemo {
namespace {

using testing::GameCutsceneName;
using testing::GameOtherLines;
using testing::GameProtagonistLines;
using testing::GameTalkedBefore;
using testing::WordAt;

TEST(DogBuilder, SampleIsLaidOutAsTheGameReadsIt) {
  const BuiltDog built = BuildDog(ExampleDogSpec());
  const std::string& bytes = built.bytes;
  EXPECT_EQ(bytes.substr(0, 4), "AmBk");
  EXPECT_EQ(bytes.substr(12, 8), "Datas   ");
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[8]) >> 4, 8);
  EXPECT_EQ(WordAt(bytes, 10) | (static_cast<std::uint8_t>(bytes[9]) << 16),
            static_cast<int>(bytes.size()) - 12);
  EXPECT_EQ(built.text_start, 52 + 3 * 96);

  // Pointer word 1 names the last padding byte of the second-to-last protagonist row: the
  // game's first record of the other character starts there, with the last protagonist row.
  const auto protagonist = GameProtagonistLines(bytes);
  const auto other = GameOtherLines(bytes);
  ASSERT_TRUE(protagonist && other);
  ASSERT_EQ(protagonist->size(), 4u);
  EXPECT_EQ((*protagonist)[0].text, "*01Hello there.*02*03Who are you?*04");
  EXPECT_EQ((*protagonist)[0].id, 1);
  ASSERT_EQ(other->size(), 6u);
  EXPECT_EQ((*other)[0].text, "*08Never mind. Goodbye!");
  EXPECT_EQ((*other)[1].id, 101);
  EXPECT_EQ(bytes[static_cast<std::size_t>(built.word1 + 20)], '\0');

  // Pointer word 2: the last byte of block 2, the high byte of the cutscene's game state.
  EXPECT_EQ(GameCutsceneName(bytes), "c01a.CUT");
  EXPECT_EQ(bytes[static_cast<std::size_t>(built.word2 + 20)], '\0');

  // Pointer word 3: the next multiple of 4 after block 3, 1 to 4 bytes on.
  EXPECT_EQ(built.word3 % 4, 0);
  const std::int64_t gap = built.word3 + 20 - built.end_of_block3;
  EXPECT_GE(gap, 1);
  EXPECT_LE(gap, 4);
  EXPECT_EQ(GameTalkedBefore(bytes),
            std::make_pair(std::string("*28You again? What is it this time?"),
                           std::string("*09Just passing through.")));
  EXPECT_EQ(bytes.substr(bytes.size() - 3), std::string(3, '\0'));
}

TEST(DogBuilder, PutsThePadByteAfterAGreetingEndingOnAnEvenDataOffset) {
  for (const char* greeting : {"ab", "abc"}) {
    DogSpec spec;
    spec.level_count = 0;
    spec.block1 = {Line(1, "x")};
    spec.cutscene = {{}, "abcd"};  // 53..60, then 61..68: block 3 ends on data offset 48
    spec.block4 = {greeting, "yo"};
    const BuiltDog built = BuildDog(spec);
    EXPECT_EQ(built.word3, 52);
    const std::size_t greeting_at = 72;
    EXPECT_EQ(built.bytes.substr(69, 3), std::string(3, '\0'));
    const std::size_t length = std::string(greeting).size();
    const std::size_t reply_at = greeting_at + 1 + length + (length % 2 == 0 ? 1 : 0);
    EXPECT_EQ(built.bytes.substr(reply_at), std::string("\x02yo"));
    EXPECT_EQ(GameTalkedBefore(built.bytes),
              std::make_pair(std::string(greeting), std::string("yo")));
  }
}

TEST(DogBuilder, AppliesRawOverrides) {
  DogSpec spec = ExampleDogSpec();
  spec.magic = "ambk";
  spec.bank_name = "Datas  X";
  spec.word1 = 0x1234;
  spec.word2 = 0x5678;
  spec.word3 = 0x9ABC;
  spec.bank_length_word = 0x01020304;
  spec.tail = "TAIL";
  spec.truncate_to = 500;
  const BuiltDog built = BuildDog(spec);
  const std::string& bytes = built.bytes;
  ASSERT_EQ(bytes.size(), 500u);
  EXPECT_EQ(bytes.substr(0, 4), "ambk");
  EXPECT_EQ(bytes.substr(12, 8), "Datas  X");
  EXPECT_EQ(WordAt(bytes, 42), 0x1234);
  EXPECT_EQ(WordAt(bytes, 44), 0x5678);
  EXPECT_EQ(WordAt(bytes, 46), 0x9ABC);
  EXPECT_EQ(WordAt(bytes, 8), 0x0102);
  EXPECT_EQ(WordAt(bytes, 10), 0x0304);
  spec.truncate_to.reset();
  const std::string whole = BuildDog(spec).bytes;
  EXPECT_EQ(whole.substr(whole.size() - 4), "TAIL");
}

}  // namespace
}  // namespace pemo
