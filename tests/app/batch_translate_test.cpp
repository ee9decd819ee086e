/*
 * Runs extract, apply, check and list on a small sample dialogue file and checks exit codes,
 * messages and written files. Many tests extract the sample, swap the line of message 004, hand
 * the result to check or apply, then look at out_, err_ and the output file. Run leaves just the
 * latest command's output in out_ and err_, so expectations must follow the Run they are about.
 * Warnings leave the exit code at kExitOk; problems give kExitFailed and no output file unless an
 * option lets them pass; kExitUsage covers wrong arguments and files that cannot be opened or
 * written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch_command_test.h"
#include "batch_commands.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// GoogleTest builds a new fixture for each test, so a test may overwrite dog_ without disturbing
// the others.
class TranslateCommands : public BatchCommandTest {
 protected:
  // The file name matters: extract puts it in the first line of the translation file, and check
  // and apply refuse a translation whose first line names another dialogue file.
  TranslateCommands() { dog_ = Write("EXAMPLE1.DOG", BuildDog(ExampleDogSpec()).bytes); }

  // A translation of every message of the sample: the extracted originals with "line 4" changed.
  std::string TranslatedTmf(const std::string& line4) {
    // --force lets a test call this more than once, since orig.tmf is then there already.
    // EXPECT_EQ is used because the ASSERT macros work only in functions returning void. This Run
    // also replaces out_ and err_, so call the helper before the command under test.
    EXPECT_EQ(Run({"extract", dog_, Path("orig.tmf"), "--force"}), kExitOk);
    std::string tmf = Read(Path("orig.tmf"));
    // The search includes the line break before the number, so "004 " inside a text does not
    // match; adding 2 steps over that break to the first 0.
    const std::size_t start = tmf.find("\r\n004 ") + 2;
    const std::size_t end = tmf.find("\r\n", start);
    // The closing line break stays, and the old number goes with the old text, so line4 has to
    // bring its own "004 ".
    tmf.replace(start, end - start, line4);
    // The name is the same at every call: a second translation in one test replaces the first, and
    // both returned paths then lead to the newer text.
    return Write("work.tmf", tmf);
  }

  std::string dog_;
};

TEST_F(TranslateCommands, ExtractThenApplyGivesTheSameFile) {
  ASSERT_EQ(Run({"extract", dog_, Path("orig.tmf")}), kExitOk);
  const std::string tmf = Read(Path("orig.tmf"));
  EXPECT_EQ(tmf.substr(0, 35), "Original DOG file: EXAMPLE1.DOG\r\n\r\n");
  EXPECT_THAT(tmf, HasSubstr("\r\n011 c01a.CUT\r\n"));
  ASSERT_EQ(Run({"apply", dog_, Path("orig.tmf"), Path("out.DOG")}), kExitOk) << err_;
  // Originals put back unchanged have to give the source byte for byte, not merely the same
  // messages.
  EXPECT_EQ(Read(Path("out.DOG")), Read(dog_));
  EXPECT_THAT(out_, HasSubstr("13 messages"));
  EXPECT_EQ(Run({"check", dog_, Path("orig.tmf")}), kExitOk);
}

// Yesterday's translation is never replaced by the originals unless the translator says so.
TEST_F(TranslateCommands, ExtractKeepsATranslationFileThatIsThereUnlessForced) {
  const std::string work =
      Write("FAYE2.tmf", "Original DOG file: EXAMPLE1.DOG\r\n\r\n001 Hola\r\n");
  const std::string before = Read(work);
  // An existing file counts as a failure of the command, not as wrong arguments, hence kExitFailed
  // here and kExitUsage for the output that is also an input, further down.
  EXPECT_EQ(Run({"extract", dog_, work}), kExitFailed);
  EXPECT_EQ(err_, "pemo-batch: " + work +
                      ": is there already; nothing written (--force replaces it with the "
                      "originals)\n");
  EXPECT_EQ(out_, "");
  EXPECT_EQ(Read(work), before);
  // A link to a translation file is as good as the file: kept too, and what it names as well.
  fs::create_symlink(work, Path("link.tmf"));
  EXPECT_EQ(Run({"extract", dog_, Path("link.tmf")}), kExitFailed);
  // Reading the link's target shows that the refused command did not write through the link
  // either.
  EXPECT_EQ(Read(work), before);

  ASSERT_EQ(Run({"extract", dog_, work, "--force"}), kExitOk) << err_;
  EXPECT_EQ(out_, "wrote " + work + ": 13 messages\n");
  EXPECT_THAT(Read(work), HasSubstr("\r\n011 c01a.CUT\r\n"));
  // Not even --force writes the translation file over the dialogue file it is made from.
  const std::string dog = Read(dog_);
  EXPECT_EQ(Run({"extract", dog_, dog_, "--force"}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr("is an input of the command; nothing written"));
  EXPECT_EQ(Read(dog_), dog);
}

TEST_F(TranslateCommands, ApplyWritesTheTranslationAndMayReplaceTheSource) {
  const std::string tmf = TranslatedTmf("004 *07Ese mapa de la pared, se vende?");
  // The output path is the source itself, which apply accepts although extract refuses to write
  // over its input. The listing below then reads the new text from the same path.
  ASSERT_EQ(Run({"apply", dog_, tmf, dog_}), kExitOk) << err_;
  ASSERT_EQ(Run({"list", dog_}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("*07Ese mapa de la pared, se vende?"));
}

TEST_F(TranslateCommands, AFileSavedAsUtf8ReachesTheGameInTheFontsBytes) {
  // "déjà" in UTF-8 once reached the game as "dÃ©jÃ ".
  const std::string tmf =
      TranslatedTmf("004 *07D\xC3\xA9j\xC3\xA0 vu, \xE2\x80\x9Cla carte\xE2\x80\x9D?");
  ASSERT_EQ(Run({"apply", dog_, tmf, Path("out.DOG")}), kExitOk) << err_;
  EXPECT_THAT(err_, HasSubstr("pemo-batch: " + tmf +
                              ": read as UTF-8, its letters turned into those of the game's "
                              "regular font\n"));
  // Two bytes of UTF-8 become one byte of the font: C3 A9 turns into E9 and C3 A0 into E0. The
  // curly quotes, three bytes each, become the plain quote character.
  EXPECT_THAT(Read(Path("out.DOG")), HasSubstr("*07D\xE9j\xE0 vu, \"la carte\"?"));
  // The Greek font has its own bytes for the same letters, and none for some.
  ASSERT_EQ(
      Run({"check", dog_, TranslatedTmf("004 *07\xCE\xB1 D\xC3\xA9j\xC3\xA0"), "--language", "el"}),
      kExitFailed);
  // The alpha in this line has a place in the Greek font, byte E1 in a later test, so what is
  // refused here is the accented Latin letters.
  EXPECT_THAT(err_, HasSubstr("004: line 6: the game's Greek font cannot draw"));
}

TEST_F(TranslateCommands, ALetterTheFontCannotDrawIsAProblemOriginalsKeptOrNot) {
  // --keep-original must not hide the problem by quietly putting the original in place of the
  // refused line.
  for (const std::vector<std::string>& flags :
       {std::vector<std::string>{}, std::vector<std::string>{"--keep-original"}}) {
    // D0 96 is the UTF-8 form of U+0416, the letter named in the expected message.
    std::vector<std::string> args = {"check", dog_, TranslatedTmf("004 *07\xD0\x96")};
    args.insert(args.end(), flags.begin(), flags.end());
    EXPECT_EQ(Run(args), kExitFailed);
    EXPECT_THAT(err_,
                HasSubstr("004: line 6: the game's regular font cannot draw \u201C\u0416\u201D "
                          "(U+0416 CYRILLIC CAPITAL LETTER ZHE); not taken\n"));
    // Without its one letter the message has nothing left but its code. It must be reported once,
    // for the letter, and not a second time as blank, which would also make the count below 2.
    EXPECT_THAT(err_, Not(HasSubstr("4: blank")));
    EXPECT_THAT(out_, HasSubstr("1 problem\n"));
  }
}

TEST_F(TranslateCommands, LinesThatSetNoMessageAreWarningsNamingTheLine) {
  ASSERT_EQ(Run({"extract", dog_, Path("orig.tmf")}), kExitOk);
  const std::string tmf = Write(
      "work.tmf", Read(Path("orig.tmf")) + "014 nobody\r\n-1 minus\r\nabc\r\n004 *07Again\r\n");
  ASSERT_EQ(Run({"check", dog_, tmf}), kExitOk) << err_;
  EXPECT_EQ(err_,
            "line 6: warning: message 004 is given again on line 19, which is taken\n"
            "line 16: warning: there is no message 014\n"
            "line 17: warning: does not begin with a message number\n"
            "line 18: warning: does not begin with a message number\n");
  ASSERT_EQ(Run({"apply", dog_, tmf, Path("out.DOG")}), kExitOk);
  EXPECT_THAT(err_, HasSubstr("line 16: warning: there is no message 014\n"));
  EXPECT_THAT(Read(Path("out.DOG")), HasSubstr("*07Again"));
}

TEST_F(TranslateCommands, ATranslationFileIsForItsDialogueFileInAnyLetterCase) {
  ASSERT_EQ(Run({"extract", dog_, Path("orig.tmf")}), kExitOk);
  std::string tmf = Read(Path("orig.tmf"));
  // Offset 19 is where the name starts after "Original DOG file: ", and 12 is its length; the new
  // name is equally long, so only the letter case changes.
  tmf.replace(19, 12, "example1.dog");
  ASSERT_EQ(Run({"check", dog_, Write("lower.tmf", tmf)}), kExitOk) << err_;
}

TEST_F(TranslateCommands, ProblemsAreListedAndNothingIsWritten) {
  struct Case {
    const char* line4;
    // Text that err_ has to contain; an empty string means that err_ is not looked at.
    const char* reason_line;
    std::vector<std::string> flags;
    int code;
    // Whether out.DOG has to exist after the run.
    bool written;
  };
  // The rows tell the two options apart. --force lets through a message that lacks its control
  // code, with the reason still printed, but not a blank one; a blank one passes only with
  // --keep-original.
  const Case cases[] = {
      {"004 ", "4: blank", {}, kExitFailed, false},
      {"004 ", "4: blank", {"--force"}, kExitFailed, false},
      {"004 That map without its code", "4: ", {}, kExitFailed, false},
      {"004 That map without its code", "4: ", {"--force"}, kExitOk, true},
      {"004 ", "", {"--keep-original"}, kExitOk, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line4) + " " + (c.flags.empty() ? "" : c.flags[0]));
    // An output left by an earlier row would make the existence check at the end of the loop
    // meaningless.
    fs::remove(Path("out.DOG"));
    std::vector<std::string> args = {"apply", dog_, TranslatedTmf(c.line4), Path("out.DOG")};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    EXPECT_EQ(Run(args), c.code);
    if (*c.reason_line) {
      EXPECT_THAT(err_, HasSubstr(c.reason_line));
    }
    EXPECT_EQ(fs::exists(Path("out.DOG")), c.written);
  }
}

TEST_F(TranslateCommands, MessageTooLongIsRefusedEvenWhenForced) {
  // With its code the text is 303 bytes long. Unlike a missing control code, too great a length is
  // not something --force can override.
  const std::string tmf = TranslatedTmf("004 *07" + std::string(300, 'a'));
  EXPECT_EQ(Run({"apply", dog_, tmf, Path("out.DOG"), "--force"}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("4: "));
  EXPECT_FALSE(fs::exists(Path("out.DOG")));
  EXPECT_EQ(Run({"check", dog_, tmf}), kExitFailed);
}

TEST_F(TranslateCommands, BytesTheTargetFontDrawsNothingForAreWarnedOfWithoutFailing) {
  // 0x84 is a blank place of the regular font, „ in windows-1253 (which the Greek font lacks)
  // and Д in the Russian font; 0xF4 is a Ukrainian letter the Russian font lacks. The Hebrew
  // font draws both.
  const std::string tmf = TranslatedTmf("004 *07Sch\x84ne Karte\xF4");
  struct Case {
    std::vector<std::string> options;
    const char* warning;  // "" for none
  };
  // A font can be chosen by language or by code page, and the rows pair the two: de and 437 give
  // the regular font, ru and 204 the Russian, el and 1253 the Greek. Without an option it is the
  // regular one.
  const Case cases[] = {
      {{}, "4: warning: the regular font draws nothing for byte 0x84 at 7\n"},
      {{"--language", "de"}, "4: warning: the regular font draws nothing for byte 0x84 at 7\n"},
      {{"--code-page", "437"}, "4: warning: the regular font draws nothing for byte 0x84 at 7\n"},
      {{"--language", "ru"}, "4: warning: the Russian font draws nothing for byte 0xF4 at 16\n"},
      {{"--code-page", "204"}, "4: warning: the Russian font draws nothing for byte 0xF4 at 16\n"},
      {{"--language", "el"}, "4: warning: the Greek font draws nothing for byte 0x84 at 7\n"},
      {{"--code-page", "1253"}, "4: warning: the Greek font draws nothing for byte 0x84 at 7\n"},
      {{"--language", "he"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "no option" : c.options[0] + " " + c.options[1]);
    std::vector<std::string> check = {"check", dog_, tmf};
    check.insert(check.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Run(check), kExitOk);
    // err_ is compared whole, so a further warning, or one in the row that expects none, fails the
    // test.
    EXPECT_EQ(err_, c.warning);
    EXPECT_THAT(out_, HasSubstr("0 problems"));
    fs::remove(Path("out.DOG"));
    std::vector<std::string> apply = {"apply", dog_, tmf, Path("out.DOG")};
    apply.insert(apply.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Run(apply), kExitOk);
    EXPECT_EQ(err_, c.warning);
    EXPECT_TRUE(fs::exists(Path("out.DOG")));
  }
}

// A file saved as UTF-8 may hold a letter as the letter and an accent apart, or punctuation of
// another script; each is taken as the letter the font draws, with a warning, never refused and
// never left to the original.
TEST_F(TranslateCommands, LettersThatMeanTheSameAreTakenWithAWarning) {
  const std::string greek = TranslatedTmf(
      "004 *07\xCE\xA4\xCE\xB9\xCD\xBE \xCE\xB5\xCC\x81\xCE\xBD\xCE\xB1");  // Τι; έ as ε + ◌́
  for (const char* command : {"check", "apply"}) {
    SCOPED_TRACE(command);
    std::vector<std::string> args = {command, dog_, greek};
    // apply takes an output path as its third argument, where check takes none.
    if (std::string(command) == "apply") args.push_back(Path("el.DOG"));
    // With --keep-original an untaken line would be replaced by the original without failing; the
    // listing of el.DOG after the loop shows that the Greek text got in.
    args.insert(args.end(), {"--language", "el", "--keep-original"});
    ASSERT_EQ(Run(args), kExitOk) << err_;
    // One warning gathers the replacements of a line. The epsilon and its accent, CE B5 CC 81, are
    // named as a pair and become the single letter U+03AD.
    EXPECT_THAT(err_, HasSubstr("004: line 6: warning: \u201C\u037E\u201D (U+037E GREEK QUESTION "
                                "MARK) became \u201C;\u201D, \u201C\u03B5\u0301\u201D (U+03B5 "
                                "GREEK SMALL LETTER EPSILON + U+0301 COMBINING ACUTE ACCENT) "
                                "became \u201C\u03AD\u201D\n"));
    EXPECT_THAT(out_, HasSubstr(std::string(command) == "check" ? "0 problems" : "13 messages"));
  }
  ASSERT_EQ(Run({"list", Path("el.DOG")}), kExitOk);
  // The listing shows bytes beyond ASCII as \x escapes. DD is the accented epsilon in the Greek
  // font, and the Greek question mark has become an ordinary semicolon.
  EXPECT_THAT(out_, HasSubstr("*07\\xD4\\xE9; \\xDD\\xED\\xE1"));

  // Hungarian's double acutes in the regular font: the Latin-1 letters that stand for them.
  const std::string hungarian = TranslatedTmf(
      "004 *07Ez a t\xC3\xA9rk\xC3\xA9p elad\xC3\xB3? "
      "\xC5\x90szint\xC3\xA9n, \xC5\xB1r\xC3\xBCl\xC5\x91");
  // The Hungarian text went into the same work.tmf, so the variable greek now leads to it as well;
  // checks on the Greek file have to stay above.
  ASSERT_EQ(Run({"apply", dog_, hungarian, Path("hu.DOG")}), kExitOk) << err_;
  EXPECT_THAT(err_,
              HasSubstr("004: line 6: warning: \u201C\u0150\u201D (U+0150 LATIN CAPITAL LETTER "
                        "O WITH DOUBLE ACUTE) became \u201C\u00D5\u201D, \u201C\u0171\u201D"));
  ASSERT_EQ(Run({"list", Path("hu.DOG")}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("\\xD5szint\\xE9n, \\xFBr\\xFCl\\xF5"));
}

// A translation file of the game's bytes edited in a Windows editor holds its typographic
// punctuation where the regular font draws letters: named, the message still taken as it is.
TEST_F(TranslateCommands, BytesWhereAWindowsEditorPutsPunctuationAreWarnedOf) {
  const std::string tmf = TranslatedTmf("004 *07\x93Oui\x94 \x96 it\x92s \x85");
  EXPECT_EQ(Run({"check", dog_, tmf}), kExitOk);
  // Two checks speak here: the one for typographic punctuation names the line, the one for blank
  // places names the byte's position. 0x92 alone draws nothing, so it is reported by both; it is
  // byte 14 of the text, counting from 1.
  EXPECT_EQ(err_,
            "004: line 6: warning: 0x93 draws \u00F4 in the game's font; a typographic quote?\n"
            "004: line 6: warning: 0x94 draws \u00F6 in the game's font; a typographic quote?\n"
            "004: line 6: warning: 0x96 draws \u00FB in the game's font; a dash?\n"
            "004: line 6: warning: 0x92 draws nothing in the game's font; a typographic "
            "apostrophe?\n"
            "004: line 6: warning: 0x85 draws \u00E0 in the game's font; an ellipsis?\n"
            "4: warning: the regular font draws nothing for byte 0x92 at 14\n");
  // The Russian font draws letters there: nothing to guess.
  EXPECT_EQ(Run({"check", dog_, tmf, "--language", "ru"}), kExitOk);
  EXPECT_EQ(err_, "");
}

TEST_F(TranslateCommands, AWarningStandsBesideTheProblemOfTheSameMessage) {
  // The text lacks the original's *07, which is the problem, and 0x9B follows the 8 characters of
  // "No code ", which gives position 9.
  const std::string tmf = TranslatedTmf("004 No code \x9B");
  EXPECT_EQ(Run({"check", dog_, tmf}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("4: warning: the regular font draws nothing for byte 0x9B at 9\n"));
  // The warning is printed but not counted among the problems.
  EXPECT_THAT(out_, HasSubstr("1 problem\n"));
}

TEST_F(TranslateCommands, CodesOtherThanTheOriginalsAreWarnedOfWithoutFailing) {
  // Message 4's original is "*07That map on the wall: is it for sale?"; message 1's is
  // "*01Hello there.*02*03Who are you?*04".
  const struct {
    int key;
    std::string text;
    std::string warning;  // "" for none
  } cases[] = {
      {4, "*15Ese mapa, se vende?",
       "4: warning: control code 1 is *15 where the original has *07\n"},
      {1, "*01Hola.*03*02Quien eres?*04",
       "1: warning: control code 2 is *03 where the original has *02\n"},
      {1, "*04Hola.*02*03Quien eres?*01",
       "1: warning: control code 1 is *04 where the original has *01\n"},
      // Where the codes stand among the words is the translator's choice.
      {1, "Hola.*01*02*03 Quien eres?*04", ""},
  };
  // Codes are compared in order, counted from 1, and only the first difference is reported:
  // *01*03*02*04 against *01*02*03*04 differs at 2 and at 3, yet the warning names just 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // extract refuses to replace a file without --force, and a fresh one is needed so that the
    // line changed for an earlier row is gone.
    fs::remove(Path("orig.tmf"));
    ASSERT_EQ(Run({"extract", dog_, Path("orig.tmf")}), kExitOk);
    const std::string tmf = Path("orig.tmf");
    SetLine("orig.tmf", c.key, c.text);
    EXPECT_EQ(Run({"check", dog_, tmf}), kExitOk);
    EXPECT_EQ(err_, c.warning);
    EXPECT_THAT(out_, HasSubstr("0 problems"));
    fs::remove(Path("out.DOG"));
    EXPECT_EQ(Run({"apply", dog_, tmf, Path("out.DOG")}), kExitOk);
    EXPECT_EQ(err_, c.warning);
    EXPECT_TRUE(fs::exists(Path("out.DOG")));
  }
}

TEST_F(TranslateCommands, WrongFontOptionsAreUsageErrors) {
  const std::string tmf = TranslatedTmf("004 *07Hola");
  // Wrong are a missing value, an unknown one, both options together and one option given twice.
  // 1251 is refused although 204 selects the Russian font.
  const std::vector<std::vector<std::string>> wrong = {
      {"--language"},
      {"--language", "xx"},
      {"--language", "E"},
      {"--code-page", "1251"},
      {"--code-page", "abc"},
      {"--language", "en", "--code-page", "437"},
      {"--language", "en", "--language", "fr"},
  };
  for (const auto& options : wrong) {
    SCOPED_TRACE(options.back());
    std::vector<std::string> args = {"check", dog_, tmf};
    args.insert(args.end(), options.begin(), options.end());
    EXPECT_EQ(Run(args), kExitUsage);
    EXPECT_THAT(err_, HasSubstr("pemo-batch: "));
    EXPECT_THAT(err_, HasSubstr("usage: pemo-batch check"));
    args[0] = "apply";
    // Position 3 follows the command, the dialogue file and the translation, so the output path
    // lands before the options and the same wrong options are tried on apply.
    args.insert(args.begin() + 3, Path("out.DOG"));
    EXPECT_EQ(Run(args), kExitUsage);
    EXPECT_FALSE(fs::exists(Path("out.DOG")));
  }
}

TEST_F(TranslateCommands, TranslationFileOfAnotherDialogueFileIsRefused) {
  // The message line itself would be acceptable; the name in the heading is what gets the file
  // refused.
  const std::string tmf = Write("other.tmf", "Original DOG file: FAYE1.DOG\r\n\r\n001 Hola\r\n");
  EXPECT_EQ(Run({"apply", dog_, tmf, Path("out.DOG")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("This file is for FAYE1.DOG."));
  EXPECT_EQ(Run({"check", dog_, tmf}), kExitFailed);
  EXPECT_FALSE(fs::exists(Path("out.DOG")));
}

// A damaged translation file whose line no message can be: refused with the reason, not a crash.
TEST_F(TranslateCommands, TranslationFileWithALineNoMessageCanBeIsRefused) {
  const std::string tmf = Write("damaged.tmf", "Original DOG file: EXAMPLE1.DOG\r\n\r\n000 " +
                                                   std::string(1 << 20, 'x') + "\r\n");
  EXPECT_EQ(Run({"check", dog_, tmf}), kExitFailed);
  // The length counts the number and the space but not the line break: 1048576 letters plus 4.
  EXPECT_THAT(err_, HasSubstr("Line 3 is 1048580 bytes long"));
  EXPECT_EQ(Run({"apply", dog_, tmf, Path("out.DOG")}), kExitFailed);
  EXPECT_FALSE(fs::exists(Path("out.DOG")));
}

TEST_F(TranslateCommands, FilesThatCannotBeReadOrWrittenExitTwo) {
  EXPECT_EQ(Run({"extract", Path("missing.DOG"), Path("x.tmf")}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr("missing.DOG"));
  EXPECT_EQ(Run({"check", dog_, Path("missing.tmf")}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr("missing.tmf"));
  EXPECT_EQ(Run({"extract", dog_, Path("no/such/dir/x.tmf")}), kExitUsage);
  if (::geteuid() != 0) {  // root writes anywhere
    fs::create_directories(Path("locked"));
    // Read and execute without write: the folder can be entered, but no file can be created in it.
    fs::permissions(Path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string tmf = TranslatedTmf("004 *07Hola");
    EXPECT_EQ(Run({"apply", dog_, tmf, Path("locked/out.DOG")}), kExitUsage);
  }
}

// A failed write names its file once, with the system's reason.
TEST_F(TranslateCommands, AFileThatCannotBeWrittenIsNamedOnce) {
  const std::string tmf = TranslatedTmf("004 *07Hola");
  fs::create_directories(Path("T.DOG"));  // a folder where the new file would go
  EXPECT_EQ(Run({"apply", dog_, tmf, Path("T.DOG")}), kExitUsage);
  // Comparing the whole of err_ is what proves that the path appears once; a substring check would
  // miss a repetition.
  EXPECT_EQ(err_, "pemo-batch: " + Path("T.DOG") + ": cannot write: is a directory\n");
  EXPECT_EQ(Run({"extract", dog_, Path("no/such/dir/x.tmf")}), kExitUsage);
  EXPECT_EQ(err_, "pemo-batch: " + Path("no/such/dir/x.tmf") +
                      ": cannot write: No such file or directory\n");
  EXPECT_EQ(Run({"check", dog_, Path("missing.tmf")}), kExitUsage);
  EXPECT_EQ(err_,
            "pemo-batch: " + Path("missing.tmf") + ": cannot open: No such file or directory\n");
}

// What is wrong with the arguments is named, before the usage.
TEST(BatchArguments, AnUnknownOptionOrAnExtraArgumentIsNamed) {
  // The files named in these rows are not created, so the complaint about the arguments has to
  // come before an attempt to open one. Options belong to particular commands: --keep-original is
  // unknown to extract, and --force to status.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"check", "A.DOG", "A.tmf", "--lang", "el"}, "pemo-batch: unknown option '--lang'\n"},
      {{"apply", "A.DOG", "A.tmf", "B.DOG", "C.DOG"}, "pemo-batch: extra argument 'C.DOG'\n"},
      {{"apply", "A.DOG", "A.tmf"}, "pemo-batch: missing OUT.DOG\n"},
      {{"extract", "A.DOG", "A.tmf", "--keep-original"},
       "pemo-batch: unknown option '--keep-original'\n"},
      {{"list", "A.DOG", "B.DOG"}, "pemo-batch: extra argument 'B.DOG'\n"},
      {{"text", "extract", "A.1c", "out", "more"}, "pemo-batch: extra argument 'more'\n"},
      {{"archive", "list", "A.1c", "--all"}, "pemo-batch: unknown option '--all'\n"},
      {{"archive", "pack", "A.1c", "B.1c"}, "pemo-batch: missing FILE.DOG\n"},
      {{"build", "A.1c", "tmf", "B.1c", "--language"}, "pemo-batch: --language needs a value\n"},
      {{"status", "A.1c", "tmf", "--force"}, "pemo-batch: unknown option '--force'\n"},
      {{"po", "import", "A.DOG", "A.po", "A.tmf", "--language", "el"},
       "pemo-batch: unknown option '--language'\n"},
      {{"po", "export", "A.DOG", "A.po", "B.po"}, "pemo-batch: extra argument 'B.po'\n"},
      {{"--lang"}, "pemo-batch: unknown option '--lang'\n"},
      {{"--version", "x"}, "pemo-batch: extra argument 'x'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunBatch(c.args, out, err), kExitUsage);
    // Only the beginning is compared, since the usage text follows the error.
    EXPECT_EQ(err.str().substr(0, std::string(c.error).size()), c.error);
    EXPECT_EQ(out.str(), "");
  }
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunBatch({"--version"}, out, err), kExitOk);
  // MatchesRegex has to match the entire output, so nothing may follow the version line; the
  // number itself is left open so that a new version does not break the test.
  EXPECT_THAT(out.str(), ::testing::MatchesRegex("pemo-batch [0-9]+(\\.[0-9]+)*\n"));
  EXPECT_EQ(err.str(), "");
}

TEST_F(TranslateCommands, NotADialogueFileAndWrongArguments) {
  const std::string junk = Write("junk.DOG", "not a bank at all");
  // A readable file with the wrong content is a failure; the argument mistakes further down are
  // usage errors.
  EXPECT_EQ(Run({"extract", junk, Path("x.tmf")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("not a dialogue file"));
  EXPECT_EQ(Run({"apply", dog_, Path("x.tmf")}), kExitUsage);
  EXPECT_EQ(Run({"check", dog_, Path("x.tmf"), "--force"}), kExitUsage);
  EXPECT_EQ(Run({"extract", dog_}), kExitUsage);
  EXPECT_EQ(Run({"--help"}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("apply"));
  EXPECT_THAT(out_, HasSubstr("check"));
  EXPECT_THAT(out_, HasSubstr("extract"));
}

}  // namespace
}  // namespace pemo::batch
