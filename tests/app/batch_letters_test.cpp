// pemo-batch letters: a language's alphabet against its game font, and every language known.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_command_test.h"
#include "batch_commands.h"

namespace pemo::batch {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs the letters command in its two forms, a report on one language and a table of all of them,
// and compares the text and the exit code. A language passes when its letters are drawn as they
// are or in a close form, and fails when some are drawn by no font. That verdict goes to standard
// output with standard error left empty, while wrong arguments are told on standard error with
// kExitUsage.
class LettersCommandTest : public BatchCommandTest {};

TEST_F(LettersCommandTest, ALanguageItsFontDrawsWithCloseForms) {
  ASSERT_EQ(Run({"letters", "--language", "hu"}), kExitOk) << err_;
  EXPECT_EQ(err_, "");
  EXPECT_THAT(out_, StartsWith("Hungarian (hu): the game's regular font, in an archive of the "
                               "letter E, F, G, I or S\ndrawn as they are: a b c d e f g h i j "));
  // Lowercase pairs come before their capitals. The match runs on into the next line, so "none" is
  // tied to this list.
  EXPECT_THAT(out_, HasSubstr("\nwritten in a close form: \u0151 \u2192 \u00F5, \u0171 \u2192 "
                              "\u00FB, \u0150 \u2192 \u00D5, \u0170 \u2192 \u00DB\n"
                              "no font of the game draws: none\n"));
  EXPECT_THAT(out_, HasSubstr("\npunctuation written otherwise: "));
  EXPECT_THAT(out_, HasSubstr("\u201E \u2192 \""));
  // The 4 are the letter pairs above, two lowercase and two capitals; replaced punctuation is not
  // counted.
  EXPECT_THAT(out_, HasSubstr("\nHungarian can be written in the game's regular font, 4 letters "
                              "in a close form.\n"));
}

// The Polish verdict is matched to its full stop, which fixes the whole list: 8 lowercase letters,
// then their 8 capitals. The Czech and Turkish ones are matched only at their start.
TEST_F(LettersCommandTest, LanguagesWhoseLettersNoFontHoldsAreNamedAsSuch) {
  const struct {
    const char* code;
    const char* verdict;
  } cases[] = {
      {"pl",
       "Polish cannot be written in full in the game's fonts: no font of the game draws \u0105 "
       "\u0107 \u0119 \u0142 \u0144 \u015B \u017A \u017C \u0104 \u0106 \u0118 \u0141 \u0143 "
       "\u015A \u0179 \u017B.\n"},
      {"cs",
       "Czech cannot be written in full in the game's fonts: no font of the game draws "
       "\u010D \u010F \u011B"},
      {"tr", "Turkish cannot be written in full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Run({"letters", "--language", c.code}), kExitFailed);
    EXPECT_THAT(out_, HasSubstr(c.verdict));
    EXPECT_EQ(err_, "");
  }
}

TEST_F(LettersCommandTest, TheGamesOwnLanguagesAndTheirFonts) {
  ASSERT_EQ(Run({"letters", "--language", "el"}), kExitOk);
  EXPECT_THAT(out_, StartsWith("Greek (el): the game's Greek font, in an archive of the letter g\n"
                               "drawn as they are: \u0390 \u03AC"));
  EXPECT_THAT(out_, HasSubstr("\nGreek can be written in the game's Greek font.\n"));
  ASSERT_EQ(Run({"letters", "--language", "bg"}), kExitOk);
  EXPECT_THAT(out_, StartsWith("Bulgarian (bg): the game's Russian font, in an archive of the "
                               "letter R\n"));
  // Ukrainian's dotted i is the Latin letter the Russian font draws; its other letters no font.
  EXPECT_EQ(Run({"letters", "--language", "uk"}), kExitFailed);
  // The apostrophe has no capital, so there are three pairs here and not an even number. Close
  // forms do not save the verdict while six letters remain undrawn.
  EXPECT_THAT(out_, HasSubstr("\nwritten in a close form: \u02BC \u2192 ', \u0456 \u2192 i, "
                              "\u0406 \u2192 I\nno font of the game draws: \u0454 \u0457 \u0491 "
                              "\u0404 \u0407 \u0490\n"));
}

TEST_F(LettersCommandTest, WithoutALanguageEveryLanguageKnownIsOneRow) {
  // The table ends in kExitOk even though Romanian's row has letters not drawn; asked for alone,
  // such a language ends in kExitFailed.
  ASSERT_EQ(Run({"letters"}), kExitOk) << err_;
  EXPECT_THAT(out_, StartsWith("code\tlanguage\tfont\tletters\tclose forms\tnot drawn\n"
                               "en\tEnglish\tregular\t52\t\t\n"));
  // An empty column keeps its tab, so the row ends in a tab when nothing is undrawn.
  EXPECT_THAT(out_, HasSubstr("\nhu\tHungarian\tregular\t62\t\u0151\u2192\u00F5 \u0171\u2192"
                              "\u00FB \u0150\u2192\u00D5 \u0170\u2192\u00DB\t\n"));
  EXPECT_THAT(out_, HasSubstr("\nru\tRussian\tRussian\t66\t\t\n"));
  // The count takes in capitals and undrawn letters: Romanian's 31 letters make 62, the six in the
  // last column among them.
  EXPECT_THAT(out_, HasSubstr("\nro\tRomanian\tregular\t62\t\t\u0103 \u0219 \u021B \u0102 \u0218 "
                              "\u021A\n"));
}

TEST_F(LettersCommandTest, AnUnknownLanguageAndWrongArgumentsAreUsageErrors) {
  EXPECT_EQ(Run({"letters", "--language", "xx"}), kExitUsage);
  EXPECT_THAT(err_, StartsWith("pemo-batch: unknown language 'xx' (en fr de it es el ru he sq "));
  // Both codes are known ones, so it is the repeated option that is refused.
  EXPECT_EQ(Run({"letters", "--language", "hu", "--language", "pl"}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr("--language is given twice"));
  EXPECT_EQ(Run({"letters", "hu"}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr("usage: pemo-batch letters [--language L]"));
  EXPECT_EQ(Run({"letters", "--language"}), kExitUsage);
  // Run replaces out_ each time, so this speaks only for the last run, the option without its
  // value.
  EXPECT_EQ(out_, "");
}

}  // namespace
}  // namespace pemo::batch
