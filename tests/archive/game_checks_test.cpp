/*
 * Runs the separate checks on file names, dialogue bytes and version bytes against small samples
 * made in memory, without opening an archive. A check that fails is recognised by its error code
 * or by a piece of its message.
 */
#include "archive/game_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tools/archive_builder/archive_builder.h"

namespace pemo {
namespace {

using ::testing::HasSubstr;

TEST(GameChecks, DialogueFileNamesEndInDogInAnyCase) {
  const struct {
    const char* name;
    bool dialogue;
  } cases[] = {
      {"FAYE1.DOG", true}, {"faye1.dog", true},  {"X.DoG", true},
      {".DOG", true},      {"DOG", false},       {"FAYE1.DOGS", false},
      {"FAYE1DOG", false}, {"QUEEN.JAS", false}, {"", false},
  };
  // The dot is part of the ending: ".DOG" passes with nothing before it, while "DOG" and
  // "FAYE1DOG" do not.
  for (const auto& c : cases) EXPECT_EQ(IsDialogueFileName(c.name), c.dialogue) << c.name;
}

TEST(GameChecks, ADialogueFileTheGameReadsPassesWithItsMessageCount) {
  const DialogueFileCheck check =
      CheckDialogueFile("EXAMPLE1.DOG", BuildDog(ExampleDogSpec()).bytes);
  EXPECT_TRUE(check.problem.ok()) << check.problem.message;
  EXPECT_EQ(check.message_count, 13);

  DogSpec most = SampleDialogueSpec("FAYE1.DOG");
  most.level_count = -17;  // negative: the player cannot leave; the magnitude counts
  most.cutscene.text = std::string(20, 'c');
  EXPECT_TRUE(CheckDialogueFile("F.DOG", BuildDog(most).bytes).problem.ok());
  // A count of -17 passed and -18 fails, so 17 is the largest magnitude taken.
  most.level_count = -18;
  EXPECT_THAT(CheckDialogueFile("F.DOG", BuildDog(most).bytes).problem.message,
              HasSubstr("18 levels"));
}

TEST(GameChecks, VersionBytesMustMatchTheHeader) {
  // The explicit length keeps the closing zero byte; made from the literal alone, the string would
  // stop after five characters.
  const std::string version("CEM10\0", 6);
  EXPECT_TRUE(CheckJasVersion(version, version).ok());
  EXPECT_EQ(CheckJasVersion(version, std::string("CEM10\x01", 6)).error,
            ArchiveError::kGameWouldStop);
  EXPECT_THAT(CheckJasVersion(version, "").message, HasSubstr("too short"));
  EXPECT_TRUE(CheckVersionString(version).ok());
  EXPECT_FALSE(CheckVersionString("C").ok());
  EXPECT_FALSE(CheckVersionString("ceM10").ok());
}

}  // namespace
}  // namespace pemo
