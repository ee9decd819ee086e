/*
 * Runs the batch commands over the game's text outside the dialogue files: the strings file, the
 * cutscenes and the credits. The tests pack generated entries into an archive, extract translation
 * files from it, change single lines, then run build, status or the PO commands and read the
 * result back with the game text reader. Expected keys, places and counts are mostly taken from
 * the same generator, so they follow it when it changes. Run leaves its output in out_ and err_,
 * which the checks after it read before the next Run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "archive/archive_table.h"
#include "batch_command_test.h"
#include "batch_commands.h"
#include "gametext/game_text.h"
#include "gametext/strings_file.h"
#include "gametext_translation/game_text_tmf.h"
#include "text/utf8.h"
#include "tmf/tmf_writer.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// The sample archive with the generated text of the game's shape in place of its strings file.
ArchiveSpec TextArchiveSpec() {
  ArchiveSpec spec = SampleArchiveSpec();
  // Entries whose names are recognised as game text go first, so that no generated entry meets a
  // namesake. The rest of the sample stays, among it FAYE1.DOG, which ExtractAll needs.
  std::erase_if(spec.files,
                [](const ArchiveFile& file) { return GameTextKindOfName(file.name).has_value(); });
  for (GeneratedEntry& entry : GameShapedTextEntries()) {
    spec.files.push_back({entry.name, std::move(entry.bytes)});
  }
  return spec;
}

// Most tests call ExtractAll first, change lines under tmf/ and then run a command on archive_ and
// that folder. The static helpers look strings up in the generated entries, so tests need no fixed
// keys.
class TextCommands : public BatchCommandTest {
 protected:
  // The text archive and the translation files of its text in tmf/, with one dialogue file's.
  void ExtractAll() {
    // Extraction refuses a folder that already holds one of its files, so a second call within a
    // test works only after the old folder is gone. This also drops the edits made since the last
    // call.
    fs::remove_all(Path("tmf"));
    archive_ = Write("game.1c", BuildArchive(TextArchiveSpec()).bytes);
    ASSERT_EQ(Run({"text", "extract", archive_, Path("tmf")}), kExitOk) << err_;
    // The text extraction leaves dialogue out, so FAYE1.DOG is taken out of the archive and
    // extracted by the dialogue command. With it tmf/ holds 305 files, 304 of them for the other
    // text. The dogs folder also serves the status test on dialogue files.
    ASSERT_EQ(Run({"archive", "extract", archive_, Path("dogs"), "FAYE1.DOG"}), kExitOk) << err_;
    ASSERT_EQ(Run({"extract", Path("dogs/FAYE1.DOG"), Path("tmf/FAYE1.tmf")}), kExitOk) << err_;
  }
  static GameText ReadText(const std::string& name, const std::string& bytes) {
    // A failed reading is recorded as a test failure and gives an empty text, so callers that look
    // up a string must pass bytes that can be read.
    GameTextReadResult read = ReadGameText(name, bytes);
    EXPECT_TRUE(read.ok()) << read.error.Message();
    return read.ok() ? *read.text : GameText{};
  }
  // The text of a string of an entry of the generated text.
  static std::string OriginalOf(const std::string& name, int key) {
    // The key must exist in the named entry, as the result of Find is used at once. A name that no
    // entry has gives an empty string.
    for (const GeneratedEntry& entry : GameShapedTextEntries()) {
      if (entry.name == name) return std::string(ReadText(name, entry.bytes).Find(key)->text);
    }
    return {};
  }
  // The key of the first string of a role in an entry of the generated text.
  static int FirstKey(const std::string& name, StringRole role) {
    // Gives 0 when the entry or the role is not found.
    for (const GeneratedEntry& entry : GameShapedTextEntries()) {
      if (entry.name != name) continue;
      for (const GameString& string : ReadText(name, entry.bytes).strings) {
        if (string.role == role) return string.key;
      }
    }
    return 0;
  }

  // The path of the archive, not its bytes. ExtractAll sets it; the PO tests that do without
  // ExtractAll set it themselves.
  std::string archive_;
};

TEST_F(TextCommands, ExtractWritesOneTranslationFilePerTextEntry) {
  const std::string archive = Write("game.1c", BuildArchive(TextArchiveSpec()).bytes);
  ASSERT_EQ(Run({"text", "extract", archive, Path("out")}), kExitOk) << err_;
  EXPECT_EQ(err_, "");
  int files = 0;
  for (const auto& file : fs::directory_iterator(Path("out"))) {
    EXPECT_EQ(file.path().extension(), ".tmf");
    ++files;
  }
  // One file for each text entry and none for the dialogue files, which have their own extract
  // command.
  EXPECT_EQ(files, 304);
  // Each file is what the entry's own reading gives, originals filled in.
  for (const GeneratedEntry& entry : GameShapedTextEntries()) {
    // One entry of each kind is compared byte for byte: the strings file, a cutscene and a credits
    // file.
    if (entry.name != "QUEEN2.JAS" && entry.name != "C070B.CUT" && entry.name != "CREDIT2.CRD") {
      continue;
    }
    SCOPED_TRACE(entry.name);
    const GameTextReadResult read = ReadGameText(entry.name, entry.bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(Read(Path("out/" + GameTextTmfName(entry.name))), BuildGameTextTmf(*read.text));
  }
  EXPECT_THAT(out_, HasSubstr("wrote " + Path("out/QUEEN2.tmf") + ": "));
  EXPECT_THAT(out_, HasSubstr("304 translation files, "));
}

TEST_F(TextCommands, ExtractReportsAnEntryItCannotReadAndWritesTheOthers) {
  ArchiveSpec spec = TextArchiveSpec();
  for (ArchiveFile& file : spec.files) {
    // Cut inside the 32-byte header, so the error can name offset 25, where the bytes end.
    if (file.name == "C002A.CUT") file.bytes.resize(25);
  }
  const std::string archive = Write("game.1c", BuildArchive(spec).bytes);
  EXPECT_EQ(Run({"text", "extract", archive, Path("out")}), kExitFailed);
  // The whole of err_ is compared: the broken entry gives one message and the others none.
  // Extraction goes on after it, so 303 of the 304 files are written and the exit code still tells
  // of the failure.
  EXPECT_EQ(err_,
            "pemo-batch: C002A.CUT: offset 25: the file ends inside its header of 32 bytes\n");
  EXPECT_FALSE(fs::exists(Path("out/C002A.tmf")));
  EXPECT_TRUE(fs::exists(Path("out/C002B.tmf")));
  EXPECT_THAT(out_, HasSubstr("303 translation files, "));
  EXPECT_THAT(out_, HasSubstr("; 1 entry not extracted"));
}

TEST_F(TextCommands, ExtractRefusesWhatIsNoArchiveAndWrongArguments) {
  const std::string not_archive = Write("notes.txt", "hello");
  // A readable archive without any entry recognised as game text, so the refusal comes from what
  // it lacks and not from its format.
  const std::string no_text = Write("plain.1c", BuildArchive([] {
                                                  ArchiveSpec spec = SampleArchiveSpec();
                                                  std::erase_if(spec.files, [](const auto& f) {
                                                    return GameTextKindOfName(f.name).has_value();
                                                  });
                                                  return spec;
                                                }())
                                                    .bytes);
  // An archive that cannot be opened and wrong arguments give kExitUsage; a file that opens but is
  // no archive, or holds no text, gives kExitFailed.
  const struct {
    std::string name;
    std::vector<std::string> args;
    int code;
    std::string err;
  } cases[] = {
      {"missing archive",
       {"text", "extract", Path("none.1c"), Path("out")},
       kExitUsage,
       Path("none.1c")},
      {"not an archive", {"text", "extract", not_archive, Path("out")}, kExitFailed, not_archive},
      {"no text entries",
       {"text", "extract", no_text, Path("out")},
       kExitFailed,
       "holds no strings file"},
      {"no folder", {"text", "extract", no_text}, kExitUsage, "usage: pemo-batch text extract"},
      {"other subcommand", {"text", "build", no_text, Path("out")}, kExitUsage, "usage:"},
      {"nothing", {"text"}, kExitUsage, "usage:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.args), c.code);
    EXPECT_THAT(err_, HasSubstr(c.err));
    EXPECT_EQ(out_, "");
  }
  // Checked once after the loop, since the cases that name an output folder share this one: a
  // refusal must not even create it.
  EXPECT_FALSE(fs::exists(Path("out")));
}

TEST_F(TextCommands, ExtractNeverOverwritesWorkInTheFolder) {
  const std::string archive = Write("game.1c", BuildArchive(TextArchiveSpec()).bytes);
  fs::create_directories(Path("out"));
  // One file in the way is enough. QUEEN2.tmf has no file of its own in the folder and is still
  // not written, so a refused extraction leaves no half-filled folder.
  const std::string work = Write("out/C002A.tmf", "my translation");
  EXPECT_EQ(Run({"text", "extract", archive, Path("out")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("nothing written: 1 translation file is there already"));
  EXPECT_EQ(Read(work), "my translation");
  EXPECT_FALSE(fs::exists(Path("out/QUEEN2.tmf")));
}

TEST_F(TextCommands, ExtractIntoAFileIsRefused) {
  const std::string archive = Write("game.1c", BuildArchive(TextArchiveSpec()).bytes);
  // A file stands where the folder should be. That counts as a wrong argument, unlike the folder
  // with work in it above, which gives kExitFailed.
  const std::string file = Write("taken", "x");
  EXPECT_EQ(Run({"text", "extract", archive, file}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr(file + ": is not a folder, so no files can be written into it"));
  EXPECT_EQ(Read(file), "x");
}

TEST_F(TextCommands, BuildPutsEveryKindOfTranslationIntoOneArchive) {
  ExtractAll();
  const int description = FirstKey("QUEEN2.JAS", StringRole::kDescription);
  const int sentence = FirstKey("C003A.CUT", StringRole::kCutsceneSentence);
  const int credit = FirstKey("CREDIT1.CRD", StringRole::kCreditsLine);
  const GameText strings = ReadText("QUEEN2.JAS", BuildStringsFile(GameShapedStrings()));
  // Points into strings, which has to live as long as door is used. The role is compared along
  // with the text, because the same word could stand in the file in another role.
  const GameString* door = nullptr;
  for (const GameString& string : strings.strings) {
    if (string.text == "door" && string.role == StringRole::kObjectName) door = &string;
  }
  ASSERT_NE(door, nullptr);
  // The first three characters are the code that opens the string, such as *00. The translation
  // keeps it and replaces what follows.
  const std::string new_description =
      std::string(strings.Find(description)->text.substr(0, 3)) + "C'est une porte, rien de plus.";
  SetLine("tmf/QUEEN2.tmf", description, new_description);
  SetLine("tmf/QUEEN2.tmf", door->key, "porte");
  const GameText cutscene = [&] {
    for (const GeneratedEntry& entry : GameShapedTextEntries()) {
      if (entry.name == "C003A.CUT") return ReadText(entry.name, entry.bytes);
    }
    return GameText{};
  }();
  std::string new_sentence(cutscene.Find(sentence)->text);
  // Longer than the original on purpose: the comparison below then shows that the sentences around
  // it still read back unchanged.
  new_sentence = new_sentence.substr(0, 3) + "Attention, une phrase bien plus longue qu'avant !";
  SetLine("tmf/C003A.tmf", sentence, new_sentence);
  SetLine("tmf/CREDIT1.tmf", credit, "Conception");

  ASSERT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr("\nQUEEN2.tmf\tQUEEN2.JAS\t"));
  EXPECT_THAT(out_, HasSubstr("\nFAYE1.tmf\tFAYE1.DOG\t"));
  // 304 text files and FAYE1. Files without a change count as replaced too, and the loop below
  // checks that their entries come out byte for byte the same.
  EXPECT_THAT(out_, HasSubstr("305 files replaced"));

  const std::map<std::string, std::string> before = Entries(archive_);
  const std::map<std::string, std::string> after = Entries(Path("out.1c"));
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, bytes] : before) {
    if (name == "QUEEN2.JAS" || name == "C003A.CUT" || name == "CREDIT1.CRD") continue;
    // at throws for a missing name, and the sizes are equal, so the two archives hold the same
    // names.
    EXPECT_EQ(after.at(name), bytes) << name;
  }
  // What a reader of the formats finds where the game looks: the changed strings in every place
  // they stand, every other line, sentence and byte as it was.
  const auto expect_changed = [&](const std::string& name,
                                  const std::map<int, std::string>& changed) {
    SCOPED_TRACE(name);
    const GameText old_text = ReadText(name, before.at(name));
    const GameText new_text = ReadText(name, after.at(name));
    ASSERT_EQ(new_text.units.size(), old_text.units.size());
    std::map<std::size_t, std::string> expected;
    // A string can stand in several places and must change in each. Places are numbered from
    // first_place while units count from 0: with a first place of 1, place 5 is unit 4.
    for (const auto& [key, text] : changed) {
      for (const int place : old_text.Find(key)->places) {
        expected[static_cast<std::size_t>(place - old_text.first_place)] = text;
      }
    }
    // Goes over all units and not just the changed ones, so a text written to the wrong place
    // fails at that unit.
    for (std::size_t unit = 0; unit < old_text.units.size(); ++unit) {
      const auto it = expected.find(unit);
      EXPECT_EQ(new_text.units[unit].text,
                it != expected.end() ? std::string_view(it->second) : old_text.units[unit].text)
          << unit;
    }
    EXPECT_EQ(new_text.tail, old_text.tail);
  };
  // door->key stands for all the places that hold this object name, so a single line of the
  // translation file changes them together.
  expect_changed("QUEEN2.JAS", {{description, new_description}, {door->key, "porte"}});
  expect_changed("C003A.CUT", {{sentence, new_sentence}});
  expect_changed("CREDIT1.CRD", {{credit, "Conception"}});
}

// The letters of the game's other text are taken in as a dialogue file's are, and told the same
// way: what a UTF-8 file gives otherwise than the font draws it, and bytes of a file in the game's
// bytes where a Windows editor puts typographic punctuation.
TEST_F(TextCommands, BuildAndStatusTellOfLettersTakenInOtherwise) {
  ExtractAll();
  const int description = FirstKey("QUEEN2.JAS", StringRole::kDescription);
  const int sentence = FirstKey("C003A.CUT", StringRole::kCutsceneSentence);
  const std::string strings = Read(Path("tmf/QUEEN2.tmf"));
  // Plain ASCII is also valid UTF-8, so putting a byte order mark in front changes the file's
  // encoding without changing its text.
  ASSERT_FALSE(HasNonAscii(strings));
  Write("tmf/QUEEN2.tmf", "\xEF\xBB\xBF" + strings);  // saved as UTF-8 by an editor
  // Each keeps its original's first code.
  const std::string description_code = OriginalOf("QUEEN2.JAS", description).substr(0, 3);
  // The literal is split after \x81 because a hex escape takes in every hex digit that follows,
  // and the e of the next part is one. The ellipsis and the accent written as a mark of its own
  // are what an editor may leave in a UTF-8 file.
  SetLine("tmf/QUEEN2.tmf", description,
          description_code +
              "Une porte\xE2\x80\xA6 ferme\xCC\x81"
              "e.");
  // This file gets no byte order mark, so 0x93 and 0x94 are read as the game's bytes. In a Windows
  // code page they are curly quotes. The split literal keeps the A of Attention out of the escape.
  SetLine("tmf/C003A.tmf", sentence,
          OriginalOf("C003A.CUT", sentence).substr(0, 3) +
              "\x93"
              "Attention\x94 !");
  const std::string letters =
      "QUEEN2.tmf: " + TmfNumber(description) + ": line " + std::to_string(description + 2) +
      ": warning: \u201C\u2026\u201D (U+2026 HORIZONTAL ELLIPSIS) became \u201C...\u201D, "
      "\u201Ce\u0301\u201D (U+0065 LATIN SMALL LETTER E + U+0301 COMBINING ACUTE ACCENT) became "
      "\u201C\u00E9\u201D\n";
  const std::string quote = "C003A.tmf: " + TmfNumber(sentence) + ": line ";
  // Both commands must give the same warnings, and neither fails because of them. Status takes no
  // output path, so one is added for build alone. Build runs last and leaves out.1c for the check
  // after the loop.
  for (const char* command : {"status", "build"}) {
    SCOPED_TRACE(command);
    std::vector<std::string> args = {command, archive_, Path("tmf")};
    if (std::string(command) == "build") args.push_back(Path("out.1c"));
    ASSERT_EQ(Run(args), kExitOk) << err_;
    EXPECT_THAT(err_, HasSubstr(letters));
    EXPECT_THAT(err_, HasSubstr(": warning: 0x93 draws \u00F4 in the game's font; a typographic "
                                "quote?\n"));
    EXPECT_THAT(err_, HasSubstr(quote));
  }
  // In the game's bytes the ellipsis has become three dots, and the e with its separate accent has
  // become the single byte E9.
  const GameText built = ReadText("QUEEN2.JAS", Entries(Path("out.1c")).at("QUEEN2.JAS"));
  EXPECT_EQ(built.Find(description)->text, description_code +
                                               "Une porte... ferm\xE9"
                                               "e.");
}

TEST_F(TextCommands, BuildReportsEveryProblemPerEntryAndWritesNothing) {
  ExtractAll();
  const int description = FirstKey("QUEEN2.JAS", StringRole::kDescription);
  const int button = FirstKey("QUEEN2.JAS", StringRole::kJournalButton);
  const int credit = FirstKey("CREDIT2.CRD", StringRole::kCreditsLine);
  std::string long_subtitle;
  // Nine phrases of 21 characters and a space, 198 characters in all. Laid out, they need the nine
  // subtitle lines that the error reports.
  for (int i = 0; i < 9; ++i) long_subtitle += "twenty-one characters ";
  SetLine("tmf/QUEEN2.tmf", description, "*00" + long_subtitle);
  SetLine("tmf/QUEEN2.tmf", button, std::string(128, 'b'));
  SetLine("tmf/CREDIT2.tmf", credit, ".C");
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitFailed);
  // One run has to report all three problems, in two files, instead of stopping at the first. The
  // text after the opening code counts as segment 2.
  EXPECT_THAT(err_, HasSubstr("QUEEN2.tmf: " + TmfNumber(description) +
                              ": segment 2 needs 9 subtitle lines"));
  EXPECT_THAT(err_, HasSubstr("QUEEN2.tmf: " + TmfNumber(button) + ": a journal button label"));
  EXPECT_THAT(err_, HasSubstr("CREDIT2.tmf: " + TmfNumber(credit) + ": the credits would take"));
  EXPECT_THAT(err_, HasSubstr("nothing written"));
  EXPECT_FALSE(fs::exists(Path("out.1c")));

  // Forcing writes what the game shows wrongly, never what it would take for something else.
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c"), "--force"}), kExitFailed);
  EXPECT_FALSE(fs::exists(Path("out.1c")));
  // Extracting again takes back the overlong button label and the credits command. The long
  // subtitle is put in once more by itself, which shows that it is the kind of problem --force
  // gets past.
  ExtractAll();
  SetLine("tmf/QUEEN2.tmf", description, "*00" + long_subtitle);
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c"), "--force"}), kExitOk) << err_;
  EXPECT_TRUE(fs::exists(Path("out.1c")));
}

// The game lays subtitles out with the font of the language it is built for: a word of marks
// that the regular font draws 3 pixels wide takes 6 in the Russian one, past the 316 of a line.
TEST_F(TextCommands, BuildLaysSubtitlesOutForTheLanguageItBuildsFor) {
  ExtractAll();
  const int description = FirstKey("QUEEN2.JAS", StringRole::kDescription);
  // Sixty marks take 60 * 3 = 180 pixels in the regular font and fit the 316 of a line. In the
  // Russian font they take 60 * 6 = 360 and do not. The same folder therefore builds without a
  // language and fails with ru.
  SetLine("tmf/QUEEN2.tmf", description, "*00" + std::string(60, '!'));
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitOk) << err_;
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("ru.1c"), "--language", "ru"}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("QUEEN2.tmf: " + TmfNumber(description) + ": "));
  EXPECT_THAT(err_, HasSubstr("px wide; the game draws no subtitle line wider than 316"));
  EXPECT_FALSE(fs::exists(Path("ru.1c")));
}

// What stands in the way is counted by what it is: a credits command or a description that names
// a file is no string too long.
TEST_F(TextCommands, BuildSaysWhatEachStringItCannotWriteIs) {
  ExtractAll();
  const int description = FirstKey("QUEEN2.JAS", StringRole::kDescription);
  const int button = FirstKey("QUEEN2.JAS", StringRole::kJournalButton);
  const int credit = FirstKey("CREDIT2.CRD", StringRole::kCreditsLine);
  // One problem of each kind, so that each count in the summary is 1 and a string put under the
  // wrong kind shows up as a wrong number.
  SetLine("tmf/QUEEN2.tmf", description, "*00See C70D.CUT");
  SetLine("tmf/QUEEN2.tmf", button, std::string(128, 'b'));
  SetLine("tmf/CREDIT2.tmf", credit, ".C");
  // Appended as a line of its own, because the strings file offers no string 1060 for translation.
  Write("tmf/QUEEN2.tmf", Read(Path("tmf/QUEEN2.tmf")) + "1060 Dschungel\r\n");
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c"), "--force"}), kExitFailed);
  // Blank and invalid are printed even at 0. Other kinds appear only when there are some: letters
  // the font cannot draw are not mentioned here.
  EXPECT_THAT(err_, HasSubstr("pemo-batch: nothing written: 0 blank, 0 invalid, 1 too long, "
                              "1 credits command, 1 description that names a file, 1 line for no "
                              "string, or files with problems above\n"));
  EXPECT_FALSE(fs::exists(Path("out.1c")));
}

// The counts of a row of the table of build and status: messages, translated, unchanged, blank,
// invalid and never written.
std::vector<int> CountsOfRow(const std::string& table, const std::string& file) {
  // The newline before and the tab after make the name match a whole first cell. A table without
  // such a row gives an empty vector, which the callers catch by checking for six counts.
  const std::size_t start = table.find("\n" + file + "\t");
  if (start == std::string::npos) return {};
  // The length leaves out both newlines: with one at 10 and the next at 40, the row is the 29
  // characters from 11 to 39. If no newline follows, npos gives a length past the end, which
  // substr cuts to what is there.
  std::istringstream cells(table.substr(start + 1, table.find('\n', start + 1) - start - 1));
  std::vector<int> counts;
  std::string cell;
  // The first two cells, the file and its entry, are no numbers and are dropped. In the total row
  // they are the word total and the number of files.
  std::getline(cells, cell, '\t');
  std::getline(cells, cell, '\t');
  while (std::getline(cells, cell, '\t')) counts.push_back(std::stoi(cell));
  return counts;
}

// Every message is translated, unchanged or blank; the table's invalid and never-written columns
// count those that stand in a build's way as its summary does, kind by kind.
TEST_F(TextCommands, TheTableCountsEachMessageOnceAsTheSummaryDoes) {
  const std::string cannot_draw = "\xD0\x96";  // Ж, in no font but the Russian one
  // Each case spoils a single message, which counts either as invalid or as never written, not as
  // both. The summary is given up to the first kind that is not 0.
  const struct {
    const char* what;
    std::string file;
    std::string entry;
    int key;
    std::string text;
    int invalid;
    int never_written;
    const char* summary;
  } cases[] = {
      {"a dialogue message the font cannot draw", "FAYE1.tmf", "FAYE1.DOG", 2, cannot_draw, 0, 1,
       "0 blank, 0 invalid, 1 with letters the font cannot draw,"},
      {"a dialogue message without its codes", "FAYE1.tmf", "FAYE1.DOG", 2, "Un bateau", 1, 0,
       "0 blank, 1 invalid,"},
      {"a dialogue message too long", "FAYE1.tmf", "FAYE1.DOG", 2, "*02" + std::string(300, 'a'), 0,
       1, "0 blank, 0 invalid, 1 too long,"},
      {"a description the font cannot draw", "QUEEN2.tmf", "QUEEN2.JAS",
       FirstKey("QUEEN2.JAS", StringRole::kDescription), "*00" + cannot_draw, 0, 1,
       "0 blank, 0 invalid, 1 with letters the font cannot draw,"},
      {"a credits command", "CREDIT2.tmf", "CREDIT2.CRD",
       FirstKey("CREDIT2.CRD", StringRole::kCreditsLine), ".C", 0, 1,
       "0 blank, 0 invalid, 1 credits command,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, so that the message spoiled by the one before is not counted
    // again.
    ExtractAll();
    SetLine("tmf/" + c.file, c.key, c.text);
    EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitFailed);
    EXPECT_THAT(err_, HasSubstr("pemo-batch: nothing written: " + std::string(c.summary)));
    const std::vector<int> row = CountsOfRow(out_, c.file);
    ASSERT_EQ(row.size(), 6u) << out_;
    // The message counts as translated although the build refuses it: the last two columns tell
    // what stands in the way and are no part of the sum checked next.
    EXPECT_EQ(row[1], 1) << "translated";
    EXPECT_EQ(row[0], row[1] + row[2] + row[3]) << "translated, unchanged and blank";
    EXPECT_EQ(row[3], 0) << "blank";
    EXPECT_EQ(row[4], c.invalid) << "invalid";
    EXPECT_EQ(row[5], c.never_written) << "never written";
    // The other files add nothing to the total.
    const std::vector<int> total = CountsOfRow(out_, "total");
    ASSERT_EQ(total.size(), 6u);
    EXPECT_EQ(total[4], c.invalid);
    EXPECT_EQ(total[5], c.never_written);
  }
  // A translation file refused whole takes none of its messages, of either kind.
  for (const auto& [file, entry] :
       {std::pair{"FAYE1.tmf", "FAYE1.DOG"}, std::pair{"CREDIT2.tmf", "CREDIT2.CRD"}}) {
    SCOPED_TRACE(file);
    ExtractAll();
    // The header names the right entry, but nothing follows it, and the file is refused as a
    // whole.
    Write(std::string("tmf/") + file, std::string("Original DOG file: ") + entry);
    EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitFailed);
    EXPECT_THAT(err_,
                HasSubstr("pemo-batch: nothing written: 0 blank, 0 invalid, 1 file refused,"));
    const std::vector<int> row = CountsOfRow(out_, file);
    ASSERT_EQ(row.size(), 6u) << out_;
    EXPECT_GT(row[0], 0);
    // The messages are still counted in the first column, but none of them is put under
    // translated, unchanged, blank or invalid. The 1 at the end is the refused file itself, so the
    // sum checked for the cases above does not hold here.
    EXPECT_EQ(std::vector<int>(row.begin() + 1, row.end()), std::vector<int>({0, 0, 0, 0, 1}));
  }
}

// A folder of dialogue files holds none of the game's other text: its translation files beside
// the dialogue's are left for the archive, in one line, and the dialogue files are still counted.
TEST_F(TextCommands, StatusOfAFolderOfDialogueFilesSkipsTheOtherTextInOneLine) {
  ExtractAll();
  EXPECT_EQ(Run({"status", Path("dogs"), Path("tmf")}), kExitOk) << err_;
  // The whole of err_ is compared, so the 304 skipped files must give one line, with the first
  // three names as examples, and not a line each.
  EXPECT_EQ(err_, "pemo-batch: " + Path("tmf") +
                      ": skipped 304 translation files of the game's other text (C001A.tmf, "
                      "C001B.tmf, C002A.tmf, ...), which " +
                      Path("dogs") + " does not hold; give the archive to check them too\n");
  // The eight messages were extracted and not touched, so they count as unchanged: 8 messages, 0
  // translated, 8 unchanged.
  EXPECT_THAT(out_, HasSubstr("\nFAYE1.tmf\tFAYE1.DOG\t8\t0\t8\t0\t0\t0\n"));
  EXPECT_THAT(out_, HasSubstr("\ntotal\t1 file\t8\t0\t8\t0\t0\t0\n"));
}

TEST_F(TextCommands, BuildTakesPartialFilesWithTheOriginalsKept) {
  ExtractAll();
  const int credit = FirstKey("CREDIT1.CRD", StringRole::kCreditsLine);
  // The file has a line for one credit and none for the others. Those count as blank, which stops
  // a build until --keep-original fills them with the archive's own text.
  Write("tmf/CREDIT1.tmf",
        "Original DOG file: CREDIT1.CRD\r\n\r\n" + TmfNumber(credit) + " Conception\r\n");
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr(": blank"));
  ASSERT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c"), "--keep-original"}), kExitOk)
      << err_;
  const GameText built = ReadText("CREDIT1.CRD", Entries(Path("out.1c")).at("CREDIT1.CRD"));
  // Credits keys count from 1 and units from 0, so key 5 would be unit 4.
  EXPECT_EQ(built.units[static_cast<std::size_t>(credit - 1)].text, "Conception");
}

TEST_F(TextCommands, BuildRefusesTranslationsOfEntriesTheArchiveLacksOrOfOtherEntries) {
  ExtractAll();
  // The header names a cutscene that the archive does not hold, so there is nothing to put the
  // translation into.
  Write("tmf/C999Z.tmf", "Original DOG file: C999Z.CUT\r\n\r\n001 Hallo\r\n");
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("is for C999Z.CUT, which"));
  // Removed so that the next failure can come only from the line added to QUEEN2.tmf.
  fs::remove(Path("tmf/C999Z.tmf"));
  // A line for a room name, which the game compares: never written.
  std::string queen2 = Read(Path("tmf/QUEEN2.tmf"));
  Write("tmf/QUEEN2.tmf", queen2 + "1060 Dschungel\r\n");
  // Even --force does not drop the extra line and build the rest.
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c"), "--force"}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("QUEEN2.tmf: line "));
  EXPECT_THAT(err_, HasSubstr(": the entry has no string 1060 to translate"));
  EXPECT_FALSE(fs::exists(Path("out.1c")));
}

// The objects of the generated object table that show one of the string's lines, counted here
// from the generator's own description of them.
int ObjectsShowing(const GameString& string) {
  // Counts without calling the program's own counting, so that the tests compare two separate
  // results.
  int objects = 0;
  for (const ObjectTableSpec::Object& object : GameShapedObjects().objects) {
    for (const int place : string.places) {
      // An object's name number leads to place 724 plus its absolute value: both 5 and -5 mean
      // place 729. The number 0 stands for no name and is left out, or it would count for place
      // 724.
      if (string.role == StringRole::kObjectName && object.name != 0 &&
          place == 724 + std::abs(object.name)) {
        ++objects;
      }
      // A description number is a place already and is compared as it is. The role is checked
      // because a name and a description are reached by different numbers.
      if (string.role == StringRole::kDescription && place == object.description) ++objects;
    }
  }
  return objects;
}

TEST_F(TextCommands, StatusCountsTheStringsAndTellsWhichServeManyObjects) {
  ExtractAll();
  // Leaves one entry without a translation file, which status must still list.
  fs::remove(Path("tmf/CREDIT2.tmf"));
  const GameText strings = ReadText("QUEEN2.JAS", BuildStringsFile(GameShapedStrings()));
  const GameString* door = nullptr;
  const GameString* one_line_many_objects = nullptr;  // as the game's own "door" is
  const GameString* description = nullptr;
  for (const GameString& string : strings.strings) {
    if (string.text == "door" && string.role == StringRole::kObjectName) door = &string;
    // Strings that stand in one place but serve several objects. They show that the two columns
    // are counted apart: a count of places alone would give 1 here.
    if (string.places.size() == 1 && ObjectsShowing(string) > 1) {
      if (string.role == StringRole::kObjectName && one_line_many_objects == nullptr) {
        one_line_many_objects = &string;
      }
      if (string.role == StringRole::kDescription && description == nullptr) description = &string;
    }
  }
  // These three guard the test itself: they fail if the generated text no longer holds a string of
  // the kind needed.
  ASSERT_NE(door, nullptr);
  ASSERT_NE(one_line_many_objects, nullptr);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(Run({"status", archive_, Path("tmf")}), kExitOk) << err_;
  const std::string count = std::to_string(strings.strings.size());
  // The files were just extracted, so every string equals its original: the number of strings
  // appears as messages and again as unchanged, with 0 in the other columns.
  EXPECT_THAT(out_,
              HasSubstr("\nQUEEN2.tmf\tQUEEN2.JAS\t" + count + "\t0\t" + count + "\t0\t0\t0\n"));
  // An entry without a translation file is listed as all blank.
  EXPECT_THAT(out_, HasSubstr("\n-\tCREDIT2.CRD\t"));
  EXPECT_THAT(out_, HasSubstr("\nfile\tstring\tplaces\tobjects\ttext\n"));
  // Each of the three must have its own row in the second table, with its places, its objects and
  // its text.
  for (const GameString* string : {door, one_line_many_objects, description}) {
    EXPECT_THAT(out_, HasSubstr("\nQUEEN2.tmf\t" + TmfNumber(string->key) + "\t" +
                                std::to_string(string->places.size()) + "\t" +
                                std::to_string(ObjectsShowing(*string)) + "\t" +
                                std::string(string->text) + "\n"));
  }
  EXPECT_THAT(err_, Not(HasSubstr("not counted")));
}

// Without an object table to read, status still counts places, says why it counts no objects,
// and succeeds.
TEST_F(TextCommands, StatusWithoutAnObjectTableCountsPlacesOnly) {
  ObjectTableSpec other_layout = GameShapedObjects();
  // The strings file has 126 rooms, so an object table with 120 can be read but does not belong to
  // it, and its objects must not be counted.
  other_layout.rooms = 120;
  const struct {
    const char* what;
    std::optional<std::string> queen_jas;  // none: the archive has no QUEEN.JAS
    std::string note;
  } cases[] = {
      {"no QUEEN.JAS", std::nullopt, "has no QUEEN.JAS, so the objects that show each string"},
      {"cut short", std::string("AmBk"), "QUEEN.JAS: header: 4 bytes, too short"},
      {"another layout", StandInQueenJas(SampleArchiveSpec().version, other_layout),
       "QUEEN.JAS: header: 120 rooms where QUEEN2.JAS has 126; the objects"},
  };
  const GameText strings = ReadText("QUEEN2.JAS", BuildStringsFile(GameShapedStrings()));
  const GameString* door = nullptr;
  for (const GameString& string : strings.strings) {
    if (string.text == "door" && string.role == StringRole::kObjectName) door = &string;
  }
  ASSERT_NE(door, nullptr);
  for (const auto& c : cases) {
    ArchiveSpec spec = TextArchiveSpec();
    // The table already in the archive goes first, so that the case's own, if it has one, is the
    // only QUEEN.JAS.
    std::erase_if(spec.files, [](const ArchiveFile& file) { return file.name == "QUEEN.JAS"; });
    if (c.queen_jas) spec.files.push_back({"QUEEN.JAS", *c.queen_jas});
    const std::string archive = Write("other.1c", BuildArchive(spec).bytes);
    // ExtractAll would build the usual archive, so the steps are done here with the altered one.
    // The folder is emptied because extraction refuses files left by the case before.
    fs::remove_all(Path("tmf"));
    fs::create_directories(Path("tmf"));
    ASSERT_EQ(Run({"text", "extract", archive, Path("tmf")}), kExitOk) << c.what << err_;
    EXPECT_EQ(Run({"status", archive, Path("tmf")}), kExitOk) << c.what << err_;
    // A dash stands in the objects column, not 0, which would say that no object shows the string.
    // The places are still counted.
    EXPECT_THAT(out_, HasSubstr("\nQUEEN2.tmf\t" + TmfNumber(door->key) + "\t" +
                                std::to_string(door->places.size()) + "\t-\tdoor\n"))
        << c.what;
    EXPECT_THAT(err_, HasSubstr(c.note)) << c.what;
  }
}

// The originals that text extract wrote are no translation: they go out with an empty msgstr,
// unless --keep-unchanged, and only a changed string keeps its msgstr.
TEST_F(TextCommands, StringsStillEqualToTheirOriginalsGoOutUntranslated) {
  ExtractAll();
  const int credit = FirstKey("CREDIT1.CRD", StringRole::kCreditsLine);
  // The one string that differs from its original, and so the one that should keep its msgstr.
  SetLine("tmf/CREDIT1.tmf", credit, "Conception");
  ASSERT_EQ(Run({"po", "export", archive_, Path("po"), "--tmf", Path("tmf")}), kExitOk) << err_;
  const std::string po = Read(Path("po/CREDIT1.po"));
  EXPECT_THAT(po, HasSubstr("msgctxt \"" + std::to_string(credit) + "\"\n"));
  EXPECT_THAT(po, HasSubstr("msgstr \"Conception\""));
  // Every other msgstr of the file is empty, the header's aside.
  const auto count = [&](const std::string& text) {
    std::size_t found = 0;
    // The search goes on one character after each find, so the matches may overlap.
    for (std::size_t at = po.find(text); at != std::string::npos; at = po.find(text, at + 1)) {
      ++found;
    }
    return found;
  };
  // The first count takes every msgstr line, the second those that are empty, including the
  // header's, whose text starts on the next line. With ten strings and the header that would be 11
  // - 10 = 1.
  const std::size_t filled = count("\nmsgstr \"") - count("\nmsgstr \"\"\n");
  EXPECT_EQ(filled, 1u);
  ASSERT_EQ(Run({"po", "export", archive_, Path("all"), "--tmf", Path("tmf"), "--keep-unchanged"}),
            kExitOk)
      << err_;
  const GameText credits = [&] {
    for (const GeneratedEntry& entry : GameShapedTextEntries()) {
      if (entry.name == "CREDIT1.CRD") return ReadText(entry.name, entry.bytes);
    }
    return GameText{};
  }();
  const std::string all = Read(Path("all/CREDIT1.po"));
  for (const GameString& string : credits.strings) {
    // This string was translated, so its msgstr is not the original. The others must come out with
    // their original text, which is what --keep-unchanged adds.
    if (string.key == credit) continue;
    EXPECT_THAT(all, HasSubstr("msgstr \"" + std::string(string.text) + "\"")) << string.key;
  }
}

// Through a translation team's PO files and back: each text entry is a PO file of its own, its
// strings numbered as in the translation files, and what comes back builds.
TEST_F(TextCommands, TextEntriesGoThroughPoFilesLikeDialogueFiles) {
  // ExtractAll is not used here: tmf/ must not yet hold any translation files, as the test checks
  // exactly what the import writes there.
  archive_ = Write("game.1c", BuildArchive(TextArchiveSpec()).bytes);
  ASSERT_EQ(Run({"po", "export", archive_, Path("po")}), kExitOk) << err_;
  EXPECT_TRUE(fs::exists(Path("po/QUEEN2.po")));
  EXPECT_TRUE(fs::exists(Path("po/C003A.po")));
  EXPECT_TRUE(fs::exists(Path("po/CREDIT2.po")));
  EXPECT_TRUE(fs::exists(Path("po/FAYE1.po")));
  const GameText strings = ReadText("QUEEN2.JAS", BuildStringsFile(GameShapedStrings()));
  const GameString* door = nullptr;
  for (const GameString& string : strings.strings) {
    if (string.text == "door" && string.role == StringRole::kObjectName) door = &string;
  }
  ASSERT_NE(door, nullptr);
  std::string po = Read(Path("po/QUEEN2.po"));
  const std::string entry =
      "msgctxt \"" + std::to_string(door->key) + "\"\nmsgid \"door\"\nmsgstr \"\"";
  // The whole untranslated entry is searched for, so the test also fixes that the string's key is
  // its msgctxt and that msgstr starts out empty.
  const std::size_t at = po.find(entry);
  ASSERT_NE(at, std::string::npos);
  // The notes for translators stand before the msgctxt, so the search runs backwards from the
  // entry.
  EXPECT_NE(po.rfind("stands in " + std::to_string(door->places.size()) + " places", at),
            std::string::npos);
  EXPECT_NE(po.rfind("the name of " + std::to_string(ObjectsShowing(*door)) + " objects", at),
            std::string::npos);
  po.replace(at, entry.size(),
             "msgctxt \"" + std::to_string(door->key) + "\"\nmsgid \"door\"\nmsgstr \"porte\"");
  Write("po/QUEEN2.po", po);

  Run({"po", "import", archive_, Path("po"), Path("tmf")});
  EXPECT_THAT(out_, HasSubstr("translation files to"));
  // The import writes a line for the translated string and none for the rest. The build below
  // therefore needs --keep-original, or the missing strings would stop it as blank.
  EXPECT_EQ(Read(Path("tmf/QUEEN2.tmf")),
            "Original DOG file: QUEEN2.JAS\r\n\r\n" + TmfNumber(door->key) + " porte\r\n");
  ASSERT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c"), "--keep-original"}), kExitOk)
      << err_;
  const GameText built = ReadText("QUEEN2.JAS", Entries(Path("out.1c")).at("QUEEN2.JAS"));
  // The one msgstr must reach every place that held door. Places in the strings file count from 1,
  // so place 5 would be unit 4.
  for (const int place : door->places) {
    EXPECT_EQ(built.units[static_cast<std::size_t>(place - 1)].text, "porte");
  }
}

// A PO editor's decomposed accent comes back as the letter, with the warning a dialogue file's
// PO file gives.
TEST_F(TextCommands, APoFileOfTheOtherTextTellsOfLettersTakenInOtherwise) {
  archive_ = Write("game.1c", BuildArchive(TextArchiveSpec()).bytes);
  ASSERT_EQ(Run({"po", "export", archive_, Path("po")}), kExitOk) << err_;
  // The first description's entry, its translation as a PO editor may save it: decomposed.
  const int key = FirstKey("QUEEN2.JAS", StringRole::kDescription);
  const std::string original = OriginalOf("QUEEN2.JAS", key);
  std::string po = Read(Path("po/QUEEN2.po"));
  const std::string untranslated =
      "msgctxt \"" + std::to_string(key) + "\"\nmsgid \"" + original + "\"\nmsgstr \"\"";
  const std::size_t at = po.find(untranslated);
  ASSERT_NE(at, std::string::npos);
  // The opening code is kept and the accent is written as a mark of its own after the e. The
  // literal is split so that the next e is not read as part of \x81.
  const std::string translation = original.substr(0, 3) +
                                  "Une porte ferme\xCC\x81"
                                  "e.";
  // The entry ends with the two quotes of its empty msgstr. One character before its end is the
  // closing quote, so the text goes in between them: for an entry of 40 characters at 100, at
  // position 139.
  po.insert(at + untranslated.size() - 1, translation);
  Write("po/QUEEN2.po", po);
  Run({"po", "import", archive_, Path("po"), Path("tmf")});
  // The warning names the entry and the string but gives no line, unlike the one for a translation
  // file, which also tells the line.
  EXPECT_THAT(err_, HasSubstr("QUEEN2.JAS: " + TmfNumber(key) +
                              ": warning: \u201Ce\u0301\u201D (U+0065 LATIN SMALL LETTER E + "
                              "U+0301 COMBINING ACUTE ACCENT) became \u201C\u00E9\u201D\n"));
  // The letter arrives as the single byte E9, already in the game's bytes, and the file has a line
  // for this string alone.
  EXPECT_EQ(Read(Path("tmf/QUEEN2.tmf")), "Original DOG file: QUEEN2.JAS\r\n\r\n" + TmfNumber(key) +
                                              " " + original.substr(0, 3) +
                                              "Une porte ferm\xE9"
                                              "e.\r\n");
}

}  // namespace
}  // namespace pemo::batch
