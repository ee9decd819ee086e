// pemo-batch's archive commands, build and status, on archives made by our own generator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "archive/game_archive.h"
#include "batch_command_test.h"
#include "batch_commands.h"
#include "permissions_honoured.h"
#include "progress_line.h"
#include "sparse_archive.h"
#include "temp_dir.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using test_support::WriteBytes;
using ::testing::HasSubstr;
using ::testing::Not;

// Each test gets its own fixture object, so archive_ is built anew from the sample and a test may
// overwrite it. out_ and err_ hold the output of the last Run only, so they have to be checked
// before the next one.
class ArchiveCommands : public BatchCommandTest {
 protected:
  ArchiveCommands() {
    archive_ = dir_.File("queen.1c");
    WriteBytes(archive_, BuildArchive(SampleArchiveSpec()).bytes);
  }

  // The originals of every dialogue file of the sample as translation files in tmf/, named as
  // the window names them (no extension, any letter case).
  void ExtractTranslations() {
    // A failed ASSERT leaves only this helper: the test that called it goes on.
    ASSERT_EQ(Run({"archive", "extract", archive_, Path("dogs")}), kExitOk) << err_;
    fs::create_directories(Path("tmf"));
    for (const char* name : {"EXAMPLE1", "FAYE1", "SMUG1"}) {
      // A second call writes over the files of the first, which gives tests that loop the
      // untouched originals again.
      ASSERT_EQ(Run({"extract", Path("dogs/") + name + ".DOG", Path("tmf/") + name, "--force"}),
                kExitOk)
          << err_;
    }
  }

  std::string archive_;
};

TEST_F(ArchiveCommands, ListsEntriesAndDialogueFiles) {
  ASSERT_EQ(Run({"archive", "list", archive_}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr("name\toffset\tsize\n"));
  // The tabs and line ends around a row pin it whole: name, offset and size together, not three
  // values that might stand in different rows.
  EXPECT_THAT(out_, HasSubstr("\nAQ0001.SB\t183\t3001\n"));
  EXPECT_THAT(out_, HasSubstr("\nQUEEN.JAS\t"));

  // --dialogue narrows the list and adds two columns. QUEEN.JAS, present a moment ago, must be
  // gone.
  ASSERT_EQ(Run({"archive", "list", "--dialogue", archive_}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr("name\toffset\tsize\tmessages\tcharacter\n"));
  EXPECT_THAT(out_, HasSubstr("\tFaye Russell\n"));
  EXPECT_THAT(out_, HasSubstr("EXAMPLE1.DOG\t"));
  EXPECT_THAT(out_, Not(HasSubstr("QUEEN.JAS")));
}

TEST_F(ArchiveCommands, AListedDialogueFileTheReaderStopsInIsNamed) {
  ArchiveSpec spec = SampleArchiveSpec();
  // The entry has a dialogue file's extension, which puts it in the list, but its contents stop
  // the reader. One bad entry does not cost the others their rows: FAYE1.DOG is still listed, and
  // the exit code and err_ show the failure.
  spec.files.push_back({"BROKEN.DOG", "AmBk but no more"});
  WriteBytes(archive_, BuildArchive(spec).bytes);
  EXPECT_EQ(Run({"archive", "list", archive_, "--dialogue"}), kExitFailed);
  EXPECT_THAT(out_, HasSubstr("BROKEN.DOG\t"));
  EXPECT_THAT(out_, HasSubstr("FAYE1.DOG\t"));
  EXPECT_THAT(err_, HasSubstr("BROKEN.DOG"));
}

TEST_F(ArchiveCommands, ExtractsDialogueFilesOrTheNamedEntries) {
  ASSERT_EQ(Run({"archive", "extract", archive_, Path("all")}), kExitOk) << err_;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Path("all"))) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"EXAMPLE1.DOG", "FAYE1.DOG", "SMUG1.DOG"}));
  EXPECT_EQ(Read(Path("all/FAYE1.DOG")), BuildDog(SampleDialogueSpec("FAYE1.DOG")).bytes);

  // The entry is asked for in lower case, and the file made takes the archive's spelling,
  // QUEEN2.JAS.
  ASSERT_EQ(Run({"archive", "extract", archive_, Path("some"), "queen2.jas"}), kExitOk) << err_;
  EXPECT_THAT(Read(Path("some/QUEEN2.JAS")), HasSubstr("A rusty key."));

  // One unknown name spoils the whole request: QUEEN2.JAS exists in the archive, yet it is not
  // written either, so all names must be looked up before the first file is made.
  EXPECT_EQ(Run({"archive", "extract", archive_, Path("none"), "QUEEN2.JAS", "NEW.DOG"}),
            kExitFailed);
  EXPECT_THAT(err_, HasSubstr("NEW.DOG"));
  EXPECT_FALSE(fs::exists(Path("none/QUEEN2.JAS")));
}

// Entries become files of their names; an archive whose names are paths is refused by every
// command before anything is written, so none can write outside its output folder.
TEST_F(ArchiveCommands, NoCommandWritesAnEntryWhoseNameLeadsOutOfTheFolder) {
  const std::string dog = BuildDog(SampleDialogueSpec("SMUG1.DOG")).bytes;
  // A step up, an absolute path, a backslash, a bare "..", and a cutscene's name in place of a
  // dialogue file's. Each name is tried with all four commands, so extracting dialogue files is
  // refused even when the bad name is a cutscene's.
  for (const char* name : {"../EVIL.DOG", "/TMP/A.DOG", "SUB\\X.DOG", "..", "../C1.CUT"}) {
    SCOPED_TRACE(name);
    ArchiveSpec spec = SampleArchiveSpec();
    spec.files.push_back({name, dog});
    WriteBytes(archive_, BuildArchive(spec).bytes);
    // The output folders lie one level below out, so an entry "../EVIL.DOG" that got through would
    // land in out itself, where the check below finds it.
    const std::vector<std::vector<std::string>> commands = {
        {"archive", "extract", archive_, Path("out/a"), name},
        {"archive", "extract", archive_, Path("out/a")},
        {"text", "extract", archive_, Path("out/t")},
        {"po", "export", archive_, Path("out/p")},
    };
    for (const std::vector<std::string>& command : commands) {
      SCOPED_TRACE(command[0] + " " + command[1]);
      fs::remove_all(Path("out"));
      EXPECT_EQ(Run(command), kExitFailed);
      EXPECT_THAT(err_, HasSubstr("is no plain file name"));
      // Either out was never made or nothing at all is in it: an iterator equal to a default one
      // is at its end at once. A folder left in out would fail this too.
      EXPECT_TRUE(!fs::exists(Path("out")) || fs::recursive_directory_iterator(Path("out")) ==
                                                  fs::recursive_directory_iterator{});
    }
    EXPECT_FALSE(fs::exists(Path("EVIL.DOG")));
    EXPECT_FALSE(fs::exists(Path("EVIL.po")));
    EXPECT_FALSE(fs::exists(Path("C1.tmf")));
  }
}

// An archive may claim more for an entry than any file of the game holds, in a sparse file that
// takes almost nothing on the disk: every command that reads the entry refuses it instead of
// taking that much memory.
TEST_F(ArchiveCommands, AnEntryLargerThanAnyFileOfTheGameIsRefusedByEveryCommandThatReadsIt) {
  // One byte over kMaxEntryReadSize, the smallest size that is to be refused.
  const std::string refusal =
      " is " + std::to_string(kMaxEntryReadSize + 1) + " bytes long, larger than any file";
  // The bytes of each entry are a proper file of its kind, so its claimed size is the only reason
  // to refuse it. po export reads both kinds and so stands in both lists.
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::vector<std::string>> commands;
  } cases[] = {
      {"ZZ.DOG",
       BuildDog(ExampleDogSpec()).bytes,
       {{"archive", "list", archive_, "--dialogue"},
        {"archive", "extract", archive_, Path("out")},
        {"archive", "extract", archive_, Path("out"), "ZZ.DOG"},
        {"po", "export", archive_, Path("out")}}},
      {"ZZ.CUT",
       BuildCutscene(GameShapedCutscene(3)).bytes,
       {{"text", "extract", archive_, Path("out")}, {"po", "export", archive_, Path("out")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ArchiveSpec spec = SampleArchiveSpec();
    spec.files.push_back({c.name, c.bytes});
    test_support::WriteArchiveClaiming(archive_, spec, c.name, kMaxEntryReadSize + 1);
    for (const std::vector<std::string>& command : c.commands) {
      SCOPED_TRACE(command[0] + " " + command[1]);
      fs::remove_all(Path("out"));
      EXPECT_EQ(Run(command), kExitFailed);
      EXPECT_THAT(err_, HasSubstr(std::string(c.name) + refusal));
      EXPECT_FALSE(fs::exists(Path("out/ZZ.DOG")));
      EXPECT_FALSE(fs::exists(Path("out/ZZ.po")));
      EXPECT_FALSE(fs::exists(Path("out/ZZ.tmf")));
    }
  }
}

TEST_F(ArchiveCommands, PacksFilesIntoANewArchive) {
  ASSERT_EQ(Run({"archive", "extract", archive_, Path("dogs")}), kExitOk);
  // Unchanged files give the same archive back.
  ASSERT_EQ(Run({"archive", "pack", archive_, Path("same.1c"), Path("dogs/FAYE1.DOG")}), kExitOk)
      << err_;
  // Byte for byte, so packing may not reorder or rewrite entries it was not asked to change.
  EXPECT_EQ(Read(Path("same.1c")), Read(archive_));

  DogSpec faye = SampleDialogueSpec("FAYE1.DOG");
  faye.block1[0].text = "*01Bonjour. C'est bien la capitainerie ?";
  WriteBytes(Path("FAYE1.DOG"), BuildDog(faye).bytes);
  // Source and output are one path here. The extraction after it reads the replaced archive, which
  // shows that packing in place works.
  ASSERT_EQ(Run({"archive", "pack", archive_, archive_, Path("FAYE1.DOG")}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr("1 entry replaced"));
  ASSERT_EQ(Run({"archive", "extract", archive_, Path("new"), "FAYE1.DOG"}), kExitOk);
  EXPECT_EQ(Read(Path("new/FAYE1.DOG")), BuildDog(faye).bytes);
}

TEST_F(ArchiveCommands, PackRefusesWhatTheGameWouldNotRunAndWritesNothing) {
  const std::string before = Read(archive_);
  // Three different grounds for refusal: NEW.DOG is a good file but has no entry of its name,
  // SMUG1.DOG has an entry but is no dialogue file, and QUEEN.JAS differs from the archive's by
  // one byte.
  WriteBytes(Path("NEW.DOG"), BuildDog(SampleDialogueSpec("FAYE1.DOG")).bytes);
  WriteBytes(Path("SMUG1.DOG"), "not a dialogue file");
  // A QUEEN.JAS whose version bytes no longer match the header's.
  ASSERT_EQ(Run({"archive", "extract", archive_, Path("jas"), "QUEEN.JAS"}), kExitOk) << err_;
  std::string jas = Read(Path("jas/QUEEN.JAS"));
  ASSERT_GT(jas.size(), 0x12485u);
  // Whatever the byte was, it changes: 'F' becomes 'G' and anything else becomes 'F'. The ASSERT
  // above keeps the index inside the string.
  jas[0x12485] = jas[0x12485] == 'F' ? 'G' : 'F';
  WriteBytes(Path("jas/QUEEN.JAS"), jas);
  const struct {
    std::string file;
    const char* named;
  } cases[] = {{Path("NEW.DOG"), "NEW.DOG"},
               {Path("SMUG1.DOG"), "SMUG1.DOG"},
               {Path("jas/QUEEN.JAS"), "the game stops"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Run({"archive", "pack", archive_, Path("out.1c"), c.file}), kExitFailed) << c.named;
    EXPECT_THAT(err_, HasSubstr(c.named));
    // The message is about the given file, not the source archive.
    EXPECT_THAT(err_, HasSubstr("pemo-batch: " + c.file + ": "));
    EXPECT_THAT(err_, Not(HasSubstr("pemo-batch: " + archive_ + ": ")));
    EXPECT_FALSE(fs::exists(Path("out.1c")));
  }
  // A file that cannot be opened is a usage error, unlike a file that was read and refused.
  EXPECT_EQ(Run({"archive", "pack", archive_, Path("out.1c"), Path("missing.DOG")}), kExitUsage);
  EXPECT_EQ(Read(archive_), before);
}

// The game's other text goes in only as the game reads it: a cutscene cut by a byte, or a strings
// file that lost a line, is refused before anything is written; one read whole goes in.
TEST_F(ArchiveCommands, PackRefusesGameTextTheGameWouldNotReadAsMeant) {
  ASSERT_EQ(Run({"archive", "extract", archive_, Path("text"), "C1A.CUT", "QUEEN2.JAS"}), kExitOk)
      << err_;
  const std::string cutscene = Read(Path("text/C1A.CUT"));
  const std::string strings = Read(Path("text/QUEEN2.JAS"));
  // Write puts the damaged copies beside text/, under the entries' names, and leaves the good
  // files in text/ for the last pack.
  const std::string cut_short = Write("C1A.CUT", cutscene.substr(0, cutscene.size() - 1));
  // Starting the search 3 bytes from the end passes over the final CR LF and finds the one before,
  // which is kept. For "a\r\nb\r\n", 6 bytes long, rfind starts at 3, finds 1, and the first 3
  // bytes, "a\r\n", remain.
  const std::string line_lost =
      Write("QUEEN2.JAS", strings.substr(0, strings.rfind("\r\n", strings.size() - 3) + 2));
  for (const std::string& file : {cut_short, line_lost}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(Run({"archive", "pack", archive_, Path("out.1c"), file}), kExitFailed);
    EXPECT_THAT(err_, HasSubstr("pemo-batch: " + file + ": "));
    EXPECT_THAT(err_, HasSubstr("; the game would not read it as meant\n"));
    EXPECT_FALSE(fs::exists(Path("out.1c")));
  }
  // The loop ended on the strings file, so the cutscene is packed again to have its own reason in
  // err_.
  EXPECT_EQ(Run({"archive", "pack", archive_, Path("out.1c"), cut_short}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("bank length word"));
  // FILE=ENTRY is accepted even when both have the same name. The file is unchanged, so the
  // archive must come out equal to its source.
  ASSERT_EQ(Run({"archive", "pack", archive_, Path("out.1c"), Path("text/C1A.CUT") + "=C1A.CUT"}),
            kExitOk)
      << err_;
  EXPECT_EQ(Read(Path("out.1c")), Read(archive_));
}

// A file of another name goes into an entry as FILE=ENTRY, as the window's "New FAYE1.DOG" and
// apply's NEW-FAYE1.DOG are named.
TEST_F(ArchiveCommands, PackPutsAFileOfAnotherNameInTheEntryItNames) {
  DogSpec faye = SampleDialogueSpec("FAYE1.DOG");
  faye.block1[0].text = "*01Bonjour. C'est bien la capitainerie ?";
  const std::string file = Write("NEW-FAYE1.DOG", BuildDog(faye).bytes);
  EXPECT_EQ(Run({"archive", "pack", archive_, Path("out.1c"), file}), kExitFailed);
  // The whole text is compared, including the advice, which repeats the given path as a ready
  // argument.
  EXPECT_EQ(err_, "pemo-batch: " + file +
                      ": the archive has no entry NEW-FAYE1.DOG, so the game would never read it; "
                      "to put it in the place of an entry of another name, give FILE=ENTRY (" +
                      file + "=ENTRY)\n");
  EXPECT_FALSE(fs::exists(Path("out.1c")));

  // The entry's name is not bound to its letter case: faye1.dog finds FAYE1.DOG.
  ASSERT_EQ(Run({"archive", "pack", archive_, Path("out.1c"), file + "=faye1.dog"}), kExitOk)
      << err_;
  EXPECT_THAT(out_, HasSubstr(": 1 entry replaced, "));
  ASSERT_EQ(Run({"archive", "extract", Path("out.1c"), Path("new"), "FAYE1.DOG"}), kExitOk);
  EXPECT_EQ(Read(Path("new/FAYE1.DOG")), BuildDog(faye).bytes);
  // A file that is not there is named by its own path, without the entry.
  EXPECT_EQ(Run({"archive", "pack", archive_, Path("out.1c"), Path("gone.DOG") + "=FAYE1.DOG"}),
            kExitUsage);
  EXPECT_EQ(err_, "pemo-batch: " + Path("gone.DOG") + ": cannot open: No such file or directory\n");
}

// The dialogue file of one conversation in the place of another's is refused, naming the file and
// why, however it is named.
TEST_F(ArchiveCommands, PackRefusesTheDialogueFileOfAnotherConversation) {
  const std::string smug = Write("NEW-SMUG1.DOG", BuildDog(SampleDialogueSpec("SMUG1.DOG")).bytes);
  // Only the talk key is changed, from 66 to 7. The levels still match the entry's, so this file
  // gets past the check that stops SMUG1's, and the key alone gives it away.
  DogSpec other_key = SampleDialogueSpec("FAYE1.DOG");
  other_key.talk_key = 7;
  const std::string faye = Write("NEW-FAYE1.DOG", BuildDog(other_key).bytes);
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {smug,
       "FAYE1.DOG: the file has 1 level where the entry has 2: it is the dialogue file of "
       "another conversation, or of another version of it, not one made from this entry\n"},
      {faye,
       "FAYE1.DOG: the file's talk key is 7 where the entry's is 66: it is the dialogue file "
       "of another conversation\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Run({"archive", "pack", archive_, Path("out.1c"), c.file + "=FAYE1.DOG"}),
              kExitFailed);
    EXPECT_EQ(err_, "pemo-batch: " + c.file + ": " + c.reason);
    EXPECT_EQ(out_, "");
    EXPECT_FALSE(fs::exists(Path("out.1c")));
  }
}

// A problem of the source archive names the source archive, not the archive that was to be made.
TEST_F(ArchiveCommands, BuildNamesTheArchiveAProblemIsIn) {
  ArchiveSpec spec = SampleArchiveSpec();
  for (ArchiveFile& file : spec.files) {
    // Damages QUEEN.JAS before the archive is built, so the problem is in the source. The dialogue
    // files can still be extracted from it, which the translations below need.
    if (file.name == "QUEEN.JAS") file.bytes[0x12485] = file.bytes[0x12485] == 'F' ? 'G' : 'F';
  }
  WriteBytes(archive_, BuildArchive(spec).bytes);
  ExtractTranslations();
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("pemo-batch: " + archive_ + ": "));
  EXPECT_THAT(err_, Not(HasSubstr(Path("out.1c"))));
  EXPECT_FALSE(fs::exists(Path("out.1c")));
}

TEST_F(ArchiveCommands, StatusFailsWhenAGameFileItListsCannotBeRead) {
  ArchiveSpec spec = SampleArchiveSpec();
  spec.files.push_back({"BROKEN.DOG", "AmBk but no more"});
  WriteBytes(archive_, BuildArchive(spec).bytes);
  fs::create_directories(Path("tmf"));
  EXPECT_EQ(Run({"status", archive_, Path("tmf")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("BROKEN.DOG: cannot be read as a dialogue file"));
  // The last six columns are messages, translated, unchanged, blank, invalid and never written.
  // "-" marks a game file with no translation file, so all 8 messages count as blank. The row is
  // there although BROKEN.DOG failed.
  EXPECT_THAT(out_, HasSubstr("\n-\tFAYE1.DOG\t8\t0\t0\t8\t0\t0\n"));
}

// A dialogue file of the folder that the system does not let status read is named with the
// system's reason, which is not that it is no dialogue file.
TEST_F(ArchiveCommands, StatusGivesTheSystemsReasonForAGameFileItCannotRead) {
  ExtractTranslations();
  // Without its translation file SMUG1.DOG is still read, as status also lists the game files that
  // have none.
  fs::remove(Path("tmf/SMUG1"));
  fs::permissions(Path("dogs/SMUG1.DOG"), fs::perms::none);
  {
    // Permission bits do not hold back root, so the command runs while this object lives; the
    // inner braces end it before the output is checked.
    const test_support::PermissionsHonoured as_a_user;
    EXPECT_EQ(Run({"status", Path("dogs"), Path("tmf")}), kExitUsage);
  }
  EXPECT_THAT(err_, HasSubstr("pemo-batch: " + Path("dogs") +
                              ": SMUG1.DOG: cannot read: " + std::strerror(EACCES) + "\n"));
  EXPECT_THAT(err_, Not(HasSubstr("cannot be read as a dialogue file")));
  EXPECT_THAT(out_, HasSubstr("\nFAYE1\tFAYE1.DOG\t8\t0\t8\t0\t0\t0\n"));
}

// The game looks names up in upper case: an entry named in lower case is one it never reads, and
// no command offers it to be translated, then fails to find it.
TEST_F(ArchiveCommands, EntriesTheGameNeverFindsAreLeftOutWithANote) {
  ArchiveSpec spec = SampleArchiveSpec();
  // Both entries hold good files, so nothing but the letter case of the names can keep them out.
  spec.files.push_back({"smug9.dog", BuildDog(SampleDialogueSpec("SMUG1.DOG")).bytes});
  spec.files.push_back({"c9z.cut", BuildCutscene(GameShapedCutscene(1)).bytes});
  WriteBytes(archive_, BuildArchive(spec).bytes);
  fs::create_directories(Path("tmf"));
  // A command that handles both dialogue files and cutscenes has a row for each, since one run
  // must print a note for both names.
  const struct {
    std::vector<std::string> command;
    const char* left_out;
  } cases[] = {
      {{"archive", "list", archive_, "--dialogue"}, "smug9.dog"},
      {{"archive", "extract", archive_, Path("dogs")}, "smug9.dog"},
      {{"status", archive_, Path("tmf")}, "smug9.dog"},
      {{"status", archive_, Path("tmf")}, "c9z.cut"},
      {{"text", "extract", archive_, Path("text")}, "c9z.cut"},
      {{"po", "export", archive_, Path("po")}, "smug9.dog"},
      {{"po", "export", archive_, Path("po")}, "c9z.cut"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command[0] + " " + c.command[1] + " " + c.left_out);
    EXPECT_EQ(Run(c.command), kExitOk) << err_;
    EXPECT_THAT(err_, HasSubstr("note: " + archive_ + ": " + c.left_out +
                                ": left out: the game looks entries up by their names in upper "
                                "case, so it never reads this one\n"));
    EXPECT_THAT(err_, Not(HasSubstr("no entry")));
    EXPECT_THAT(out_, Not(HasSubstr(c.left_out)));
  }
  EXPECT_FALSE(fs::exists(Path("dogs/smug9.dog")));
  EXPECT_FALSE(fs::exists(Path("po/smug9.po")));
  EXPECT_FALSE(fs::exists(Path("text/c9z.tmf")));
  // Named, it can still be taken out to be looked at.
  ASSERT_EQ(Run({"archive", "extract", archive_, Path("one"), "smug9.dog"}), kExitOk) << err_;
  EXPECT_EQ(Read(Path("one/smug9.dog")), BuildDog(SampleDialogueSpec("SMUG1.DOG")).bytes);
}

// Control bytes in a name that a file brings along (an entry, a translation file's first line)
// are printed as \xHH: no file can clear the terminal or move its cursor.
TEST_F(ArchiveCommands, NamesWithControlBytesArePrintedEscaped) {
  ArchiveSpec spec = SampleArchiveSpec();
  // A hex escape runs on over every hex digit after it. '[' ends \x1B here, and ']' and '.' end
  // those in the translation file below; a letter from A to F in their place would join the
  // number.
  spec.files.push_back({"\x1B[2JX.DOG", BuildDog(SampleDialogueSpec("SMUG1.DOG")).bytes});
  WriteBytes(archive_, BuildArchive(spec).bytes);
  fs::create_directories(Path("tmf"));
  Write("tmf/odd", "Original DOG file: \x1B]0;gone\x07.DOG\r\n\r\n001 *01Hola\r\n");
  const std::vector<std::vector<std::string>> commands = {
      {"archive", "list", archive_},
      {"archive", "list", archive_, "--dialogue"},
      {"status", archive_, Path("tmf")},
      {"po", "export", archive_, Path("po")},
  };
  for (const std::vector<std::string>& command : commands) {
    SCOPED_TRACE(command[0] + " " + command[1]);
    // The exit code is left unchecked, as the commands may judge these odd files differently; what
    // counts is the bytes on both streams.
    Run(command);
    for (const std::string* printed : {&out_, &err_}) {
      EXPECT_EQ(printed->find('\x1B'), std::string::npos) << *printed;
      EXPECT_EQ(printed->find('\x07'), std::string::npos) << *printed;
    }
    EXPECT_THAT(out_ + err_, HasSubstr("\\x1B"));
  }
  // out_ and err_ now belong to po export, the last of the loop, so status runs once more for its
  // exact text.
  Run({"status", archive_, Path("tmf")});
  EXPECT_THAT(out_, HasSubstr("\n-\t\\x1B[2JX.DOG\t3\t"));
  EXPECT_THAT(err_, HasSubstr("is for \\x1B]0;gone\\x07.DOG, which"));
}

// A command that fills a folder never writes through a link it did not make: a link there is
// refused before anything is written, and the file it names stays as it was.
TEST_F(ArchiveCommands, NoCommandThatFillsAFolderWritesThroughALinkThere) {
  ExtractTranslations();
  ASSERT_EQ(Run({"po", "export", archive_, Path("po")}), kExitOk) << err_;
  const struct {
    std::vector<std::string> command;
    std::string link;
  } cases[] = {
      {{"archive", "extract", archive_, Path("out")}, "out/FAYE1.DOG"},
      {{"archive", "extract", archive_, Path("out"), "QUEEN2.JAS"}, "out/QUEEN2.JAS"},
      {{"po", "export", archive_, Path("out")}, "out/FAYE1.po"},
      {{"po", "export", archive_, Path("out")}, "out/QUEEN2.po"},
      {{"po", "import", archive_, Path("po"), Path("out")}, "out/FAYE1.tmf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command[0] + " " + c.command[1] + " " + c.link);
    fs::remove_all(Path("out"));
    fs::remove_all(Path("elsewhere"));
    fs::create_directories(Path("out"));
    fs::create_directories(Path("elsewhere"));
    const std::string precious = Write("elsewhere/file", "precious");
    // A relative target is taken from the link's own folder, so from out/ it reaches
    // elsewhere/file.
    fs::create_symlink("../elsewhere/file", Path(c.link));
    EXPECT_NE(Run(c.command), kExitOk);
    EXPECT_THAT(err_, HasSubstr(Path(c.link) + ": "));
    EXPECT_EQ(Read(precious), "precious");
    EXPECT_TRUE(fs::is_symlink(Path(c.link)));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path("out"))) {
      names.push_back(entry.path().filename().string());
    }
    // Only the link itself may be in out. A command with several files to write must find it
    // before writing the first.
    EXPECT_EQ(names.size(), 1u) << names.back();
  }
}

// Where a command cannot put its files, it says why.
TEST_F(ArchiveCommands, AFolderThatCannotBeMadeOrReadIsToldWhy) {
  ExtractTranslations();
  ASSERT_EQ(Run({"po", "export", archive_, Path("po")}), kExitOk) << err_;
  // An ordinary file stands where a folder is wanted. Used as the folder itself it "is not a
  // folder"; with /sub after it the system refuses to make a folder below it, in its own words,
  // "Not a directory".
  const std::string file = Write("taken", "x");
  const struct {
    std::vector<std::string> command;
    std::string message;
  } cases[] = {
      {{"archive", "extract", archive_, file},
       file + ": is not a folder, so no files can be written into it"},
      {{"archive", "extract", archive_, file + "/sub"},
       file + "/sub: cannot make the folder: Not a directory"},
      {{"text", "extract", archive_, file + "/sub"},
       file + "/sub: cannot make the folder: Not a directory"},
      {{"po", "export", archive_, file},
       file + ": is not a folder, so no files can be written into it"},
      {{"po", "import", archive_, Path("po"), file},
       file + ": is not a folder, so no files can be written into it"},
      {{"build", archive_, Path("none"), Path("out.1c")}, Path("none") + ": does not exist"},
      {{"status", archive_, Path("none")}, Path("none") + ": does not exist"},
      {{"status", archive_, file}, file + ": is not a folder"},
      {{"po", "import", archive_, Path("none"), Path("back")}, Path("none") + ": does not exist"},
      {{"po", "export", archive_, Path("back"), "--tmf", Path("none")},
       Path("none") + ": does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command[0] + " " + c.command[1]);
    EXPECT_EQ(Run(c.command), kExitUsage);
    EXPECT_THAT(err_, HasSubstr("pemo-batch: " + c.message + "\n"));
    EXPECT_EQ(Read(file), "x");
  }
}

TEST_F(ArchiveCommands, ArchivesThatCannotBeReadAndWrongArguments) {
  // Opens but is no archive, so it gives kExitFailed; paths that do not open and wrong arguments
  // give kExitUsage.
  WriteBytes(Path("not.1c"), "QTBX and more");
  const struct {
    std::vector<std::string> args;
    int code;
    const char* message;
  } cases[] = {
      {{"archive", "list", Path("missing.1c")}, kExitUsage, "missing.1c"},
      {{"archive", "list", Path("not.1c")}, kExitFailed, "QTBL"},
      {{"archive", "list", Path("dir")}, kExitUsage, ""},
      {{"archive", "list"}, kExitUsage, "usage"},
      {{"archive", "list", archive_, "--all"}, kExitUsage, "usage"},
      {{"archive", "extract", archive_}, kExitUsage, "usage"},
      {{"archive", "pack", archive_, Path("out.1c")}, kExitUsage, "usage"},
      {{"archive", "unpack", archive_}, kExitUsage, "unknown archive command"},
      {{"archive"}, kExitUsage, "usage"},
      {{"build", archive_, Path("tmf")}, kExitUsage, "usage"},
      {{"build", Path("not.1c"), Path("tmf"), Path("out.1c")}, kExitFailed, "QTBL"},
      {{"build", archive_, Path("no-such-folder"), Path("out.1c")}, kExitUsage, "no-such-folder"},
      {{"status", archive_}, kExitUsage, "usage"},
      {{"status", archive_, Path("tmf"), "--force"}, kExitUsage, "usage"},
  };
  fs::create_directories(Path("dir"));
  fs::create_directories(Path("tmf"));
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.code) << c.args[1] << " " << c.message;
    EXPECT_THAT(err_, HasSubstr(c.message));
  }
  // Asked for, the help is a success and goes to out_; after wrong arguments the usage goes to
  // err_.
  ASSERT_EQ(Run({"archive", "--help"}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("archive pack"));
  ASSERT_EQ(Run({"--help"}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("archive extract"));
  EXPECT_THAT(out_, HasSubstr("build ARCHIVE TMFDIR OUT"));
  EXPECT_THAT(out_, HasSubstr("status ARCHIVE|DOGDIR TMFDIR"));
}

TEST_F(ArchiveCommands, BuildOfTheOriginalsGivesTheSameArchive) {
  ExtractTranslations();
  ASSERT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitOk) << err_;
  EXPECT_EQ(Read(Path("out.1c")), Read(archive_));
  EXPECT_THAT(out_,
              HasSubstr("file\tgame file\tmessages\ttranslated\tunchanged\tblank\tinvalid\tnever "
                        "written\n"));
  // The originals as extract writes them: nothing translated yet, every message unchanged.
  EXPECT_THAT(out_, HasSubstr("\nFAYE1\tFAYE1.DOG\t8\t0\t8\t0\t0\t0\n"));
  // EXAMPLE1 has 13 messages, FAYE1 8 and SMUG1 3: 24 in all.
  EXPECT_THAT(out_, HasSubstr("\ntotal\t3 files\t24\t0\t24\t0\t0\t0\n"));
  EXPECT_THAT(out_, HasSubstr("3 files replaced"));
}

TEST_F(ArchiveCommands, BuildWritesTheTranslatedArchiveOverItsSource) {
  ExtractTranslations();
  SetLine("tmf/FAYE1", 1, "*01Bonjour. C'est bien la capitainerie ?");
  // The first line names the file in any letter case; other files of the folder are skipped.
  std::string smug = Read(Path("tmf/SMUG1"));
  // 28 is the length of "Original DOG file: SMUG1.DOG": 19 characters before the name and 9 in it.
  // The rest of the file stays.
  smug.replace(0, 28, "Original DOG file: smug1.dog");
  WriteBytes(Path("tmf/SMUG1"), smug);
  WriteBytes(Path("tmf/notes.txt"), "to do: the parrot");
  ASSERT_EQ(Run({"build", archive_, Path("tmf"), archive_}), kExitOk) << err_;
  EXPECT_THAT(err_, HasSubstr("notes.txt: skipped"));
  ASSERT_EQ(Run({"archive", "extract", archive_, Path("new")}), kExitOk);
  ASSERT_EQ(Run({"list", Path("new/FAYE1.DOG")}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("*01Bonjour. C'est bien la capitainerie ?"));
  // SMUG1 was matched through the lower-case name and its messages were not changed, so its file
  // must be the same to the byte.
  EXPECT_EQ(Read(Path("new/SMUG1.DOG")), Read(Path("dogs/SMUG1.DOG")));
}

TEST_F(ArchiveCommands, BuildTakesTranslationFilesInEveryEncodingATextEditorSaves) {
  // A byte order mark once hid the first line: the file was skipped and the build said nothing.
  ExtractTranslations();
  // In UTF-8 the two accented letters take two bytes each, C3 A9 and C3 A0. The built file must
  // have the font's single bytes, E9 and E0.
  SetLine("tmf/FAYE1", 1, "*01Bonjour. D\xC3\xA9j\xC3\xA0 ?");
  WriteBytes(Path("tmf/FAYE1"), "\xEF\xBB\xBF" + Read(Path("tmf/FAYE1")));
  std::string utf16 = "\xFF\xFE";
  SetLine("tmf/SMUG1", 1, "*01Psst. Un loro?");
  // FF FE marks little-endian UTF-16. A zero after each byte makes the 16-bit units, which is
  // right for text whose bytes are the code points themselves, as in ASCII.
  for (const char c : Read(Path("tmf/SMUG1"))) {
    utf16 += c;
    utf16 += '\0';
  }
  WriteBytes(Path("tmf/SMUG1"), utf16);
  ASSERT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitOk) << err_;
  EXPECT_THAT(err_, Not(HasSubstr("skipped")));
  EXPECT_THAT(err_, HasSubstr("FAYE1: read as UTF-8 (it starts with a byte order mark), its "
                              "letters turned into those of the game's regular font"));
  EXPECT_THAT(err_, HasSubstr("SMUG1: read as UTF-16"));
  EXPECT_THAT(out_, HasSubstr("3 files replaced"));
  ASSERT_EQ(Run({"archive", "extract", Path("out.1c"), Path("new")}), kExitOk);
  EXPECT_THAT(Read(Path("new/FAYE1.DOG")), HasSubstr("*01Bonjour. D\xE9j\xE0 ?"));
  EXPECT_THAT(Read(Path("new/SMUG1.DOG")), HasSubstr("*01Psst. Un loro?"));

  // One whose letters the font cannot draw fails the build, even with the originals kept.
  SetLine("tmf/EXAMPLE1", 2, "\xD0\x96");
  ASSERT_EQ(Run({"build", archive_, Path("tmf"), Path("out2.1c"), "--keep-original"}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("EXAMPLE1: 002: line 4: the game's regular font cannot draw"));
  EXPECT_FALSE(fs::exists(Path("out2.1c")));
}

TEST_F(ArchiveCommands, BuildChecksEveryFileAsApplyDoesAndWritesNothingOnAProblem) {
  struct Case {
    const char* what;
    int key;
    std::string text;
    std::vector<std::string> flags;
    int code;
    const char* problem;  // on standard error
    const char* row;      // on standard output
  };
  // The numbers in a row begin with messages, translated, unchanged, blank and invalid: emptying
  // one of FAYE1's 8 messages gives 8, 0, 7, 1, 0, and with the originals kept 8, 0, 8, 0, 0.
  // --force lets a missing code through but not a blank message or one of 303 bytes, and a code
  // other than the original's is only a warning.
  const Case cases[] = {
      {"blank", 2, "", {}, kExitFailed, "FAYE1: 2: blank", "FAYE1\tFAYE1.DOG\t8\t0\t7\t1\t0"},
      {"blank, forced", 2, "", {"--force"}, kExitFailed, "FAYE1: 2: blank", ""},
      {"blank, originals kept",
       2,
       "",
       {"--keep-original"},
       kExitOk,
       "",
       "FAYE1\tFAYE1.DOG\t8\t0\t8\t0\t0"},
      {"invalid",
       2,
       "I need a boat without its code",
       {},
       kExitFailed,
       "FAYE1: 2: ",
       "FAYE1\tFAYE1.DOG\t8\t1\t7\t0\t1\t0"},
      {"invalid, forced", 2, "I need a boat without its code", {"--force"}, kExitOk, "", ""},
      {"another code, a warning",
       2,
       "*15I need a boat",
       {},
       kExitOk,
       "FAYE1: 2: warning: control code 1 is *15 where the original has *02\n",
       "FAYE1\tFAYE1.DOG\t8\t1\t7\t0\t0"},
      {"too long, forced",
       2,
       "*02" + std::string(300, 'a'),
       {"--force"},
       kExitFailed,
       "FAYE1: 2: ",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExtractTranslations();
    SetLine("tmf/FAYE1", c.key, c.text);
    // A case that succeeded leaves an archive, which would make the next failing case look as if
    // it had written one.
    fs::remove(Path("out.1c"));
    std::vector<std::string> args = {"build", archive_, Path("tmf"), Path("out.1c")};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    EXPECT_EQ(Run(args), c.code) << err_;
    EXPECT_THAT(err_, HasSubstr(c.problem));
    EXPECT_THAT(out_, HasSubstr(c.row));
    EXPECT_EQ(fs::exists(Path("out.1c")), c.code == kExitOk);
  }
}

TEST_F(ArchiveCommands, BuildRefusesFilesItCannotMatch) {
  // Each file is added to the three good ones, so faye1_copy meets FAYE1, which is for the same
  // dialogue file. The file named cut lacks even the line end after its first line.
  const struct {
    const char* what;
    const char* file;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"two files for one dialogue file", "faye1_copy",
       "Original DOG file: FAYE1.DOG\r\n\r\n001 *01Hola\r\n", "are both for FAYE1.DOG"},
      {"a file the archive lacks", "NEW", "Original DOG file: NEW.DOG\r\n\r\n001 *01Hola\r\n",
       "is for NEW.DOG, which"},
      {"a file that ends after its first line", "cut", "Original DOG file: SMUG1.DOG", "SMUG1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Extracting again would not remove the extra file of the case before.
    fs::remove_all(Path("tmf"));
    ExtractTranslations();
    WriteBytes(Path(std::string("tmf/") + c.file), c.bytes);
    EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitFailed);
    EXPECT_THAT(err_, HasSubstr(c.message));
    EXPECT_THAT(err_, HasSubstr("nothing written"));
    EXPECT_FALSE(fs::exists(Path("out.1c")));
  }
  // A folder that exists but is empty gives kExitFailed, where a missing one gives kExitUsage.
  fs::remove_all(Path("tmf"));
  fs::create_directories(Path("tmf"));
  EXPECT_EQ(Run({"build", archive_, Path("tmf"), Path("out.1c")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("no translation files"));
}

// An editor or a version-control setting may turn a translation file's CR LF into LF alone;
// its first line then runs to the end of the file. Such a file is told apart, not repeated
// whole as the name of a dialogue file the archive lacks.
TEST_F(ArchiveCommands, TranslationFilesWhoseLinesEndInLineFeedAloneAreToldSo) {
  ExtractTranslations();
  std::string tmf = Read(Path("tmf/FAYE1"));
  // Erasing the CR leaves the LF at the same index, so the search goes on from there: "a\r\nb" has
  // its CR at 1 and becomes "a\nb".
  for (std::size_t at = tmf.find("\r\n"); at != std::string::npos; at = tmf.find("\r\n", at)) {
    tmf.erase(at, 1);
  }
  WriteBytes(Path("tmf/FAYE1"), tmf);
  // Skips the 5 characters of "\n001 " and takes the first 12 of the message. If err_ held them,
  // the error would have quoted the file past its first line.
  const std::string first_message = tmf.substr(tmf.find("\n001 ") + 5, 12);
  const std::vector<std::vector<std::string>> runs = {
      {"build", archive_, Path("tmf"), Path("out.1c")},
      {"status", archive_, Path("tmf")},
      {"check", Path("dogs/FAYE1.DOG"), Path("tmf/FAYE1")},
      {"apply", Path("dogs/FAYE1.DOG"), Path("tmf/FAYE1"), Path("out.DOG")},
  };
  for (const std::vector<std::string>& args : runs) {
    SCOPED_TRACE(args[0]);
    EXPECT_EQ(Run(args), kExitFailed);
    EXPECT_THAT(err_, HasSubstr(Path("tmf/FAYE1") + ": its lines end in LF alone"));
    EXPECT_THAT(err_, HasSubstr("CR LF"));
    EXPECT_THAT(err_, Not(HasSubstr(first_message)));
  }
  EXPECT_FALSE(fs::exists(Path("out.1c")));
  EXPECT_FALSE(fs::exists(Path("out.DOG")));
}

TEST_F(ArchiveCommands, StatusShowsTheWholeGameFromTheArchiveOrAFolder) {
  ExtractTranslations();
  // Leaves three states: EXAMPLE1 with no translation file, SMUG1 with one blank message, FAYE1
  // with one translated.
  fs::remove(Path("tmf/EXAMPLE1"));
  SetLine("tmf/SMUG1", 2, "");
  SetLine("tmf/FAYE1", 1, "*01Bonjour. C'est bien la capitainerie ?");
  for (const std::string& source : {archive_, Path("dogs")}) {
    SCOPED_TRACE(source);
    EXPECT_EQ(Run({"status", source, Path("tmf")}), kExitFailed);
    // A message still equal to its original, as extract wrote it, is not counted as translated.
    EXPECT_THAT(out_, HasSubstr("\nFAYE1\tFAYE1.DOG\t8\t1\t7\t0\t0\t0\n"));
    EXPECT_THAT(out_, HasSubstr("\nSMUG1\tSMUG1.DOG\t3\t0\t2\t1\t0\t0\n"));
    // The missing file's 13 messages count as blank. With SMUG1's one that makes 14 for the
    // folder, and the archive's 614 + 2 + 12 = 628 further strings make 642 blank of 24 + 628 =
    // 652.
    EXPECT_THAT(out_, HasSubstr("\n-\tEXAMPLE1.DOG\t13\t0\t0\t13\t0\t0\n"));
    // The archive's strings, cutscene and credits files are the game's too (614, 2 and 12
    // strings); the folder of dialogue files has none.
    EXPECT_THAT(out_, HasSubstr(source == archive_ ? "\ntotal\t2 files\t652\t1\t9\t642\t0\t0\n"
                                                   : "\ntotal\t2 files\t24\t1\t9\t14\t0\t0\n"));
    EXPECT_THAT(err_, HasSubstr("SMUG1: 2: blank"));
    // --keep-original accepts the blanks, and the exit code turns from kExitFailed to kExitOk.
    EXPECT_EQ(Run({"status", source, Path("tmf"), "--keep-original"}), kExitOk) << err_;
  }
  EXPECT_FALSE(fs::exists(Path("out.1c")));
}

TEST(ProgressLine, ShowsOnlyAfterTheDelayAndClearsItsLine) {
  // The second argument switches the line on; false prints nothing even with no delay. The braces
  // end the object's life first, so the check covers its destructor too.
  std::ostringstream hidden;
  {
    ProgressLine line(hidden, false, std::chrono::milliseconds(0));
    line.Update("writing", 1, 2);
  }
  EXPECT_EQ(hidden.str(), "");

  std::ostringstream late;
  {
    // The hour cannot pass within the test, so Update stays silent and the destructor has nothing
    // to clear.
    ProgressLine line(late, true, std::chrono::hours(1));
    line.Update("writing", 1, 2);
  }
  EXPECT_EQ(late.str(), "");

  std::ostringstream shown;
  ProgressLine line(shown, true, std::chrono::milliseconds(0));
  // 1 of 4 is 25%. Each update starts with a carriage return and has no line feed, so the texts
  // follow one another in the stream but overlay each other on a terminal.
  line.Update("writing out.1c", 1, 4);
  EXPECT_EQ(shown.str(), "\rwriting out.1c: 25%");
  line.Update("writing out.1c", 4, 4);
  EXPECT_EQ(shown.str(), "\rwriting out.1c: 25%\rwriting out.1c: 100%");
  line.Clear();
  // "writing out.1c: 100%" is 20 characters long: as many spaces cover it, and a carriage return
  // on either side makes 22.
  EXPECT_EQ(shown.str().substr(shown.str().size() - 22), "\r" + std::string(20, ' ') + "\r");
  line.Clear();
  EXPECT_EQ(shown.str().back(), '\r');
}

}  // namespace
}  // namespace pemo::batch
