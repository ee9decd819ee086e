// pemo-batch spell: the misspelt words of a translation file, one line each with its
// suggestions, in the language given; right translations pass.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch_command_test.h"
#include "batch_commands.h"
#include "text/game_language.h"
#include "text/text_encoding.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo::batch {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// gtest makes a new fixture for each test, so the dialogue file written by the constructor is
// fresh each time. A test writes a translation file against it, runs the command and compares
// err_, which holds the misspelt words, and out_, which holds the count.
class SpellCommandTest : public BatchCommandTest {
 protected:
  SpellCommandTest() { dog_ = Write("EXAMPLE1.DOG", BuildDog(ExampleDogSpec()).bytes); }

  // A translation file that gives the numbered messages these texts in the language's font and
  // leaves the others blank.
  std::string Translation(GameLanguage language,
                          const std::vector<std::pair<int, std::u32string>>& lines) {
    // The header has to name the dialogue file the command is given: a header for OTHER.DOG is
    // refused in the last test.
    std::string tmf = "Original DOG file: EXAMPLE1.DOG\r\n\r\n";
    for (const auto& [number, text] : lines) {
      const EncodedText encoded = EncodeText(text, CodePageForLanguage(language));
      // A letter missing from the code page would reach the command changed, and the test would
      // then check another word than the one planted. EXPECT is used because ASSERT cannot stand
      // in a function that returns a value.
      EXPECT_TRUE(encoded.exact());
      tmf += TmfNumber(number) + " " + encoded.bytes + "\r\n";
    }
    return Write("work.tmf", tmf);
  }

  // The lines of the misspelt words, before the count.
  std::vector<std::string> FoundLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err_);
    for (std::string line; std::getline(in, line);) {
      // rfind from position 0 can match only at the start of the line, so notes that begin
      // otherwise, such as the one on the default language, are left out.
      if (line.rfind("EXAMPLE1.DOG:", 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  std::string dog_;
};

TEST_F(SpellCommandTest, PlantedMisspellingsAreCaughtInEachLanguage) {
  struct Case {
    GameLanguage language;
    std::vector<std::pair<int, std::u32string>> lines;
    std::vector<std::string> starts;  // the start of each line printed, up to its suggestions
    std::string suggestion;           // one of the suggestions printed
    int checked;  // the translated messages, a cutscene file's name not among them
  };
  // The number after the file name is the message's number, not a line of the translation file:
  // the Greek misspelling is in message 4, the second line given. The French case gives three
  // messages but expects 2 checked, since c01a.CUT is a file name.
  const Case cases[] = {
      {GameLanguage::kFrench,
       {{1, U"*01Bonjour.*02*03Qui êtes-vous ?*04"},
        {2, U"*05Je cherche un moyen de quiter l'île."},
        {11, U"c01a.CUT"}},
       {"EXAMPLE1.DOG:2: quiter ("},
       "quitter",
       2},
      {GameLanguage::kGreek,
       {{1, U"*01Γεια σας.*02*03Ποιος είστε;*04"}, {4, U"*07Ο χάρτης στον τοιχο πουλιέται;"}},
       {"EXAMPLE1.DOG:4: τοιχο ("},
       "τοίχο",
       2},
      {GameLanguage::kRussian,
       {{1, U"*01Привет.*02*03Кто вы?*04"}, {5, U"*08Неважно. Досвидания!"}},
       {"EXAMPLE1.DOG:5: Досвидания ("},
       "До свидания",
       2},
      {GameLanguage::kHebrew,
       {{1, U"*01שלום.*02*03מי אתה?*04"}, {3, U"*06מזג אויר יפהה לנחיתה, לא?"}},
       {"EXAMPLE1.DOG:3: יפהה ("},
       "יפהפה",
       2},
  };
  for (const Case& c : cases) {
    const std::string tmf = Translation(c.language, c.lines);
    EXPECT_EQ(Run({"spell", dog_, tmf, "--language", std::string(LanguageCode(c.language))}),
              kExitFailed)
        << err_;
    const std::vector<std::string> lines = FoundLines();
    // ASSERT, because lines[0] is read below and must exist.
    ASSERT_EQ(lines.size(), c.starts.size()) << err_;
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_THAT(lines[i], StartsWith(c.starts[i]));
    EXPECT_THAT(lines[0], HasSubstr(c.suggestion));
    // The singular wording is fixed here, so a new case has to plant exactly one misspelling.
    EXPECT_EQ(out_, "EXAMPLE1.DOG: " + std::to_string(c.checked) +
                        " translated messages, 1 misspelt word\n");
  }
}

TEST_F(SpellCommandTest, ARightTranslationPasses) {
  // Codes such as *27 and the bare number 3 must not be taken for words. With the language named
  // there is no note either, so err_ stays empty.
  const std::string tmf = Translation(
      GameLanguage::kGerman,
      {{1, U"*01Hallo.*02*03Wer sind Sie?*04"}, {10, U"*27Achten Sie auf die 3 Krokodile!"}});
  EXPECT_EQ(Run({"spell", dog_, tmf, "--language", "de"}), kExitOk) << err_;
  EXPECT_EQ(err_, "");
  EXPECT_EQ(out_, "EXAMPLE1.DOG: 2 translated messages, 0 misspelt words\n");
}

TEST_F(SpellCommandTest, WithoutALanguageEnglishIsCheckedAndSaidSo) {
  // Helo stands in both messages and is expected twice: a repeated word is reported for each
  // message it occurs in. With Zorkmid that makes three lines.
  const std::string tmf = Translation(GameLanguage::kEnglish, {{1, U"*01Helo there.*02*03Who?*04"},
                                                               {2, U"*05Helo again, Zorkmid."}});
  EXPECT_EQ(Run({"spell", dog_, tmf}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("note: spelling checked as English"));
  const std::vector<std::string> lines = FoundLines();
  ASSERT_EQ(lines.size(), 3u) << err_;
  EXPECT_THAT(lines[0], StartsWith("EXAMPLE1.DOG:1: Helo ("));
  EXPECT_THAT(lines[1], StartsWith("EXAMPLE1.DOG:2: Helo ("));
  EXPECT_THAT(lines[2], StartsWith("EXAMPLE1.DOG:2: Zorkmid"));
  // The word list's words are spelt right.
  const std::string words = Write("words.txt", "Zorkmid\nHelo\n");
  // The language is named this time, which keeps the note away and lets err_ be compared with the
  // empty string.
  EXPECT_EQ(Run({"spell", dog_, tmf, "--language", "en", "--word-list", words}), kExitOk) << err_;
  EXPECT_EQ(err_, "");
}

TEST_F(SpellCommandTest, WrongArgumentsAndFilesAreRefused) {
  // A translation without mistakes, so that each case below is refused for its own reason.
  const std::string tmf = Translation(GameLanguage::kEnglish, {{1, U"*01Hello.*02*03Who?*04"}});
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string said;
  };
  // Files that cannot be opened count as wrong usage, while files that open but have the wrong
  // content give kExitFailed. In bad.txt the byte E9 would start a longer UTF-8 sequence, but a
  // newline follows it.
  const Case cases[] = {
      {{"spell", dog_}, kExitUsage, "usage: pemo-batch spell"},
      {{"spell", dog_, tmf, "--language", "xx"}, kExitUsage, "unknown language 'xx'"},
      {{"spell", dog_, tmf, "--word-list"}, kExitUsage, "--word-list needs a value"},
      {{"spell", dog_, tmf, "--force"}, kExitUsage, "usage: pemo-batch spell"},
      {{"spell", Path("none.DOG"), tmf}, kExitUsage, "cannot open"},
      {{"spell", dog_, Write("other.tmf", "Original DOG file: OTHER.DOG\r\n\r\n")},
       kExitFailed,
       "OTHER.DOG"},
      {{"spell", dog_, tmf, "--word-list", Write("bad.txt", "caf\xE9\n")},
       kExitFailed,
       "bad.txt: not a word list: a line is not UTF-8 (line 1)"},
      {{"spell", dog_, tmf, "--word-list", Path("none.txt")}, kExitUsage, "none.txt: cannot open"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), c.code) << c.said;
    EXPECT_THAT(err_, HasSubstr(c.said));
    EXPECT_EQ(out_, "");
  }
}

}  // namespace
}  // namespace pemo::batch
