/*
 * Runs the batch tool's commands on a small sample archive and checks exit codes, printed text and
 * the files left on disk. Most tests first make a project, a folder of translation files plus
 * pemo-project.ini, and then give that folder to status, build or po. Where a command also takes
 * the archive, folder and language separately, that form serves as the reference: both must print
 * the same text or write the same bytes. Output is read from out_ and err_, so each check on it
 * has to come before the next Run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "archive/archive_table.h"
#include "batch_command_test.h"
#include "batch_commands.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// GoogleTest builds a new fixture for each test, so every test starts with its own sample archive
// and no project. The archive is written in the constructor, after the base class is ready, so
// archive_ can be used from a test's first line.
class ProjectCommands : public BatchCommandTest {
 protected:
  ProjectCommands() { archive_ = Write("game.1c", BuildArchive(SampleArchiveSpec()).bytes); }

  // The folder is named "fr" whatever the language, so a Greek project also lives in Path("fr"). A
  // failed ASSERT here returns from this helper only; the calling test goes on.
  void NewProject(const std::string& language = "fr") {
    ASSERT_EQ(Run({"project", "new", archive_, Path("fr"), "--language", language}), kExitOk)
        << err_;
  }
  // What a command printed, both streams.
  std::string RunAndPrinted(const std::vector<std::string>& args, int& code) {
    // The exit code goes out through the parameter because the return value is the text. The
    // separator keeps the streams apart, so a line that moved from one to the other makes the
    // comparison fail.
    code = Run(args);
    return out_ + "\n--\n" + err_;
  }

  std::string archive_;
};

// The whole road: a new project, a dialogue message and a cutscene sentence translated, the
// status and the build of the project folder, which are those of the folder form with the
// project's language, and an archive that holds exactly those changes.
TEST_F(ProjectCommands, ANewProjectIsStatusedAndBuiltAsItsFolderWithItsLanguage) {
  NewProject();
  EXPECT_THAT(out_, HasSubstr("wrote " + Path("fr/FAYE1.tmf") + ": 8 messages\n"));
  EXPECT_THAT(out_, HasSubstr("wrote " + Path("fr/C1A.tmf") + ": 2 strings\n"));
  EXPECT_THAT(out_, HasSubstr("wrote " + Path("fr/pemo-project.ini") +
                              ": a project of 6 translation files (24 messages, 628 strings) "
                              "translating " +
                              archive_ + " into French\n"));
  EXPECT_EQ(err_, "");
  SetLine("fr/FAYE1.tmf", 3, "*03Merci pour rien.");
  // The hex escape takes as many hex digits as follow it; the '!' is none, so the byte is A0 and
  // the mark stays a character of its own.
  SetLine("fr/C1A.tmf", 1, "*31Attention au temple\xA0!");

  int code = 0;
  // This first run is the reference for the two runs below, which name the same project by its
  // parts and by its ini file.
  const std::string status = RunAndPrinted({"status", Path("fr")}, code);
  EXPECT_EQ(code, kExitOk);
  // FAYE1 has 8 messages and SetLine changed one, hence 8, 1 and 7 in the row.
  EXPECT_THAT(out_, HasSubstr("\nFAYE1.tmf\tFAYE1.DOG\t8\t1\t7\t0\t0\t0\n"));
  // The project file sits among the translation files, and status must not remark on it.
  EXPECT_THAT(err_, Not(HasSubstr("pemo-project.ini")));
  EXPECT_EQ(RunAndPrinted({"status", archive_, Path("fr"), "--language", "fr"}, code), status);
  EXPECT_EQ(RunAndPrinted({"status", Path("fr/pemo-project.ini")}, code), status);

  ASSERT_EQ(Run({"build", Path("fr"), Path("project.1c")}), kExitOk) << err_;
  EXPECT_EQ(err_, "");  // the language is the project's: no note of a kept letter
  ASSERT_EQ(Run({"build", archive_, Path("fr"), Path("folder.1c"), "--language", "fr"}), kExitOk);
  EXPECT_EQ(Read(Path("project.1c")), Read(Path("folder.1c")));

  const std::map<std::string, std::string> before = Entries(archive_);
  const std::map<std::string, std::string> after = Entries(Path("project.1c"));
  // Equal sizes, together with at() finding each old name below, prove that both archives hold the
  // same set of names; at() throws on a missing one.
  ASSERT_EQ(before.size(), after.size());
  std::vector<std::string> changed;
  // A std::map is walked in name order, so the changed names come out sorted, as ElementsAre
  // needs.
  for (const auto& [name, bytes] : before) {
    if (after.at(name) != bytes) changed.push_back(name);
  }
  // QUEEN.JAS carries the French letter, as the header does.
  EXPECT_THAT(changed, ::testing::ElementsAre("C1A.CUT", "FAYE1.DOG", "QUEEN.JAS"));
  EXPECT_THAT(after.at("FAYE1.DOG"), HasSubstr("*03Merci pour rien."));
  EXPECT_THAT(after.at("FAYE1.DOG"), Not(HasSubstr("Thanks for nothing.")));
  EXPECT_THAT(after.at("C1A.CUT"), HasSubstr("*31Attention au temple\xA0!"));
}

TEST_F(ProjectCommands, PoFilesOfAProjectAreThoseOfItsFolderAndComeBackIntoIt) {
  NewProject("el");
  ASSERT_EQ(Run({"po", "export", Path("fr"), Path("po")}), kExitOk) << err_;
  ASSERT_EQ(
      Run({"po", "export", archive_, Path("po-folder"), "--tmf", Path("fr"), "--language", "el"}),
      kExitOk)
      << err_;
  for (const auto& file : fs::directory_iterator(Path("po"))) {
    SCOPED_TRACE(file.path().string());
    EXPECT_EQ(Read(file.path().string()),
              Read(Path("po-folder/" + file.path().filename().string())));
  }
  // A translation comes back into the project's folder.
  std::string po = Read(Path("po/SMUG1.po"));
  const std::string entry = "msgid \"*02No.\"\nmsgstr \"\"";
  // Must stop the test here: replace() throws when given npos as its position.
  ASSERT_NE(po.find(entry), std::string::npos);
  // Each of the three Greek letters takes two bytes in UTF-8 but comes back as one byte in the
  // translation file: BC, F7 and E9.
  po.replace(po.find(entry), entry.size(), "msgid \"*02No.\"\nmsgstr \"*02Όχι.\"");
  Write("po/SMUG1.po", po);
  // With this file gone the import returns kExitFailed, yet it still has to write the SMUG1
  // translation. A failed exit here does not mean that nothing was imported.
  fs::remove(Path("po/FAYE1.po"));
  const std::string faye = Read(Path("fr/FAYE1.tmf"));
  ASSERT_EQ(Run({"po", "import", Path("fr"), Path("po")}), kExitFailed) << err_;
  // In the Greek font's bytes.
  EXPECT_THAT(Read(Path("fr/SMUG1.tmf")), HasSubstr("\r\n002 *02\xBC\xF7\xE9.\r\n"));
  EXPECT_EQ(Read(Path("fr/FAYE1.tmf")), faye);  // no PO file, left as it was
}

TEST_F(ProjectCommands, NewRefusesAFolderHoldingWorkAndWritesNothing) {
  fs::create_directories(Path("fr"));
  // The name is in lower case on purpose: it must still count as the translation file of
  // FAYE1.DOG.
  Write("fr/faye1.tmf", "yesterday's work");
  EXPECT_EQ(Run({"project", "new", archive_, Path("fr"), "--language", "fr"}), kExitFailed);
  EXPECT_EQ(err_, "pemo-batch: nothing written: " + Path("fr") +
                      " holds 1 file of a project already, such as " + Path("fr/faye1.tmf") +
                      " (for FAYE1.DOG); make the project in a new or empty folder\n");
  EXPECT_EQ(out_, "");
  EXPECT_FALSE(fs::exists(Path("fr/pemo-project.ini")));
  // Neither the project file nor another entry's translation file may appear, so the refusal has
  // to come before the first write.
  EXPECT_FALSE(fs::exists(Path("fr/QUEEN2.tmf")));
  EXPECT_EQ(Read(Path("fr/faye1.tmf")), "yesterday's work");
}

TEST_F(ProjectCommands, NewNamesWhatIsWrongWithItsArguments) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string error;
  };
  // The Write calls run while this array is built, so their files exist before the first command.
  // An archive that isn't there gives kExitUsage, while one that is there but can't be read as an
  // archive gives kExitFailed.
  const Case cases[] = {
      {{"project", "new", archive_, Path("fr")}, kExitUsage, "missing --language L"},
      {{"project", "new", archive_, Path("fr"), "--language", "pt"},
       kExitUsage,
       "unknown language 'pt'"},
      {{"project", "new", archive_, "--language", "fr"}, kExitUsage, "missing DIR"},
      {{"project", "open", Path("fr")}, kExitUsage, "unknown project command 'open'"},
      {{"project"}, kExitUsage, "usage: pemo-batch project new ARCHIVE DIR --language L"},
      {{"project", "new", Path("none.1c"), Path("fr"), "--language", "fr"},
       kExitUsage,
       "none.1c: "},
      {{"project", "new", Write("x.1c", "not an archive"), Path("fr"), "--language", "fr"},
       kExitFailed,
       "x.1c: "},
      {{"project", "new", archive_, Write("file", "x"), "--language", "fr"},
       kExitUsage,
       "cannot make the project: is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Run(c.args), c.code);
    EXPECT_THAT(err_, HasSubstr(c.error));
    // Checked after every case, which also means no case starts with a project left by an earlier
    // one.
    EXPECT_FALSE(fs::exists(Path("fr/pemo-project.ini")));
  }
}

TEST_F(ProjectCommands, TheProjectFormsRefuseWhatIsNoProjectOrWouldHarmIt) {
  NewProject();
  fs::create_directories(Path("plain"));
  fs::create_directories(Path("bad"));
  Write("bad/pemo-project.ini", "archive=" + archive_ + "\nlanguage=klingon\n");
  // Read before the cases run, since one of them names the archive as the build's output.
  const std::string original = Read(archive_);
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string error;
  };
  const Case cases[] = {
      {{"status", Path("plain")},
       kExitUsage,
       Path("plain") + ": is no translation project: it holds no pemo-project.ini"},
      {{"status", Path("bad")},
       kExitFailed,
       Path("bad/pemo-project.ini") + ": the language \"klingon\" is none of"},
      {{"build", Path("fr"), archive_},
       kExitUsage,
       archive_ + ": is the project's game archive, which a build never writes over; nothing "
                  "written"},
      {{"status", Path("fr"), "--language", "de"},
       kExitUsage,
       "--language is not taken with a project: its pemo-project.ini sets the language"},
      {{"build", Path("fr"), Path("out.1c"), "--language", "de"},
       kExitUsage,
       "--language is not taken with a project"},
      {{"po", "export", Path("fr"), Path("po"), "--tmf", Path("fr")},
       kExitUsage,
       "--tmf is not taken with a project: its translation files are those of its folder"},
      // The forms of ARCHIVE TMFDIR still say what they miss.
      {{"status", archive_}, kExitUsage, "missing TMFDIR"},
      {{"build", archive_, Path("fr")}, kExitUsage, "missing OUT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Run(c.args), c.code);
    EXPECT_THAT(err_, HasSubstr(c.error));
  }
  EXPECT_EQ(Read(archive_), original);
  EXPECT_FALSE(fs::exists(Path("out.1c")));
  EXPECT_FALSE(fs::exists(Path("po")));

  // The archive the project file names is missing: said as the folder form says it.
  fs::rename(archive_, Path("moved.1c"));
  // Comes last because the archive is no longer at archive_ after the rename.
  EXPECT_EQ(Run({"status", Path("fr")}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr(archive_));
}

TEST_F(ProjectCommands, TheHelpOfACommandShowsItsProjectFormToo) {
  // The loop variable is a std::string, made from each literal, so that it can be joined with +
  // below.
  for (const std::string command : {"build", "status"}) {
    SCOPED_TRACE(command);
    ASSERT_EQ(Run({command, "--help"}), kExitOk);
    EXPECT_THAT(out_, HasSubstr("usage: pemo-batch " + command + " ARCHIVE"));
    EXPECT_THAT(out_, HasSubstr("usage: pemo-batch " + command + " DIR"));
  }
}

// A project whose archive path is relative finds the archive from its own folder, wherever the
// command runs.
TEST_F(ProjectCommands, ARelativeArchivePathIsTakenFromTheProjectFolder) {
  NewProject();
  // Replaces the project file that NewProject wrote. From the folder fr, ../game.1c leads to the
  // archive the fixture wrote beside it; taken from the working directory, it would not in
  // general.
  Write("fr/pemo-project.ini", "archive=../game.1c\nlanguage=fr\n");
  ASSERT_EQ(Run({"build", Path("fr"), Path("out.1c")}), kExitOk) << err_;
  EXPECT_TRUE(fs::exists(Path("out.1c")));
}

}  // namespace
}  // namespace pemo::batch
