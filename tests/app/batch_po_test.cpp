/*
 * Takes translations out to gettext PO files and back through the po command, for one dialogue
 * file and for whole archives. A test usually exports, edits the PO text block by block as a
 * translator would, imports the result and compares the translation file byte for byte with the
 * game's code page in mind, together with the messages printed. Where it matters the round trip
 * goes on through apply, check or build, to show that the other commands take what import wrote.
 * The gettext programs msgfmt and msgen are run through the shell, so these tests need them
 * installed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "batch_command_test.h"
#include "batch_commands.h"
#include "dialogue/dog_reader.h"
#include "po/po_code_page.h"
#include "po/po_text.h"
#include "temp_dir.h"
#include "text/code_pages.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/dog_builder/dog_builder.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Gives each test the sample dialogue file of 13 messages as a loose file. Message 11 is the
// cutscene's file name, which comes with itself as its translation, so a fresh export already
// counts one message as translated.
class PoCommands : public BatchCommandTest {
 protected:
  PoCommands() { dog_ = Write("EXAMPLE1.DOG", BuildDog(ExampleDogSpec()).bytes); }

  // What "Save to text file" writes after the dialogue file is opened and, when given, the
  // translation file loaded into it.
  std::string SavedTmf(const std::string& tmf_path = "") const {
    // Builds the expected file straight from the reader and writer and not through a batch
    // command, so a fault in the po command cannot hide in both sides of the comparison. An empty
    // path skips the merge and gives the file of untouched work.
    LoadResult loaded = LoadDOG(std::make_shared<const std::string>(Read(dog_)), dog_);
    if (!tmf_path.empty()) MergeTmf(Read(tmf_path), "EXAMPLE1.DOG", loaded.table);
    return BuildTmf("EXAMPLE1.DOG", loaded.table, TmfContent::kNewMessages);
  }
  // gettext's own check of a PO file, as translation platforms run it.
  static bool MsgfmtAccepts(const std::string& po_path) {
    // The output goes to /dev/null because just the exit status counts. Where msgfmt is not
    // installed the shell's status is not 0 either, so the check fails and is not skipped.
    const std::string command =
        "msgfmt --check-format --check-header -o /dev/null '" + po_path + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::string dog_;
};

// The entries of a PO file as gettext writes them, for editing as a translator would.
class PoText {
 public:
  // Cuts the text after each blank line and keeps that line with the block before it, so joining
  // the blocks gives the text back: "h\n\na\n" becomes "h\n\n" and "a\n". The header is the first
  // block.
  explicit PoText(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find("\n\n", start);
      end = end == std::string::npos ? text.size() : end + 2;
      blocks_.push_back(text.substr(start, end - start));
      start = end;
    }
  }
  // Finds the block by its whole msgctxt line, closing quote included, so that 1 does not match
  // 11. The reference points into blocks_ and must not be used after a block is appended. An
  // unknown number fails the test and gives the first block, so that the caller still has
  // something to work on.
  std::string& Entry(int number) {
    const std::string context = "msgctxt \"" + std::to_string(number) + "\"\n";
    for (std::string& block : blocks_) {
      if (block.find(context) != std::string::npos) return block;
    }
    ADD_FAILURE() << "no entry " << number;
    return blocks_.front();
  }
  // Replaces the one line that starts with msgstr, so the entry's old translation has to stand on
  // a single line. The new text goes in as it is: quotes and backslashes in it must already be
  // escaped for PO.
  void Translate(int number, const std::string& translation) {
    std::string& block = Entry(number);
    const std::size_t at = block.find("msgstr ");
    const std::size_t end = block.find('\n', at);
    block.replace(at, end - at, "msgstr \"" + translation + "\"");
  }
  void MarkFuzzy(int number) {
    // The flag goes directly before msgctxt, as PO comments belong to the entry that follows them.
    std::string& block = Entry(number);
    block.insert(block.find("msgctxt"), "#, fuzzy\n");
  }
  void MoveToEnd(int number) {
    // Copies the block before clearing it; a reference would be empty by the time it is appended.
    const std::string block = Entry(number);
    Remove(number);
    blocks_.push_back(block);
  }
  void Remove(int number) {
    std::string& block = Entry(number);
    // Empties the block and leaves its place in the list. An empty block adds nothing to the text,
    // and Entry no longer finds the number.
    block.clear();
  }
  void Append(const std::string& block) { blocks_.push_back(block); }
  std::string Text() const {
    std::string text;
    for (const std::string& block : blocks_) {
      text += block;
      // Makes sure that a block ends its last line before the next begins. A blank line between
      // entries is not needed, since PO tells them apart by their keywords.
      if (!text.empty() && text.back() != '\n') text += '\n';
    }
    return text;
  }

 private:
  std::vector<std::string> blocks_;
};

TEST_F(PoCommands, ExportThenImportGivesTheTranslationFileOfTheWindow) {
  // A translation half done in the window: three lines, one of them cleared back to blank.
  const std::string work = Write("work.tmf",
                                 "Original DOG file: EXAMPLE1.DOG\r\n\r\n"
                                 "001 *01Hola.*02*03\xBFQui\xE9n eres?*04\r\n"
                                 "004 *07\xBFSe vende ese mapa?\r\n"
                                 "011 \r\n"
                                 "012 *28\xADT\xFA otra vez!\r\n");
  struct Case {
    const char* name;
    std::vector<std::string> export_flags;
    std::string expected;
    std::vector<std::string> in_po;
  };
  // The last case sends the same work out for another code page. Byte 0xBF is ¿ in 1252 but Ώ in
  // 1253, so the PO text differs while the file that comes back must have the same bytes as
  // before.
  const Case cases[] = {
      {"nothing translated",
       {},
       SavedTmf(),
       {"msgctxt \"11\"\nmsgid \"c01a.CUT\"\nmsgstr \"c01a.CUT\""}},
      {"the work so far",
       {"--tmf", work},
       SavedTmf(work),
       {"msgstr \"*07¿Se vende ese mapa?\"", "msgctxt \"11\"\nmsgid \"c01a.CUT\"\nmsgstr \"\"",
        "\"X-Pemo-Code-Page: 1252\\n\""}},
      {"greek code page, language",
       {"--tmf", work, "--code-page", "1253", "--language", "el"},
       SavedTmf(work),
       {"msgstr \"*07ΏSe vende ese mapa?\"", "\"Language: el\\n\"",
        "\"X-Pemo-Code-Page: 1253\\n\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"po", "export", dog_, Path("team.po")};
    args.insert(args.end(), c.export_flags.begin(), c.export_flags.end());
    ASSERT_EQ(Run(args), kExitOk) << err_;
    EXPECT_THAT(out_, HasSubstr("13 messages"));
    EXPECT_TRUE(MsgfmtAccepts(Path("team.po")));
    // The exit code is not compared, because messages left blank make import report problems while
    // it still writes the file. What counts here is the file.
    Run({"po", "import", dog_, Path("team.po"), Path("back.tmf")});
    EXPECT_EQ(Read(Path("back.tmf")), c.expected);
    for (const std::string& text : c.in_po) EXPECT_THAT(Read(Path("team.po")), HasSubstr(text));
  }
}

// extract writes every original as the work so far; a message still equal to its original goes
// out with an empty msgstr, so that PO tools count it as untranslated, unless --keep-unchanged.
TEST_F(PoCommands, MessagesStillEqualToTheirOriginalsGoOutUntranslated) {
  ASSERT_EQ(Run({"extract", dog_, Path("work.tmf")}), kExitOk) << err_;
  // The one message that differs from its original, so the one from the work file that has to go
  // out with its translation.
  SetLine("work.tmf", 4, "*07\xBFSe vende ese mapa?");
  ASSERT_EQ(Run({"po", "export", dog_, Path("team.po"), "--tmf", Path("work.tmf")}), kExitOk)
      << err_;
  const std::string po = Read(Path("team.po"));
  EXPECT_THAT(po, HasSubstr("msgctxt \"4\"\nmsgid \"*07That map on the wall: is it for sale?\"\n"
                            "msgstr \"*07¿Se vende ese mapa?\""));
  EXPECT_THAT(po, HasSubstr("msgid \"*05I am looking for a way off this island.\"\nmsgstr \"\"\n"));
  // The cutscene's file name stands as it is until it is translated, as without --tmf.
  EXPECT_THAT(po, HasSubstr("msgctxt \"11\"\nmsgid \"c01a.CUT\"\nmsgstr \"c01a.CUT\""));

  ASSERT_EQ(
      Run({"po", "export", dog_, Path("all.po"), "--tmf", Path("work.tmf"), "--keep-unchanged"}),
      kExitOk)
      << err_;
  EXPECT_THAT(Read(Path("all.po")),
              HasSubstr("msgstr \"*05I am looking for a way off this island.\""));
  // Without --tmf there is no earlier work that the flag could apply to, so it is refused as wrong
  // usage.
  EXPECT_EQ(Run({"po", "export", dog_, Path("x.po"), "--keep-unchanged"}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr("--keep-unchanged goes with --tmf"));
}

TEST_F(PoCommands, AnEditedPoFileImportsToExactlyTheExpectedFileAndProblems) {
  ASSERT_EQ(Run({"po", "export", dog_, Path("team.po"), "--code-page", "1253", "--language", "el"}),
            kExitOk)
      << err_;
  // Each edit below is something that can happen to a file in a translator's hands: a fuzzy mark,
  // a letter the font lacks, an entry moved, one lost and one that belongs to no message. Entry 11
  // is left as exported.
  PoText po(Read(Path("team.po")));
  po.Translate(1, "*01Γειά σου.*02*03Ποιος είσαι;*04");
  po.Translate(2, "*05Ψάχνω ένα πλοίο.");
  po.MarkFuzzy(2);
  po.Translate(3, "*06Ωραίος καιρός, Ζdeněk;");  // ě: a letter no font of the game has
  po.Translate(4, "*07Καλό ταξίδι!");
  // Entries are matched by msgctxt and not by position, so message 4 still reaches its line
  // between 1 and 6 in the result.
  po.MoveToEnd(4);
  po.Remove(5);
  // Each translation carries the control codes of its own original, so no warning about codes
  // mixes with the problems that are expected below.
  for (const auto& [number, codes] : std::vector<std::pair<int, std::string>>{{6, "*21Ναι*22"},
                                                                              {7, "*23Ναι*24Ναι"},
                                                                              {8, "*25Ναι"},
                                                                              {9, "*26Ναι"},
                                                                              {10, "*27Ναι"},
                                                                              {12, "*28Ναι"},
                                                                              {13, "*09Ναι"}}) {
    po.Translate(number, codes);
  }
  po.Append("msgctxt \"99\"\nmsgid \"*09Just passing through.\"\nmsgstr \"*09Ναι\"\n");
  const std::string edited = Write("edited.po", po.Text());
  // The edited file is still correct PO, so what import reports concerns the translations and not
  // the syntax.
  EXPECT_TRUE(MsgfmtAccepts(edited));

  EXPECT_EQ(Run({"po", "import", dog_, edited, Path("el.tmf")}), kExitFailed);
  // The three letters of "Ναι" as bytes of code page 1253.
  const std::string yes = "\xCD\xE1\xE9";
  // The file is in message order and has no lines for 2, 3 and 5, whose translations were refused
  // or missing.
  EXPECT_EQ(Read(Path("el.tmf")),
            "Original DOG file: EXAMPLE1.DOG\r\n\r\n"
            "001 *01\xC3\xE5\xE9\xDC \xF3\xEF\xF5.*02*03\xD0\xEF\xE9\xEF\xF2 "
            "\xE5\xDF\xF3\xE1\xE9;*04\r\n"
            "004 *07\xCA\xE1\xEB\xFC \xF4\xE1\xEE\xDF\xE4\xE9!\r\n"
            "006 *21" +
                yes +
                "*22\r\n"
                "007 *23" +
                yes + "*24" + yes +
                "\r\n"
                "008 *25" +
                yes +
                "\r\n"
                "009 *26" +
                yes +
                "\r\n"
                "010 *27" +
                yes +
                "\r\n"
                "011 c01a.CUT\r\n"
                "012 *28" +
                yes +
                "\r\n"
                "013 *09" +
                yes + "\r\n");
  // Three entries are refused first, then each message left without a translation is named as
  // blank: 2 and 3 appear in both parts, 5 just in the second.
  EXPECT_EQ(err_,
            "2: fuzzy; not applied\n"
            "3: the game's Greek font cannot draw \u201C\u011B\u201D (U+011B LATIN SMALL LETTER E "
            "WITH CARON); not applied\n" +
                edited +
                ": msgctxt \"99\" names no message; not applied\n"
                "2: blank\n"
                "3: blank\n"
                "5: blank\n");
  // Ten translations are the 13 messages less 2, 3 and 5, with the untouched cutscene name among
  // them. The six problems are the six lines above.
  EXPECT_EQ(out_, "wrote " + Path("el.tmf") + ": 10 translations from " + edited +
                      ", for the Greek font (1253), 6 problems\n");
  // A translation file with blanks is not applied, so the team has to finish it first.
  EXPECT_EQ(Run({"apply", dog_, Path("el.tmf"), Path("el.DOG")}), kExitFailed);

  // The team finishes: the fuzzy entry reviewed, the character mended, the lost entry back.
  PoText fixed(Read(Path("team.po")));
  for (int number = 1; number <= 13; ++number) {
    if (number != 11) fixed.Translate(number, "*0" + std::to_string(number % 10) + "Ναι");
  }
  // These entries are edited in a fresh copy of the export, so message 5 is back in its place and
  // message 2 has no fuzzy mark.
  for (const auto& [number, codes] :
       std::vector<std::pair<int, std::string>>{{1, "*01Γειά*02*03σου;*04"},
                                                {6, "*21Ναι*22"},
                                                {7, "*23Ναι*24Ναι"},
                                                {2, "*05Ναι"},
                                                {3, "*06Ναι"},
                                                {4, "*07Ναι"},
                                                {5, "*08Ναι"},
                                                {8, "*25Ναι"},
                                                {9, "*26Ναι"},
                                                {10, "*27Ναι"},
                                                {12, "*28Ναι"},
                                                {13, "*09Ναι"}}) {
    fixed.Translate(number, codes);
  }
  const std::string done = Write("done.po", fixed.Text());
  EXPECT_TRUE(MsgfmtAccepts(done));
  ASSERT_EQ(Run({"po", "import", dog_, done, Path("el.tmf")}), kExitOk) << err_;
  EXPECT_EQ(err_, "");
  ASSERT_EQ(Run({"apply", dog_, Path("el.tmf"), Path("el.DOG")}), kExitOk) << err_;
  ASSERT_EQ(Run({"list", Path("el.DOG")}), kExitOk);
  // List prints bytes above 0x7E escaped, which shows that the dialogue file now holds the
  // greeting in code page 1253: C3 E5 E9 DC is "Γειά".
  EXPECT_THAT(out_, HasSubstr("*01\\xC3\\xE5\\xE9\\xDC*02*03\\xF3\\xEF\\xF5;*04"));
}

// What a PO editor saves decomposed, or with the punctuation of another script, is the letter
// the font draws: applied, and each change named.
TEST_F(PoCommands, ImportTakesLettersThatMeanTheSameWithAWarning) {
  ASSERT_EQ(Run({"po", "export", dog_, Path("team.po"), "--language", "el"}), kExitOk) << err_;
  PoText po(Read(Path("team.po")));
  // The text holds an iota followed by a combining accent, and the Greek question mark U+037E,
  // which looks like a semicolon. An editor that changes these to their composed forms takes the
  // point out of the test.
  po.Translate(3, "*06Ωραίος καιρός;");
  po.Translate(4, "*07“Ναι”…");
  const std::string edited = Write("edited.po", po.Text());
  EXPECT_EQ(Run({"po", "import", dog_, edited, Path("el.tmf")}), kExitFailed);  // blanks left
  EXPECT_THAT(err_, HasSubstr("3: warning: \u201C\u03B9\u0301\u201D (U+03B9 GREEK SMALL LETTER "
                              "IOTA + U+0301 COMBINING ACUTE ACCENT) became \u201C\u03AF\u201D, "
                              "\u201C\u037E\u201D (U+037E GREEK QUESTION MARK) became "
                              "\u201C;\u201D\n"));
  EXPECT_THAT(err_, HasSubstr("4: warning: \u201C\u201C\u201D (U+201C LEFT DOUBLE QUOTATION MARK) "
                              "became \u201C\"\u201D, \u201C\u201D\u201D (U+201D RIGHT DOUBLE "
                              "QUOTATION MARK) became \u201C\"\u201D, \u201C\u2026\u201D (U+2026 "
                              "HORIZONTAL ELLIPSIS) became \u201C...\u201D\n"));
  // The accented iota is the single byte DF and the question mark a plain semicolon. The ellipsis
  // became three full stops, so a replacement may be longer than the letter it stands for.
  EXPECT_THAT(Read(Path("el.tmf")), HasSubstr("\r\n003 *06\xD9\xF1\xE1\xDF\xEF\xF2 "
                                              "\xEA\xE1\xE9\xF1\xFC\xF2;\r\n"
                                              "004 *07\"\xCD\xE1\xE9\"...\r\n"));
}

TEST_F(PoCommands, ImportWarnsOfCodesOtherThanTheOriginalsAndStillSucceeds) {
  ASSERT_EQ(Run({"po", "export", dog_, Path("team.po")}), kExitOk) << err_;
  PoText po(Read(Path("team.po")));
  // Message 1 has its second and third codes swapped and message 4 has another code. Message 11 is
  // not in the list since its exported translation is complete already.
  const std::vector<std::pair<int, std::string>> translations = {
      {1, "*01Hola.*03*02Quien eres?*04"},
      {2, "*05Si"},
      {3, "*06Si"},
      {4, "*15Si"},
      {5, "*08Si"},
      {6, "*21Si*22"},
      {7, "*23Si*24Si"},
      {8, "*25Si"},
      {9, "*26Si"},
      {10, "*27Si"},
      {12, "*28Si"},
      {13, "*09Si"}};
  for (const auto& [number, text] : translations) po.Translate(number, text);
  const std::string edited = Write("edited.po", po.Text());
  // Each message has a translation, so nothing is blank, and differing codes are mere warnings:
  // the command succeeds and reports 0 problems.
  EXPECT_EQ(Run({"po", "import", dog_, edited, Path("back.tmf")}), kExitOk) << err_;
  // After the swap two codes of message 1 are out of place, but just the first difference is
  // named, so there is one line for each message.
  EXPECT_EQ(err_,
            "1: warning: control code 2 is *03 where the original has *02\n"
            "4: warning: control code 1 is *15 where the original has *07\n");
  EXPECT_THAT(out_, HasSubstr("0 problems"));
}

TEST_F(PoCommands, AScriptNameChoosesTheCodePageOfThatScript) {
  ASSERT_EQ(Run({"po", "export", dog_, Path("a.po"), "--script", "greek"}), kExitOk) << err_;
  const std::string number = std::to_string(CodePageNumber(CodePageForScript(161)));
  EXPECT_THAT(Read(Path("a.po")), HasSubstr("\"X-Pemo-Code-Page: " + number + "\\n\""));
  // The file was exported for Greek, and the script given to import wins over the code page in its
  // header. The exit code comes from the messages still blank.
  ASSERT_EQ(Run({"po", "import", dog_, Path("a.po"), Path("a.tmf"), "--script", "Western"}),
            kExitFailed);
  EXPECT_THAT(out_, HasSubstr("for the regular font (1252)"));

  // Without a code page, a language the game has brings its font; any other the regular one.
  const std::pair<const char*, const char*> languages[] = {
      {"ru", "866"}, {"el_GR", "1253"}, {"he", "862"}, {"es", "1252"}, {"pt_BR", "1252"}};
  // Territories are accepted after the language: el_GR gives the Greek font as el does, and pt_BR
  // the regular one.
  for (const auto& [language, number] : languages) {
    ASSERT_EQ(Run({"po", "export", dog_, Path("b.po"), "--language", language}), kExitOk);
    EXPECT_THAT(Read(Path("b.po")), HasSubstr("\"X-Pemo-Code-Page: " + std::string(number)))
        << language;
  }
  // A code page that is given wins over the language. Russian alone brings 866, but with 437 the
  // header names 1252, the number of the regular font.
  ASSERT_EQ(Run({"po", "export", dog_, Path("b.po"), "--language", "ru", "--code-page", "437"}),
            kExitOk);
  EXPECT_THAT(Read(Path("b.po")), HasSubstr("\"X-Pemo-Code-Page: 1252"));
}

// One translation longer than any message can be is that entry's problem: the others reach a
// translation file that every command reads back.
TEST_F(PoCommands, ATranslationNoMessageCanHoldLeavesTheOthersInAFileThatReadsBack) {
  ASSERT_EQ(Run({"po", "export", dog_, Path("team.po")}), kExitOk) << err_;
  PoText po(Read(Path("team.po")));
  po.Translate(1, "*01Hola.*02*03\u00BFQui\u00E9n eres?*04");
  // With its code the text is 70003 bytes, above the 65531 that a message can hold. Message 1 is
  // there to show that the others still come through.
  po.Translate(4, "*07" + std::string(70000, 'a'));
  const std::string edited = Write("edited.po", po.Text());

  EXPECT_EQ(Run({"po", "import", dog_, edited, Path("out.tmf")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("4: the translation is longer than any message can be (65531 "
                              "bytes); not applied\n"));
  EXPECT_THAT(out_, HasSubstr(": 2 translations from "));  // message 1 and the cutscene name
  EXPECT_THAT(Read(Path("out.tmf")), HasSubstr("\r\n001 *01Hola.*02*03\xBFQui\xE9n eres?*04\r\n"));
  // Read back: the only problems are the messages still blank.
  EXPECT_EQ(Run({"check", dog_, Path("out.tmf")}), kExitFailed);
  EXPECT_THAT(err_, Not(HasSubstr("damaged")));
  EXPECT_THAT(err_, HasSubstr("4: blank"));
}

TEST_F(PoCommands, APoFileOfAnotherDialogueFileIsRefusedAsItsTranslationFileIs) {
  // The same bytes under another name, so the refusal rests on the file name recorded in the PO
  // header and not on a difference in the messages.
  const std::string faye = Write("FAYE1.DOG", Read(dog_));
  ASSERT_EQ(Run({"po", "export", faye, Path("faye.po")}), kExitOk) << err_;
  EXPECT_EQ(Run({"po", "import", dog_, Path("faye.po"), Path("out.tmf")}), kExitFailed);
  EXPECT_EQ(err_, "pemo-batch: " + Path("faye.po") + ": This file is for FAYE1.DOG.\n");
  EXPECT_FALSE(fs::exists(Path("out.tmf")));

  // The same rule in the other direction: a translation file given to export has to name the
  // dialogue file it belongs to.
  const std::string tmf = Write("faye.tmf", "Original DOG file: FAYE1.DOG\r\n\r\n001 Hola\r\n");
  EXPECT_EQ(Run({"po", "export", dog_, Path("x.po"), "--tmf", tmf}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("This file is for FAYE1.DOG."));
  EXPECT_FALSE(fs::exists(Path("x.po")));
}

TEST_F(PoCommands, FilesThatAreNotPoFilesOfADialogueFileAreRefusedWithTheirReasons) {
  struct Case {
    const char* name;
    std::string po;
    const char* reason;
  };
  // Three ways to be wrong: text gettext cannot parse, a good PO file that does not say which
  // dialogue file it is for, and a translation file given by mistake. Each is refused with no
  // output left behind.
  const Case cases[] = {
      {"syntax", "msgid \"\"\nmsgstr \"\"\n\nmsgid \"a\"\nmsgstrr \"b\"\n",
       ": not a PO file that gettext reads:\n"},
      {"no header field", "msgid \"\"\nmsgstr \"Language: el\\n\"\n",
       "no X-Pemo-Dialogue-File field"},
      {"tmf", "Original DOG file: EXAMPLE1.DOG\r\n\r\n001 Hola\r\n", "not a PO file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string po = Write("bad.po", c.po);
    EXPECT_EQ(Run({"po", "import", dog_, po, Path("out.tmf")}), kExitFailed);
    EXPECT_THAT(err_, HasSubstr(c.reason));
    EXPECT_FALSE(fs::exists(Path("out.tmf")));
  }
  // Run again because err_ now belongs to the last case of the loop. The misspelt keyword is on
  // the fifth line of that text, counting the blank one, and the message has to point there.
  Run({"po", "import", dog_,
       Write("bad.po", "msgid \"\"\nmsgstr \"\"\n\nmsgid \"a\"\nmsgstrr \"b\"\n"),
       Path("out.tmf")});
  EXPECT_THAT(err_, HasSubstr(Path("bad.po") + ":5: "));
}

TEST_F(PoCommands, WrongArgumentsMissingFilesAndOutputsOverInputs) {
  ASSERT_EQ(Run({"po", "export", dog_, Path("a.po")}), kExitOk);
  const std::string po = Path("a.po");
  // Missing input files and outputs that name an input end with the same exit code as wrong
  // options. The last rows try to write over the dialogue file and over the PO file.
  const std::vector<std::vector<std::string>> usage = {
      {"po"},
      {"po", "translate", dog_},
      {"po", "export", dog_},
      {"po", "export", dog_, po, "--code-page", "1253", "--script", "Greek"},
      {"po", "export", dog_, po, "--code-page", "866x"},
      {"po", "export", dog_, po, "--code-page"},
      {"po", "export", dog_, po, "--script", "Klingon"},
      {"po", "export", dog_, po, "--language", "el gr"},
      {"po", "export", dog_, po, "--unknown"},
      {"po", "import", dog_, po},
      {"po", "import", dog_, po, Path("a.tmf"), "--language", "el"},
      {"po", "import", dog_, po, Path("a.tmf"), "--tmf", Path("b.tmf")},
      {"po", "import", dog_, Path("missing.po"), Path("a.tmf")},
      {"po", "export", Path("missing.DOG"), po},
      {"po", "export", dog_, dog_},
      {"po", "import", dog_, po, dog_},
      {"po", "import", dog_, po, po},
  };
  // Taken before the table runs, so that the comparison after it shows that the refused commands
  // left both inputs alone.
  const std::string dog_bytes = Read(dog_);
  const std::string po_bytes = Read(po);
  for (const std::vector<std::string>& args : usage) {
    SCOPED_TRACE(args.size() > 2 ? args[1] + " " + args.back() : "po");
    EXPECT_EQ(Run(args), kExitUsage);
    EXPECT_EQ(out_, "");
    EXPECT_FALSE(err_.empty());
  }
  EXPECT_EQ(Read(dog_), dog_bytes);
  EXPECT_EQ(Read(po), po_bytes);
  EXPECT_FALSE(fs::exists(Path("a.tmf")));

  EXPECT_EQ(Run({"--help"}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("po export FILE.DOG OUT.po"));
  EXPECT_THAT(out_, HasSubstr("po import FILE.DOG IN.po OUT.tmf"));
}

// A Hebrew translation of the English game: the msgid is the original as it reads, the
// translation Hebrew in reading order, stored in the order the game draws it.
TEST_F(PoCommands, AHebrewTranslationKeepsItsOriginalsAsTheyRead) {
  ASSERT_EQ(Run({"po", "export", dog_, Path("he.po"), "--language", "he"}), kExitOk) << err_;
  PoText po(Read(Path("he.po")));
  // The originals are English, so they have to stand in reading order even though the translation
  // is Hebrew; otherwise import would not recognise them as this file's originals.
  EXPECT_THAT(po.Entry(1), HasSubstr("msgid \"*01Hello there.*02*03Who are you?*04\"\n"));
  EXPECT_THAT(po.Entry(4), HasSubstr("msgid \"*07That map on the wall: is it for sale?\"\n"));
  po.Translate(4, "*07המפה על הקיר: היא למכירה?");
  Write("he.po", po.Text());
  // Failed because of the messages still blank. The checks below tell that apart from a msgid that
  // does not match.
  ASSERT_EQ(Run({"po", "import", dog_, Path("he.po"), Path("he.tmf")}), kExitFailed) << err_;
  EXPECT_THAT(out_, HasSubstr(": 2 translations from"));  // and the cutscene's file name
  EXPECT_THAT(err_, Not(HasSubstr("the msgid is not")));
  // The expected bytes come from the same conversion that is meant to be used by import, called
  // for the Hebrew code page, so the test checks that the text goes through it and not how it
  // orders the letters.
  EXPECT_THAT(
      Read(Path("he.tmf")),
      HasSubstr("\r\n004 " +
                PoTextToMessage("*07המפה על הקיר: היא למכירה?", CodePage::kHebrew).bytes + "\r\n"));
}

// The originals are letters of the font of the archive's own language, whatever font the
// translation is for.
TEST_F(PoCommands, TheOriginalsOfAnArchiveAreLettersOfItsOwnLanguage) {
  // The same four bytes, C3 E5 E9 DC, read as "Γειά" for one version of the archive and as "ÃåéÜ"
  // for the other. The version is six bytes with a NUL at the end, so its length is given.
  for (const auto& [version, greeting] : {std::pair{std::string("CgM10\0", 6), "Γειά"},
                                          std::pair{std::string("CEM10\0", 6), "ÃåéÜ"}}) {
    SCOPED_TRACE(version.substr(0, 5));
    ArchiveSpec spec = SampleArchiveSpec();
    spec.version = version;
    for (ArchiveFile& file : spec.files) {
      // The archive's QUEEN.JAS is built for the same version, so that the two agree.
      if (file.name == "QUEEN.JAS") file.bytes = StandInQueenJas(version);
      if (file.name == "FAYE1.DOG") {
        DogSpec faye = SampleDialogueSpec("FAYE1.DOG");
        faye.block1[0].text = "*01\xC3\xE5\xE9\xDC";
        file.bytes = BuildDog(faye).bytes;
      }
    }
    const std::string archive = Write("game.1c", BuildArchive(spec).bytes);
    // Removes the folder of the previous round, so that the PO file read below can only come from
    // this one.
    fs::remove_all(Path("po"));
    // The translation is for Russian, whose font is neither of the two the originals use, so a
    // msgid read with the translation's font would show up as wrong letters.
    ASSERT_EQ(Run({"po", "export", archive, Path("po"), "--language", "ru"}), kExitOk) << err_;
    EXPECT_THAT(Read(Path("po/FAYE1.po")),
                HasSubstr("msgid \"*01" + std::string(greeting) + "\"\n"));
    // And the file comes back, each msgid the original.
    ASSERT_EQ(Run({"po", "import", archive, Path("po"), Path("tmf")}), kExitFailed);
    EXPECT_THAT(err_, Not(HasSubstr("the msgid is not")));
  }
}

TEST_F(PoCommands, TheWholeGameGoesOutAndComesBackThroughTheArchive) {
  const std::string archive = Write("queen.1c", BuildArchive(SampleArchiveSpec()).bytes);
  fs::create_directories(Path("work"));
  // Has no extension, yet its translation has to reach the PO file of FAYE1.DOG, which its first
  // line names. The notes beside it are no translation file and must not stop the export.
  Write("work/faye1", "Original DOG file: FAYE1.DOG\r\n\r\n001 *01Hola\r\n");
  Write("work/notes.txt", "not a translation file\n");
  ASSERT_EQ(Run({"po", "export", archive, Path("po"), "--tmf", Path("work")}), kExitOk) << err_;
  // The three dialogue files, and the game's other text: the strings, a cutscene, the credits.
  EXPECT_THAT(out_, HasSubstr("wrote 6 PO files"));
  for (const char* name :
       {"EXAMPLE1.po", "FAYE1.po", "SMUG1.po", "QUEEN2.po", "C1A.po", "CREDIT1.po"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(Path("po/") + name));
    EXPECT_TRUE(MsgfmtAccepts(Path("po/") + name));
  }
  EXPECT_THAT(Read(Path("po/FAYE1.po")), HasSubstr("msgstr \"*01Hola\""));

  // The team translates every entry with gettext's own tool (here: each original as its own
  // translation), and the whole game comes back as translation files that build takes.
  for (const char* name : {"EXAMPLE1", "FAYE1", "SMUG1", "QUEEN2", "C1A", "CREDIT1"}) {
    const std::string po = Path("po/") + name + ".po";
    // msgen copies the msgid into each empty msgstr and leaves existing translations, so "*01Hola"
    // survives. The file is written back in place.
    const std::string command = "msgen --force-po -o '" + po + "' '" + po + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  ASSERT_EQ(Run({"po", "import", archive, Path("po"), Path("tmf")}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr("wrote 6 translation files"));
  EXPECT_EQ(err_, "");
  ASSERT_EQ(Run({"build", archive, Path("tmf"), Path("new.1c")}), kExitOk) << err_;
  // Every message as it was but the one the work so far translated.
  const std::string built = Read(Path("new.1c"));
  // The messages stand in the archive as plain bytes, so searching the whole file is enough: the
  // new greeting is there, the old one is gone, and text from other entries is unchanged.
  EXPECT_NE(built.find("*01Hola"), std::string::npos);
  EXPECT_EQ(built.find("*01Good morning."), std::string::npos);
  EXPECT_NE(built.find("*09Just passing through."), std::string::npos);
  EXPECT_NE(built.find("*01Psst. Want a parrot?"), std::string::npos);

  // A PO file that fails names its dialogue file on each problem line; the others still come in.
  PoText faye(Read(Path("po/FAYE1.po")));
  // One fuzzy entry gives two problems, since it is not applied and its message is then blank. The
  // other five files are written as before, and FAYE1's as well, without that line.
  faye.MarkFuzzy(1);
  Write("po/FAYE1.po", faye.Text());
  EXPECT_EQ(Run({"po", "import", archive, Path("po"), Path("tmf")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("FAYE1.DOG: 1: fuzzy; not applied\n"));
  EXPECT_THAT(err_, HasSubstr("FAYE1.DOG: 1: blank\n"));
  EXPECT_THAT(out_, HasSubstr("wrote 6 translation files"));
  EXPECT_THAT(out_, HasSubstr(", 2 problems"));

  // A second PO file for a dialogue file is refused rather than written over the first.
  fs::copy_file(Path("po/SMUG1.po"), Path("po/SMUG1-copy.po"));
  EXPECT_EQ(Run({"po", "import", archive, Path("po"), Path("tmf")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr(".po: is for SMUG1.DOG too, as "));
}

// Of the archive's game text, a PO file translated in part comes back with every string build
// would find blank told, as a dialogue file's blank messages are; a PO file for an entry that is
// neither a dialogue file nor the game's text is refused.
TEST_F(PoCommands, ImportFromTheArchiveTellsEveryStringBuildWouldRefuse) {
  const std::string archive = Write("queen.1c", BuildArchive(SampleArchiveSpec()).bytes);
  ASSERT_EQ(Run({"po", "export", archive, Path("po")}), kExitOk) << err_;
  // CREDIT1 is missing from this list on purpose; its 12 blank strings are the problems expected
  // below.
  for (const char* name : {"EXAMPLE1", "FAYE1", "SMUG1", "QUEEN2", "C1A"}) {
    const std::string po = Path("po/") + name + ".po";
    ASSERT_EQ(std::system(("msgen --force-po -o '" + po + "' '" + po + "'").c_str()), 0);
  }
  // CREDIT1.po stays untranslated: its 12 strings are blank.
  std::string jas = Read(Path("po/SMUG1.po"));
  const std::size_t field = jas.find("X-Pemo-Dialogue-File: SMUG1.DOG");
  ASSERT_NE(field, std::string::npos);
  // The 31 characters are the length of the field with its value, "X-Pemo-Dialogue-File:
  // SMUG1.DOG". The result is saved as a further PO file beside SMUG1.po, so it does not take the
  // place of a good one.
  jas.replace(field, 31, "X-Pemo-Dialogue-File: QUEEN.JAS");
  Write("po/JAS.po", jas);
  EXPECT_EQ(Run({"po", "import", archive, Path("po"), Path("tmf")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("CREDIT1.CRD: 003: blank\n"));
  EXPECT_THAT(err_, HasSubstr(Path("po/JAS.po") +
                              ": is for QUEEN.JAS, which is neither a dialogue file nor the "
                              "game's text; not imported\n"));
  EXPECT_FALSE(fs::exists(Path("tmf/QUEEN.tmf")));
  // Seven PO files go in and six translation files come out. The refused file is not counted among
  // the 12 problems, which are the credits' strings.
  EXPECT_THAT(out_, HasSubstr("wrote 6 translation files to " + Path("tmf") + ", 12 problems\n"));
  // Build finds the same 12 blanks, so import told the translator in advance what build would
  // refuse.
  EXPECT_EQ(Run({"build", archive, Path("tmf"), Path("new.1c")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("12 blank"));
}

// Two text entries of one stem (C70D.CUT, C70D.CRD) each get files of their own, named with their
// extension, where the second was written over the first.
TEST_F(PoCommands, EntriesThatShareAStemGetFilesOfTheirOwn) {
  ArchiveSpec spec = SampleArchiveSpec();
  spec.files.push_back({"C70D.CUT", BuildCutscene(GameShapedCutscene(2)).bytes});
  spec.files.push_back({"C70D.CRD", BuildCreditsFile(GameShapedCredits(2))});
  const std::string archive = Write("queen.1c", BuildArchive(spec).bytes);
  ASSERT_EQ(Run({"po", "export", archive, Path("po")}), kExitOk) << err_;
  // The six files of the sample archive and the two added entries.
  EXPECT_THAT(out_, HasSubstr("wrote 8 PO files"));
  EXPECT_THAT(Read(Path("po/C70D.CUT.po")), HasSubstr("X-Pemo-Dialogue-File: C70D.CUT"));
  EXPECT_THAT(Read(Path("po/C70D.CRD.po")), HasSubstr("X-Pemo-Dialogue-File: C70D.CRD"));
  // Neither entry takes the short name, so no file is left that could be either of the two.
  EXPECT_FALSE(fs::exists(Path("po/C70D.po")));
  ASSERT_EQ(Run({"text", "extract", archive, Path("tmf")}), kExitOk) << err_;
  EXPECT_THAT(Read(Path("tmf/C70D.CUT.tmf")), ::testing::StartsWith("Original DOG file: C70D.CUT"));
  EXPECT_THAT(Read(Path("tmf/C70D.CRD.tmf")), ::testing::StartsWith("Original DOG file: C70D.CRD"));
  // An entry whose stem is its own keeps the short name without its extension.
  EXPECT_TRUE(fs::exists(Path("tmf/C1A.tmf")));
  for (const fs::directory_entry& po : fs::directory_iterator(Path("po"))) {
    const std::string path = po.path().string();
    ASSERT_EQ(std::system(("msgen --force-po -o '" + path + "' '" + path + "'").c_str()), 0);
  }
  ASSERT_EQ(Run({"po", "import", archive, Path("po"), Path("back")}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr("wrote 8 translation files"));
  EXPECT_TRUE(fs::exists(Path("back/C70D.CUT.tmf")));
  EXPECT_TRUE(fs::exists(Path("back/C70D.CRD.tmf")));
}

// The game has cutscenes named as dialogue files are (FAYE5.CUT beside FAYE5.DOG): such a
// cutscene's translation and PO files keep its extension in their names, so that text extract,
// po export and po import never write one file over the other's, and build takes both.
TEST_F(PoCommands, ACutsceneOfADialogueFilesNameHasFilesOfItsOwn) {
  ArchiveSpec spec = SampleArchiveSpec();
  spec.files.push_back({"FAYE1.CUT", BuildCutscene(GameShapedCutscene(2)).bytes});
  const std::string archive = Write("queen.1c", BuildArchive(spec).bytes);

  // The dialogue file's translation file as pemo-batch names it, then the text beside it.
  ASSERT_EQ(Run({"archive", "extract", archive, Path("dogs"), "FAYE1.DOG"}), kExitOk) << err_;
  fs::create_directories(Path("tmf"));
  ASSERT_EQ(Run({"extract", Path("dogs/FAYE1.DOG"), Path("tmf/FAYE1.tmf")}), kExitOk) << err_;
  ASSERT_EQ(Run({"text", "extract", archive, Path("tmf")}), kExitOk) << err_;
  EXPECT_THAT(Read(Path("tmf/FAYE1.tmf")), ::testing::StartsWith("Original DOG file: FAYE1.DOG"));
  EXPECT_THAT(Read(Path("tmf/FAYE1.CUT.tmf")),
              ::testing::StartsWith("Original DOG file: FAYE1.CUT"));
  EXPECT_TRUE(fs::exists(Path("tmf/C1A.tmf")));
  // Both translation files hold the originals unchanged, so the new archive has to equal the old
  // one byte for byte. A cutscene matched with the dialogue file's translation would break that.
  ASSERT_EQ(Run({"build", archive, Path("tmf"), Path("same.1c")}), kExitOk) << err_;
  EXPECT_EQ(Read(Path("same.1c")), Read(archive));

  // Through PO files: one for each, and back as one translation file for each.
  ASSERT_EQ(Run({"po", "export", archive, Path("po")}), kExitOk) << err_;
  // The six files of the sample archive and the added cutscene. The dialogue file keeps the short
  // name and just the cutscene carries its extension.
  EXPECT_THAT(out_, HasSubstr("wrote 7 PO files"));
  EXPECT_THAT(Read(Path("po/FAYE1.po")), HasSubstr("X-Pemo-Dialogue-File: FAYE1.DOG"));
  EXPECT_THAT(Read(Path("po/FAYE1.CUT.po")), HasSubstr("X-Pemo-Dialogue-File: FAYE1.CUT"));
  // Fills each empty translation with its original, so the import has no blanks and the archive
  // built from it can again be compared byte for byte.
  for (const fs::directory_entry& po : fs::directory_iterator(Path("po"))) {
    const std::string command =
        "msgen --force-po -o '" + po.path().string() + "' '" + po.path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  ASSERT_EQ(Run({"po", "import", archive, Path("po"), Path("back")}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr("wrote 7 translation files"));
  EXPECT_THAT(Read(Path("back/FAYE1.tmf")), ::testing::StartsWith("Original DOG file: FAYE1.DOG"));
  EXPECT_THAT(Read(Path("back/FAYE1.CUT.tmf")),
              ::testing::StartsWith("Original DOG file: FAYE1.CUT"));
  ASSERT_EQ(Run({"build", archive, Path("back"), Path("back.1c")}), kExitOk) << err_;
  EXPECT_EQ(Read(Path("back.1c")), Read(archive));
}

}  // namespace
}  // namespace pemo::batch
