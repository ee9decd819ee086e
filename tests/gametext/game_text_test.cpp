/*
 * Tests the common entry points for the game's text files: finding a file's kind from its name,
 * reading it with the matching reader, and writing it back with translations. The name alone
 * decides which reader runs, and the content must then satisfy that reader. The writer takes
 * translations keyed by string and refuses the whole build when one of them cannot be stored,
 * naming the string at fault.
 */
#include "gametext/game_text.h"

#include <gtest/gtest.h>

#include "gametext/strings_file.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

TEST(GameText, KindFollowsTheEntryName) {
  // Cutscenes and credits are known by their extension in either letter case, but the extension
  // must end the name and something must stand before it. Strings go by more than the extension,
  // since QUEEN.JAS has the same one as QUEEN2.JAS and gets no kind.
  const struct {
    std::string name;
    std::optional<GameTextKind> kind;
  } cases[] = {
      {"QUEEN2.JAS", GameTextKind::kStrings},
      {"queen2.jas", GameTextKind::kStrings},
      {"QUEEN.JAS", std::nullopt},
      {"C70D.CUT", GameTextKind::kCutscene},
      {"c70d.cut", GameTextKind::kCutscene},
      {".CUT", std::nullopt},
      {"CREDIT1.CRD", GameTextKind::kCredits},
      {"CREDIT2.crd", GameTextKind::kCredits},
      {"FAYE1.DOG", std::nullopt},
      {"C70D.CUTX", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(GameTextKindOfName(c.name), c.kind) << c.name;
}

TEST(GameText, ReadGameTextPicksTheReaderByName) {
  const std::string credits = BuildCreditsFile(GameShapedCredits(2));
  const GameTextReadResult read = ReadGameText("CREDIT2.CRD", credits);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.text->kind, GameTextKind::kCredits);
  EXPECT_EQ(read.text->name, "CREDIT2.CRD");

  // The same valid credits bytes fail under a .CUT name, which shows that the content is not used
  // to guess another reader.
  const GameTextReadResult cutscene = ReadGameText("C1.CUT", credits);
  ASSERT_FALSE(cutscene.ok());
  EXPECT_EQ(cutscene.error.kind, GameTextErrorKind::kNotMemoryBank);

  const GameTextReadResult other = ReadGameText("FAYE1.DOG", credits);
  ASSERT_FALSE(other.ok());
  EXPECT_EQ(other.error.kind, GameTextErrorKind::kNotGameText);
  EXPECT_EQ(other.error.Message(), "FAYE1.DOG: not a strings, cutscene or credits file");
}

TEST(GameText, WriterRefusesWhatTheFileCannotHold) {
  const StringsSpec spec = SmallStrings();
  const GameTextReadResult strings =
      ReadStringsFile("QUEEN2.JAS", BuildStringsFile(spec), {SectionSizes(spec)});
  ASSERT_TRUE(strings.ok());
  const GameTextReadResult cutscene =
      ReadGameText("C1.CUT", BuildCutscene(GameShapedCutscene(3)).bytes);
  ASSERT_TRUE(cutscene.ok());
  // The key is taken from the text that was read, so the expected place "string N" below follows
  // whatever number the cutscene's first sentence gets.
  const int sentence = cutscene.text->strings.front().key;
  const struct {
    std::string name;
    const GameText* text;
    GameTextTranslations translations;
    GameTextErrorKind kind;
    std::string place;
  } cases[] = {
      {"no string of that key",
       &*strings.text,
       {{2, "x"}},
       GameTextErrorKind::kUnknownKey,
       "string 2"},
      {"no key 0", &*strings.text, {{0, "x"}}, GameTextErrorKind::kUnknownKey, "string 0"},
      {"256 bytes",
       &*strings.text,
       {{1, std::string(256, 'a')}},
       GameTextErrorKind::kTooLong,
       "string 1"},
      {"a CR", &*strings.text, {{1, "a\rb"}}, GameTextErrorKind::kLineBreak, "string 1"},
      {"a LF", &*strings.text, {{4, "a\nb"}}, GameTextErrorKind::kLineBreak, "string 4"},
      {"256 bytes in a cutscene",
       &*cutscene.text,
       {{sentence, std::string(256, 'a')}},
       GameTextErrorKind::kTooLong,
       "string " + std::to_string(sentence)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GameTextBuildResult built = BuildGameText(*c.text, c.translations);
    ASSERT_FALSE(built.ok());
    EXPECT_EQ(built.error.kind, c.kind);
    EXPECT_EQ(built.error.place, c.place);
    // A refused build hands back no partial file.
    EXPECT_TRUE(built.bytes.empty());
  }
  // 255 bytes is a whole string.
  EXPECT_TRUE(BuildGameText(*strings.text, {{1, std::string(255, 'a')}}).ok());
}

TEST(GameText, RoleNamesAreDistinct) {
  // The list is written out by hand, so a new role is compared with the others only once it is
  // added here.
  const StringRole roles[] = {StringRole::kDescription,   StringRole::kObjectName,
                              StringRole::kVerb,          StringRole::kReply,
                              StringRole::kJournalButton, StringRole::kCutsceneSentence,
                              StringRole::kCreditsLine};
  for (const StringRole a : roles) {
    for (const StringRole b : roles) {
      if (a != b) {
        EXPECT_NE(RoleName(a), RoleName(b));
      }
    }
  }
}

}  // namespace
}  // namespace pemo
