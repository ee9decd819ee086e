/*
 * Checks how the text of a project file is written and read, and how a project is opened from it.
 * The ProjectFile tests pass strings straight to ReadProjectFile and touch no disk. The
 * OpenProjectTest ones put a file in a temporary folder and go through OpenProject, which adds the
 * handling of paths and the errors of the file system to the same reading.
 */
#include "project/project_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "project/project.h"
#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(ProjectFile, WhatIsWrittenReadsBack) {
  for (const GameLanguage language : kAllGameLanguages) {
    // Each path must come back byte for byte, though it holds what a name=value line could lose:
    // backslashes, a semicolon, an equals sign, quotes, outer spaces or a letter of two UTF-8
    // bytes.
    for (const std::string archive :
         {"/home/me/FOTAQ/queen.1c", "../game/queen.1c", "C:\\Games\\a;b, c=d \"e\".1c", " spaced ",
          "/home/jos\xC3\xA9/queen.1c"}) {
      const ProjectSettings settings{archive, language};
      const ProjectFileResult read = ReadProjectFile(FormatProjectFile(settings));
      ASSERT_TRUE(read.ok()) << archive << ": " << read.error;
      EXPECT_EQ(*read.settings, settings);
    }
  }
}

TEST(ProjectFile, TakesWhatAPersonWrites) {
  // The text starts with a UTF-8 byte order mark and ends its lines with CRLF. The spelling line
  // and the [Later] section must not make the reading fail.
  const ProjectFileResult read = ReadProjectFile(
      "\xEF\xBB\xBF# my project\r\nArchive = /games/My Queen/queen.1c\r\nLANGUAGE= FR \r\n"
      "spelling=fr_FR\r\n[Later]\r\nanything=else\r\n");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.settings->archive, "/games/My Queen/queen.1c");
  EXPECT_EQ(read.settings->language, GameLanguage::kFrench);
}

TEST(ProjectFile, EveryMissingOrDamagedValueIsNamed) {
  struct Case {
    std::string text;
    std::string reason;
    int line;
  };
  const Case cases[] = {
      {"", "names no game archive; add a line archive=PATH", 0},
      {"language=fr\n", "names no game archive", 0},
      {"archive=\nlanguage=fr\n", "names no game archive", 0},
      {"archive=/q.1c\n",
       "names no language; add a line language=L, L one of en, fr, de, it, "
       "es, el, ru, he",
       0},
      {"archive=/q.1c\nlanguage=pt\n", "the language \"pt\" is none of en, fr, de", 0},
      {"archive=/q.1c\nlanguage=fr\nno equals sign\n",
       "\"no equals sign\" is no setting; a line is name=value", 3},
      {"[General\narchive=/q.1c\nlanguage=fr\n", "\"[General\" is no setting", 1},
      {"archive=\"/q.1c\nlanguage=fr\n", "is no setting", 1},
      {"archive=/q\\0.1c\nlanguage=fr\n", "the archive's path holds a zero byte", 0},
      {"archive=/q.1c\nlanguage=fr\n\n" + std::string(1, '\0'), "holds a zero byte", 4},
      {"archive=/q.1c\nlanguage=fr\n;" + std::string(kMaxProjectFileSize, 'x'),
       "larger than any project file (64 KB at most)", 0},
  };
  for (const Case& c : cases) {
    // Keeps the trace short, since the last case is more than 64 KB long.
    SCOPED_TRACE(c.text.substr(0, 60));
    const ProjectFileResult read = ReadProjectFile(c.text);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error.what, FileFailure::kBadContent);
    EXPECT_THAT(read.error.reason, HasSubstr(c.reason));
    EXPECT_EQ(read.error.line, c.line);
  }
}

class OpenProjectTest : public ::testing::Test {
 protected:
  std::string Folder() const { return dir_.File("fr"); }
  void WriteProjectFile(const std::string& text) {
    // The project file lies inside this folder, which must exist first. A folder already there is
    // no error, so a test can write the file twice.
    fs::create_directories(Folder());
    test_support::WriteBytes(ProjectFilePath(Folder()), text);
  }
  test_support::TempDir dir_;
};

TEST_F(OpenProjectTest, FindsTheArchiveFromTheFolderOrTheFile) {
  WriteProjectFile("archive=../game/queen.1c\nlanguage=el\n");
  for (const std::string& path : {Folder(), ProjectFilePath(Folder())}) {
    SCOPED_TRACE(path);
    const ProjectResult opened = OpenProject(path);
    ASSERT_TRUE(opened.ok()) << opened.error;
    EXPECT_EQ(opened.project->folder, Folder());
    EXPECT_EQ(opened.project->file, ProjectFilePath(Folder()));
    // A relative archive path starts from the project's folder, not the working directory, and its
    // ".." is kept as written.
    EXPECT_EQ(opened.project->archive, (fs::path(Folder()) / "../game/queen.1c").string());
    EXPECT_EQ(opened.project->language, GameLanguage::kGreek);
  }
  WriteProjectFile("archive=/games/queen.1c\nlanguage=el\n");
  EXPECT_EQ(OpenProject(Folder()).project->archive, "/games/queen.1c");
  EXPECT_TRUE(StandsForProject(Folder()));
  EXPECT_TRUE(StandsForProject(ProjectFilePath(Folder())));
  // The test makes no such file: the name alone is enough.
  EXPECT_TRUE(StandsForProject("elsewhere/pemo-project.ini"));
  EXPECT_FALSE(StandsForProject(dir_.File("queen.1c")));
}

TEST_F(OpenProjectTest, SaysWhyThereIsNoProject) {
  fs::create_directories(Folder());
  ProjectResult opened = OpenProject(Folder());
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error.what, FileFailure::kCannotRead);
  EXPECT_EQ(opened.error.reason, "is no translation project: it holds no pemo-project.ini");

  opened = OpenProject(dir_.File("missing"));
  EXPECT_EQ(opened.error.reason, "no such file or folder");

  WriteProjectFile("archive=/q.1c\nlanguage=xx\n");
  opened = OpenProject(Folder());
  EXPECT_EQ(opened.error.what, FileFailure::kBadContent);
  // The folder was passed in, but the error names the file whose text is at fault.
  EXPECT_EQ(opened.error.path, ProjectFilePath(Folder()));

  fs::remove(ProjectFilePath(Folder()));
  // A folder under the project file's name is there, so the reason differs from that of a missing
  // file.
  fs::create_directory(ProjectFilePath(Folder()));
  EXPECT_EQ(OpenProject(Folder()).error.reason, "is not a regular file");
}

}  // namespace
}  // namespace pemo
