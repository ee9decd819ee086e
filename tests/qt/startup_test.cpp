// How the editor starts: its command line, where it keeps the translator's files when it runs
// from the build tree or installed, and the self-test's report of the shown window.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <vector>

#include "qt_test_support.h"
#include "tools/archive_builder/archive_builder.h"
#include "ui/qt/command_line.h"
#include "ui/qt/program_location.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/self_test.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

// Builds the whole line as the parser expects it, program name first: {"--help"} becomes "pemo",
// "--help", and an empty list still yields "pemo".
QStringList Arguments(std::initializer_list<const char*> words) {
  QStringList list{QStringLiteral("pemo")};
  for (const char* word : words) list.append(QString::fromUtf8(word));
  return list;
}

// Works out the expected path from the current directory at run time, so the tables below hold
// wherever the tests are started.
std::string Absolute(const char* relative) {
  return PathFromQString(QDir::current().absoluteFilePath(QString::fromUtf8(relative)));
}

// Runs each row through the parser and compares action, file and self-test flag; for the message
// only a fragment is sought, so its wording can change around that fragment.
TEST(EditorCommandLine, FileOptionsAndMistakes) {
  struct Case {
    // An initializer_list only refers to its words. They live as long as the table because the
    // braces stand directly in its initializer; assigning such a list to a Case later would leave
    // it dangling.
    std::initializer_list<const char*> words;
    CommandLineAction action;
    std::optional<std::string> file;
    bool self_test;
    const char* message_part;
  };
  // "--" ends the options, so "--odd name.DOG" after it counts as a file despite its dashes.
  // Options may stand before or after the file, and with one dash or two, as the two self-test
  // rows show.
  const Case cases[] = {
      {{}, CommandLineAction::kRun, std::nullopt, false, ""},
      {{"/data/FAYE1.DOG"}, CommandLineAction::kRun, "/data/FAYE1.DOG", false, ""},
      // A relative name is taken from the current directory, where the user typed it.
      {{"work/faye1.dog"}, CommandLineAction::kRun, Absolute("work/faye1.dog"), false, ""},
      {{"--", "--odd name.DOG"}, CommandLineAction::kRun, Absolute("--odd name.DOG"), false, ""},
      {{"--self-test", "/data/X.DOG"}, CommandLineAction::kRun, "/data/X.DOG", true, ""},
      {{"/data/X.DOG", "-self-test"}, CommandLineAction::kRun, "/data/X.DOG", true, ""},
      {{"--help"}, CommandLineAction::kHelp, std::nullopt, false, ""},
      {{"-h", "/data/X.DOG"}, CommandLineAction::kHelp, std::nullopt, false, ""},
      {{"--version"}, CommandLineAction::kVersion, std::nullopt, false, ""},
      {{"-v"}, CommandLineAction::kVersion, std::nullopt, false, ""},
      // Help wins over anything wrong beside it.
      {{"--bogus", "--help"}, CommandLineAction::kHelp, std::nullopt, false, ""},
      {{"--bogus"}, CommandLineAction::kError, std::nullopt, false, "bogus"},
      {{"A.DOG", "B.DOG"}, CommandLineAction::kError, std::nullopt, false, "one file"},
      {{""}, CommandLineAction::kError, std::nullopt, false, "empty"},
      {{"--self-test"}, CommandLineAction::kError, std::nullopt, false, "needs a FILE"},
  };
  for (const Case& c : cases) {
    const QStringList arguments = Arguments(c.words);
    // All rows share the same expectations, so the joined words in the trace are what tells which
    // row failed.
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    const EditorCommandLine line = ParseEditorCommandLine(arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.self_test, c.self_test);
    EXPECT_TRUE(line.message.contains(QString::fromUtf8(c.message_part)))
        << line.message.toStdString();
  }
}

TEST(EditorCommandLine, QtsOwnOptionsArePassedOver) {
  // The line is read before QApplication takes Qt's options away.
  struct Case {
    std::initializer_list<const char*> words;
    CommandLineAction action;
    std::optional<std::string> file;
  };
  // An option that takes a value must swallow the next word: in "-platform offscreen /data/X.DOG"
  // the file is the third word, and treating "offscreen" as a file would give two files and an
  // error. "--platform=offscreen" carries its value itself, "-reverse" has none, and "-platform"
  // at the end of the line is an error because its value is missing.
  const Case cases[] = {
      {{"-platform", "offscreen", "/data/X.DOG"}, CommandLineAction::kRun, "/data/X.DOG"},
      {{"--platform=offscreen", "-reverse", "/data/X.DOG"}, CommandLineAction::kRun, "/data/X.DOG"},
      {{"-style", "fusion", "-stylesheet", "a.qss"}, CommandLineAction::kRun, std::nullopt},
      {{"-stylesheet", "a.qss", "--help"}, CommandLineAction::kHelp, std::nullopt},
      {{"-platform"}, CommandLineAction::kError, std::nullopt},
  };
  for (const Case& c : cases) {
    const QStringList arguments = Arguments(c.words);
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    const EditorCommandLine line = ParseEditorCommandLine(arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
  }
  // They stay out of the help.
  EXPECT_FALSE(EditorHelpText(QStringLiteral("pemo")).contains(QStringLiteral("platform")));
}

TEST(EditorCommandLine, HelpNamesTheProgramEveryOptionAndTheFile) {
  const QString help = EditorHelpText(QStringLiteral("pemo"));
  // Pins the complete first line, newline included, with the name passed in as the argument.
  EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: pemo [options] [FILE]\n")))
      << help.toStdString();
  for (const char* word : {"--help", "--version", "--self-test", "FILE"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(word))) << word;
  }
  EXPECT_TRUE(EditorVersionText().startsWith(QStringLiteral("pemo ")));
}

// Calls the function three times with its places passed in: the program's folder, the root for
// user data and the installed shared files. All lie in a temporary folder, so the real home folder
// is not touched.
TEST(ProgramLocation, BuildTreeStaysBesideTheProgramInstalledGoesToTheDataFolder) {
  TempDir dir;
  // Stands for the installed files, from which a new data folder gets its example.
  const fs::path share = dir.Path() / "usr" / "share" / "pemo";
  fs::create_directories(share / "DOG");
  WriteFile(share / "DOG" / "EXAMPLE1.DOG", ExampleDogBytes());
  WriteFile(share / "links.ini", "[Links]\n");
  const fs::path bin = dir.Path() / "usr" / "bin";
  fs::create_directories(bin);
  // Deliberately not created: the call has to make the missing parent folders too.
  const fs::path data = dir.Path() / "home" / ".local" / "share";

  // Installed: the data folder, made ready; nothing is written beside the program.
  ProgramLocation installed = LocateProgramDirectory(bin.string(), data.string(), share.string());
  EXPECT_EQ(installed.layout, ProgramLayout::kUserDataFolder);
  EXPECT_EQ(installed.directory, (data / "Pemo").string());
  EXPECT_TRUE(installed.problems.empty());
  EXPECT_EQ(ReadFile(data / "Pemo" / "DOG" / "EXAMPLE1.DOG"), ExampleDogBytes());
  // The folder was made empty above, so anything found here would have been written by the call.
  EXPECT_TRUE(fs::is_empty(bin));

  // The build tree: the DOG folder beside the program keeps everything there, data untouched.
  const fs::path build_bin = dir.Path() / "build" / "bin";
  // An empty DOG folder is enough; its presence is what sets this folder apart from the installed
  // one above.
  fs::create_directories(build_bin / "DOG");
  // A fresh path is needed, since the first call already created the other data root and its
  // existence would prove nothing.
  const fs::path other_data = dir.Path() / "other";
  ProgramLocation build =
      LocateProgramDirectory(build_bin.string(), other_data.string(), share.string());
  EXPECT_EQ(build.layout, ProgramLayout::kBesideExecutable);
  EXPECT_EQ(build.directory, build_bin.string());
  EXPECT_FALSE(fs::exists(other_data));

  // A data folder that cannot be made is reported, naming it.
  WriteFile(dir.Path() / "blocked", "x");
  // A regular file stands where the data root should be, so no folder can be made below it,
  // whatever rights the test runs with.
  ProgramLocation blocked =
      LocateProgramDirectory(bin.string(), (dir.Path() / "blocked").string(), share.string());
  ASSERT_FALSE(blocked.problems.empty());
  const std::string message = ProgramDirectoryProblemMessage(blocked);
  // The message must name the folder that was to be made, "blocked/Pemo", and not just the root
  // passed in.
  EXPECT_NE(message.find((dir.Path() / "blocked" / "Pemo").string()), std::string::npos);
}

TEST(ProgramLocation, TheTestProgramRunsFromTheBuildTree) {
  // The application object has to exist first, because applicationDirPath() depends on it.
  TestApplication();
  const ProgramLocation here = LocateProgramDirectory();
  EXPECT_EQ(here.layout, ProgramLayout::kBesideExecutable);
  EXPECT_EQ(here.directory, PathFromQString(QCoreApplication::applicationDirPath()));
}

TEST(SelfTest, ReportsWhatTheWidgetsShowOfTheFirstMessage) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  const SelfTestReport report = ReportShownWindow(editor.main_window);
  EXPECT_TRUE(report.ok);
  EXPECT_TRUE(report.text.contains(QStringLiteral("File: EXAMPLE1.DOG\n")))
      << report.text.toStdString();
  EXPECT_TRUE(
      report.text.contains(QStringLiteral("Original message:\nHello there.\nWho are you?\n")))
      << report.text.toStdString();
}

TEST(SelfTest, AWindowWithoutAMessageFails) {
  Editor editor;
  // Start returns true even for this content, so the failure has to come from the report.
  ASSERT_TRUE(editor.Start("NOTES.DOG", "not a dialogue file"));
  const SelfTestReport report = ReportShownWindow(editor.main_window);
  EXPECT_FALSE(report.ok);
  // The heading stays in the report with an empty line under it when there is no message.
  EXPECT_TRUE(report.text.contains(QStringLiteral("Original message:\n\n")));
}

// Every start-up the self-test can be given comes to its report: nobody answers the dialogs.
TEST(SelfTest, AnswersEveryQuestionOfStartUp) {
  {
    // A game archive: its first dialogue file is taken.
    Editor editor;
    std::vector<QString> notes;
    // Set up before Load, which is what raises the dialogs. The callback holds a reference to
    // notes, so the vector must outlive the last answer.
    AnswerForSelfTest(editor.platform, [&](const QString& line) { notes.push_back(line); });
    const auto archive = editor.dir.Path() / "DOG" / "EXAMPLE.1c";
    WriteFile(archive, BuildArchive(SampleArchiveSpec()).bytes);
    ASSERT_TRUE(editor.form.Load(archive.string()));
    QApplication::processEvents();
    // The form carries the name of the entry taken, not that of the archive.
    EXPECT_EQ(editor.form.DogFileName, "EXAMPLE1.DOG");
    EXPECT_TRUE(ReportShownWindow(editor.main_window).ok);
    // One note per dialog answered; the check is an ASSERT so that indexing below stays within the
    // vector.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], QStringLiteral("Dialogue files in EXAMPLE.1c: EXAMPLE1.DOG"));
  }
  {
    // A file that is not there: the message is told and the open dialog that follows cancelled.
    Editor editor;
    std::vector<QString> notes;
    AnswerForSelfTest(editor.platform, [&](const QString& line) { notes.push_back(line); });
    // Load returns false here because the cancelled dialog leaves it with no file to open.
    EXPECT_FALSE(editor.form.Load((editor.dir.Path() / "GONE.DOG").string()));
    // The order matters: first the message naming the missing file, then the open dialog, noted as
    // its title and "cancelled".
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("GONE.DOG"))) << notes[0].toStdString();
    EXPECT_EQ(notes[1],
              QStringLiteral("Open Flight of the Amazon Queen Dialogue files (.DOG): cancelled"));
  }
}

}  // namespace
}  // namespace pemo
