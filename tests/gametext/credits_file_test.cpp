/*
 * Tests reading a credits file into translatable strings and building it back. The generator makes
 * both the input and the expected output, so the comparisons cover whole files byte for byte. Keys
 * and places are line numbers counted from 1, and a repeated line becomes one string with several
 * places.
 */
#include "gametext/credits_file.h"

#include <gtest/gtest.h>

#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

TEST(CreditsFile, OffersShownLinesBeforeTheEnd) {
  CreditsSpec spec;
  spec.lines = {".C", "Design", "", ".P50", "Programming", "   ", "Design", "EN", "After", ".EN"};
  const GameTextReadResult read = ReadCreditsFile("CREDIT1.CRD", BuildCreditsFile(spec));
  ASSERT_TRUE(read.ok()) << read.error.Message();
  const GameText& text = *read.text;
  EXPECT_EQ(text.kind, GameTextKind::kCredits);
  ASSERT_EQ(text.strings.size(), 2u);
  EXPECT_EQ(text.strings[0].key, 2);
  EXPECT_EQ(text.strings[0].text, "Design");
  EXPECT_EQ(text.strings[0].places, (std::vector<int>{2, 7}));
  EXPECT_EQ(text.strings[1].key, 5);
  EXPECT_EQ(text.strings[1].role, StringRole::kCreditsLine);
}

TEST(CreditsFile, CommandsAndTheEnd) {
  // The two answers are independent: EN ends the credits without being a command, while .ENx is a
  // command that does not end them. Trailing spaces after EN are accepted, but a space before the
  // dot makes the line no command.
  const struct {
    std::string line;
    bool command;
    bool end;
  } cases[] = {
      {".C", true, false},      {".EN", true, true},   {"EN", false, true},
      {"EN  ", false, true},    {"ENd", false, false}, {".ENx", true, false},
      {"Design", false, false}, {"", false, false},    {" .C", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsCreditsCommand(c.line), c.command) << c.line;
    EXPECT_EQ(EndsCredits(c.line), c.end) << c.line;
  }
}

TEST(CreditsFile, UnchangedFileWritesBackByteIdenticalAndTranslationsReplaceLines) {
  const CreditsSpec spec = GameShapedCredits(1);
  const std::string bytes = BuildCreditsFile(spec);
  const GameTextReadResult read = ReadCreditsFile("CREDIT1.CRD", bytes);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(BuildGameText(*read.text, {}).bytes, bytes);

  const GameString& first = read.text->strings.front();
  const GameTextBuildResult built = BuildGameText(*read.text, {{first.key, "Flug der Königin"}});
  ASSERT_TRUE(built.ok());
  CreditsSpec expected = spec;
  // Places count from 1 and the spec's lines from 0. Each place of the string changes, not just
  // the first.
  for (int place : first.places) expected.lines[place - 1] = "Flug der Königin";
  EXPECT_EQ(built.bytes, BuildCreditsFile(expected));
}

}  // namespace
}  // namespace pemo
