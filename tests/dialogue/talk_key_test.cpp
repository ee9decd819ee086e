/*
 * Checks that TalkKey reads its 16-bit value from the right place in a built file, and gives
 * nothing when the file is too short.
 */
#include "dialogue/talk_key.h"

#include <gtest/gtest.h>

#include "tools/dog_builder/dog_builder.h"

namespace pemo {
namespace {

TEST(TalkKey, IsTheWordAtDataOffsetFour) {
  // Zero is a key like the others, distinct from none, and the two bytes of 0x1234 differ, so a
  // swapped order would show.
  for (const std::uint16_t key : {0, 6, 84, 0x1234, 0xffff}) {
    DogSpec spec = ExampleDogSpec();
    spec.talk_key = key;
    // Differs from all the keys tried, so reading this field by mistake fails.
    spec.unique_key = 0x0707;
    EXPECT_EQ(TalkKey(BuildDog(spec).bytes), key);
  }
}

TEST(TalkKey, NoneInAFileThatEndsBeforeIt) {
  const std::string bytes = BuildDog(ExampleDogSpec()).bytes;
  // Only one of the key's two bytes is left.
  EXPECT_EQ(TalkKey(bytes.substr(0, kTalkKeyOffset + 1)), std::nullopt);
  EXPECT_EQ(TalkKey(""), std::nullopt);
  EXPECT_TRUE(TalkKey(bytes.substr(0, kTalkKeyOffset + 2)).has_value());
}

}  // namespace
}  // namespace pemo
