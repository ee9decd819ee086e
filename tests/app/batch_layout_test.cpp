// What the game can lay out, as every command checks it: a spoken segment of more than 8
// subtitle lines, a subtitle line wider than 316 px and (with every language letter but E) an
// option of more than 4 lines are invalid; an English option past the screen's edge is a warning;
// status --layout lists what the game shows otherwise than meant, originals too. On files our
// own generators make.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_command_test.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo::batch {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A line of Bob's and an option of the player's as a long translation makes them.
std::string Sentence(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "well, I suppose so ";
  text.resize(bytes);
  return text;
}

// A segment of n subtitle lines: words of 20 letters, the space after each its 21st character.
std::string Subtitle(int lines, char letter = 'a') {
  std::string text;
  for (int i = 0; i < lines; ++i) text += (i > 0 ? " " : "") + std::string(20, letter);
  return text;
}

// An option of n lines with every letter but E: words of 203 px, one to a line.
std::string Option(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += (i > 0 ? " " : "") + std::string(29, 'a');
  return text;
}

constexpr const char* kWideOption =
    "If it's a secret Amazon fortress then how come you know of it?";

// Bob's talk: the opening line, two options, the record the game reads as Bob's line 0; two
// lines of Bob's; the cutscene.
DogSpec BobSpec() {
  DogSpec spec;
  spec.block1 = {Line(0, "Excuse me Bob."), Line(9, "Do you sell comics?"), Line(10, kWideOption),
                 Line(0, "Howdy Bob.")};
  spec.block2 = {Line(101, "Sure do."), Line(102, "Well*01Hm.")};
  spec.cutscene.control_bytes = {1, 0, 0};
  spec.cutscene.text = "c01a.CUT";
  return spec;
}

// The translation file: every message its original but those given.
std::string Tmf(const std::vector<std::pair<int, std::string>>& changed) {
  std::vector<std::string> lines = {
      "Excuse me Bob.", "Do you sell comics?", kWideOption, "Howdy Bob.",
      "Sure do.",       "Well*01Hm.",          "c01a.CUT"};
  for (const auto& [number, text] : changed) lines[static_cast<std::size_t>(number - 1)] = text;
  std::string tmf = "Original DOG file: BOB1.DOG\r\n\r\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    tmf += TmfNumber(static_cast<int>(i) + 1) + " " + lines[i] + "\r\n";
  }
  return tmf;
}

class LayoutCommands : public BatchCommandTest {
 protected:
  LayoutCommands() { dog_ = Write("BOB1.DOG", BuildDog(BobSpec()).bytes); }

  // An archive of the sample's files, Bob's among them, with the language letter given.
  std::string Archive(char letter) {
    ArchiveSpec spec = SampleArchiveSpec();
    spec.version[1] = letter;
    for (ArchiveFile& file : spec.files) {
      if (file.name == "QUEEN.JAS") file.bytes = StandInQueenJas(spec.version);
    }
    spec.files.push_back({"BOB1.DOG", BuildDog(BobSpec()).bytes});
    return Write(std::string("game-") + letter + ".1c", BuildArchive(spec).bytes);
  }

  std::string dog_;
};

TEST_F(LayoutCommands, CheckAndApplyRefuseWhatTheGameCannotLayOut) {
  const struct {
    std::string name;
    int message;
    std::string text;
    std::vector<std::string> options;
    bool refused;
    std::string err;  // every line the check prints
  } cases[] = {
      {"Bob's 254 bytes",
       5,
       Sentence(254),
       {},
       true,
       "5: segment 1 needs 11 subtitle lines; the game keeps 8\n"},
      {"a 252-byte option",
       2,
       Sentence(252),
       {},
       true,
       "2: segment 1 needs 11 subtitle lines; the game keeps 8\n"
       "2: warning: the option is 1442 px wide: with the letter E the game never wraps an option "
       "and cuts it at the screen's edge (320 px)\n"},
      {"8 subtitle lines", 5, Subtitle(8), {}, false, ""},
      {"9 subtitle lines",
       5,
       Subtitle(9),
       {},
       true,
       "5: segment 1 needs 9 subtitle lines; the game keeps 8\n"},
      {"9 lines in the second segment",
       6,
       "Bon*01" + Subtitle(9),
       {},
       true,
       "6: segment 2 needs 9 subtitle lines; the game keeps 8\n"},
      {"8 lines in each segment", 6, Subtitle(8) + "*01" + Subtitle(4), {}, false, ""},
      {"a line of 317 px",
       5,
       std::string(44, 'a') + "1,",
       {},
       true,
       "5: line 1 of segment 1 is 317 px wide; the game draws no subtitle line wider than 316 "
       "px\n"},
      {"an option of 4 lines, F", 2, Option(4), {"--language", "fr"}, false, ""},
      {"an option of 5 lines, F",
       2,
       Option(5),
       {"--language", "fr"},
       true,
       "2: the option needs 5 lines; the panel shows at most 4\n"},
      {"Greek wraps as well",
       2,
       Option(5),
       {"--code-page", "1253"},
       true,
       "2: the option needs 5 lines; the panel shows at most 4\n"},
      {"an option of 5 lines, E",
       2,
       Option(5),
       {},
       false,
       "2: warning: the option is 1031 px wide: with the letter E the game never wraps an option "
       "and cuts it at the screen's edge (320 px)\n"},
      // The record the game reads as Bob's line 0 is never shown, the opening line never offered.
      {"never shown", 4, Subtitle(9), {}, false, ""},
      {"the opening line", 1, Option(5), {"--language", "fr"}, false, ""},
      // Hebrew is broken from the end of its stored text: a short word at its front makes a line
      // of its own only from the end, one at its back only from the front.
      {"Hebrew, 9 lines from the end",
       5,
       "\x81 " + Subtitle(8, '\x80'),
       {"--language", "he"},
       true,
       "5: segment 1 needs 9 subtitle lines; the game keeps 8\n"},
      {"Hebrew, 8 lines from the end",
       5,
       Subtitle(8, '\x80') + " \x81",
       {"--language", "he"},
       false,
       ""},
      {"the same bytes from the front",
       5,
       Subtitle(8, '\x80') + " \x81",
       {"--language", "fr"},
       true,
       "5: segment 1 needs 9 subtitle lines; the game keeps 8\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string tmf = Write("BOB1.tmf", Tmf({{c.message, c.text}}));
    const bool refused = c.refused;
    std::vector<std::string> check = {"check", dog_, tmf};
    check.insert(check.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Run(check), refused ? kExitFailed : kExitOk);
    // The original's option wider than the screen is the game's own: check says nothing of it.
    EXPECT_EQ(err_, c.err);
    EXPECT_EQ(out_, refused ? "7 messages, 1 problem\n" : "7 messages, 0 problems\n");
    std::filesystem::remove(Path("NEW.DOG"));
    std::vector<std::string> apply = {"apply", dog_, tmf, Path("NEW.DOG")};
    apply.insert(apply.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Run(apply), refused ? kExitFailed : kExitOk);
    EXPECT_EQ(std::filesystem::exists(Path("NEW.DOG")), !refused);
    if (refused) {
      EXPECT_THAT(err_, HasSubstr("nothing written: 0 blank, 1 invalid"));
    }
  }
  // The wide original is told once it is translated into another as wide.
  const std::string tmf = Write("BOB1.tmf", Tmf({{3, std::string(kWideOption) + " "}}));
  EXPECT_EQ(Run({"check", dog_, tmf}), kExitOk);
  EXPECT_EQ(err_,
            "3: warning: the option is 394 px wide: with the letter E the game never wraps "
            "an option and cuts it at the screen's edge (320 px)\n");
}

TEST_F(LayoutCommands, BuildTakesTheArchivesLetterUnlessTheLanguageIsGiven) {
  std::filesystem::create_directories(Path("tmf"));
  Write("tmf/BOB1.tmf", Tmf({{2, Option(5)}}));
  // The letter F wraps options: 5 lines are refused.
  EXPECT_EQ(Run({"build", Archive('F'), Path("tmf"), Path("new.1c")}), kExitFailed);
  EXPECT_THAT(err_,
              HasSubstr("BOB1.tmf: 2: the option needs 5 lines; the panel shows at most 4\n"));
  EXPECT_THAT(err_, HasSubstr("nothing written: 0 blank, 1 invalid"));
  EXPECT_FALSE(std::filesystem::exists(Path("new.1c")));
  // Forced, the translator takes it on themselves.
  EXPECT_EQ(Run({"build", Archive('F'), Path("tmf"), Path("new.1c"), "--force"}), kExitOk) << err_;
  std::filesystem::remove(Path("new.1c"));
  // English never wraps: the option runs off the screen, a warning; built.
  EXPECT_EQ(Run({"build", Archive('F'), Path("tmf"), Path("new.1c"), "--language", "en"}), kExitOk)
      << err_;
  EXPECT_THAT(err_, HasSubstr("BOB1.tmf: 2: warning: the option is 1031 px wide"));
  // Bob's line of 254 bytes stops the build whatever the letter.
  Write("tmf/BOB1.tmf", Tmf({{5, Sentence(254)}}));
  EXPECT_EQ(Run({"build", Archive('E'), Path("tmf"), Path("newer.1c")}), kExitFailed);
  EXPECT_THAT(err_,
              HasSubstr("BOB1.tmf: 5: segment 1 needs 11 subtitle lines; the game keeps 8\n"));
  EXPECT_FALSE(std::filesystem::exists(Path("newer.1c")));
  EXPECT_EQ(Run({"status", Archive('E'), Path("tmf")}), kExitFailed);
  EXPECT_THAT(out_, HasSubstr("BOB1.tmf\tBOB1.DOG\t7\t1\t6\t0\t1\t0\n"));
}

TEST_F(LayoutCommands, StatusListsWhatTheGameShowsOtherwiseThanMeantOriginalsToo) {
  std::filesystem::create_directories(Path("tmf"));
  Write("tmf/BOB1.tmf", Tmf({{2, Option(2)}, {5, Subtitle(9)}}));
  EXPECT_EQ(Run({"status", Archive('E'), Path("tmf"), "--layout"}), kExitFailed);
  const std::string table = out_.substr(out_.find("\ngame file\tmessage"));
  EXPECT_EQ(table,
            "\ngame file\tmessage\ttext\tlayout (letter E)\n"
            "BOB1.DOG\t2\ttranslation\twarning: the option is 410 px wide: with the letter E the "
            "game never wraps an option and cuts it at the screen's edge (320 px)\n"
            "BOB1.DOG\t3\toriginal\twarning: the option is 390 px wide: with the letter E the game "
            "never wraps an option and cuts it at the screen's edge (320 px)\n"
            "BOB1.DOG\t5\ttranslation\tsegment 1 needs 9 subtitle lines; the game keeps 8\n");
  // Without a translation the originals are listed all the same; French wraps them.
  std::filesystem::remove(Path("tmf/BOB1.tmf"));
  EXPECT_EQ(Run({"status", Archive('E'), Path("tmf"), "--layout"}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("BOB1.DOG\t3\toriginal\twarning: the option is 390 px wide"));
  EXPECT_EQ(Run({"status", Archive('F'), Path("tmf"), "--layout"}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("\ngame file\tmessage\ttext\tlayout (letter F)\n"));
  EXPECT_THAT(out_, Not(HasSubstr("BOB1.DOG\t3")));
  // Without --layout, no such table.
  EXPECT_EQ(Run({"status", Archive('E'), Path("tmf")}), kExitOk);
  EXPECT_THAT(out_, Not(HasSubstr("layout")));
}

TEST_F(LayoutCommands, PoImportChecksByThePoFilesLanguage) {
  const auto import_with = [&](const std::vector<std::string>& export_options) {
    std::vector<std::string> args = {"po", "export", dog_, Path("bob.po")};
    args.insert(args.end(), export_options.begin(), export_options.end());
    EXPECT_EQ(Run(args), kExitOk) << err_;
    std::string po = Read(Path("bob.po"));
    const std::string entry = "msgctxt \"2\"\nmsgid \"Do you sell comics?\"\nmsgstr \"\"";
    const std::size_t at = po.find(entry);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return kExitUsage;
    po.replace(at, entry.size(),
               "msgctxt \"2\"\nmsgid \"Do you sell comics?\"\nmsgstr \"" + Option(5) + "\"");
    Write("bob.po", po);
    return Run({"po", "import", dog_, Path("bob.po"), Path("bob.tmf")});
  };
  // The header's "Language: fr" (export --language fr) is the letter F: 5 option lines refused.
  EXPECT_EQ(import_with({"--language", "fr"}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("2: the option needs 5 lines; the panel shows at most 4\n"));
  // Without a language the letter E: a warning only.
  EXPECT_EQ(import_with({}), kExitFailed);  // the other messages are blank
  EXPECT_THAT(err_, HasSubstr("2: warning: the option is 1031 px wide"));
  EXPECT_THAT(err_, Not(HasSubstr("the panel shows")));
}

}  // namespace
}  // namespace pemo::batch
