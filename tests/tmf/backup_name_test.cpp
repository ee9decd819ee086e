/*
 * Checks how a backup gets its name. BackupFileCandidate makes a name from a dialogue file's name
 * and a number, by text alone. ChooseBackupFileName looks for the first such name from 1 to 99
 * that is free in the backup directory and returns it in a BackupChoice. It may create the
 * directory but makes no backup file, so its answer reserves nothing and the name can still be
 * taken before the first write.
 */
#include "tmf/backup_name.h"

#include <gtest/gtest.h>

#include "table_builder.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

TEST(BackupFileCandidate, DropsTheLastFourCharactersWhateverTheyAre) {
  // The cut is by count, not by looking for a dot: "NOEXTENSION" has 11 characters and keeps 7,
  // "NOEXTEN". A name shorter than four, such as "A.D", leaves nothing before the underscore.
  const struct {
    std::string_view dog_file_name;
    int number;
    std::string_view expected;
  } cases[] = {
      {"EXAMPLE1.DOG", 1, "EXAMPLE1_1.tmf"},
      {"EXAMPLE1.DOG", 99, "EXAMPLE1_99.tmf"},
      {"EXAMPLE1.DAT", 2, "EXAMPLE1_2.tmf"},
      {"faye1.dog", 10, "faye1_10.tmf"},
      {"NOEXTENSION", 1, "NOEXTEN_1.tmf"},
      {"A.DOG", 3, "A_3.tmf"},
      {".DOG", 1, "_1.tmf"},
      {"A.D", 1, "_1.tmf"},
      {"", 1, "_1.tmf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BackupFileCandidate(c.dog_file_name, c.number), c.expected) << c.dog_file_name;
  }
}

TEST(ChooseBackupFileName, CreatesTheBackupDirectoryWhenThereIsNone) {
  TempDir program;
  const BackupChoice choice = ChooseBackupFileName(program.path(), "EXAMPLE1.DOG");
  EXPECT_FALSE(choice.too_many);
  EXPECT_EQ(choice.file_name, "EXAMPLE1_1.tmf");
  EXPECT_TRUE(choice.created_directory);
  EXPECT_EQ(choice.directory_error, "");
  EXPECT_TRUE(fs::is_directory(program.path() / "Backup"));
  EXPECT_EQ(choice.directory, program.path() / "Backup");
  EXPECT_EQ(choice.path, program.path() / "Backup" / "EXAMPLE1_1.tmf");
  // The file itself is made by the first backup write, not here.
  EXPECT_FALSE(fs::exists(choice.path));
}

TEST(ChooseBackupFileName, TakesTheFirstFreeNumberIgnoringLetterCase) {
  // The lowest gap wins, not the number after the highest: with only 2 present the answer is 1.
  // Numbers are matched as written, without padding, so "EXAMPLE1_01.tmf" does not occupy 1.
  const struct {
    std::vector<std::string> present;
    std::string expected;
  } cases[] = {
      {{}, "EXAMPLE1_1.tmf"},
      {{"EXAMPLE1_1.tmf", "EXAMPLE1_2.tmf"}, "EXAMPLE1_3.tmf"},
      {{"EXAMPLE1_1.tmf", "EXAMPLE1_2.tmf", "example1_3.TMF"}, "EXAMPLE1_4.tmf"},
      {{"EXAMPLE1_2.tmf"}, "EXAMPLE1_1.tmf"},
      {{"Example1_1.Tmf", "EXAMPLE1_3.tmf"}, "EXAMPLE1_2.tmf"},
      // Other files in the directory do not count.
      {{"EXAMPLE10_1.tmf", "EXAMPLE1_1.txt", "EXAMPLE1_01.tmf", "FAYE1_1.tmf"}, "EXAMPLE1_1.tmf"},
  };
  for (const auto& c : cases) {
    TempDir program;
    fs::create_directory(program.path() / "Backup");
    for (const std::string& name : c.present) WriteBytes(program.path() / "Backup" / name, "x");
    const BackupChoice choice = ChooseBackupFileName(program.path(), "EXAMPLE1.DOG");
    EXPECT_EQ(choice.file_name, c.expected) << ::testing::PrintToString(c.present);
    EXPECT_FALSE(choice.created_directory);
  }
}

TEST(ChooseBackupFileName, AllNinetyNineTakenIsTooMany) {
  TempDir program;
  fs::create_directory(program.path() / "Backup");
  for (int i = 1; i <= 99; ++i) {
    WriteBytes(program.path() / "Backup" / BackupFileCandidate("EXAMPLE1.DOG", i), "");
  }
  BackupChoice choice = ChooseBackupFileName(program.path(), "EXAMPLE1.DOG");
  EXPECT_TRUE(choice.too_many);
  // With no free number there is no name to use, so callers must look at too_many first.
  EXPECT_EQ(choice.file_name, "");

  // Number 100 is never used, and one free number is enough.
  WriteBytes(program.path() / "Backup" / "EXAMPLE1_100.tmf", "");
  EXPECT_TRUE(ChooseBackupFileName(program.path(), "EXAMPLE1.DOG").too_many);
  fs::remove(program.path() / "Backup" / "EXAMPLE1_57.tmf");
  choice = ChooseBackupFileName(program.path(), "EXAMPLE1.DOG");
  EXPECT_FALSE(choice.too_many);
  EXPECT_EQ(choice.file_name, "EXAMPLE1_57.tmf");
}

TEST(ChooseBackupFileName, UsesABackupDirectoryOfAnotherLetterCase) {
  TempDir program;
  fs::create_directory(program.path() / "backup");
  WriteBytes(program.path() / "backup" / "EXAMPLE1_1.tmf", "x");
  const BackupChoice choice = ChooseBackupFileName(program.path(), "EXAMPLE1.DOG");
  EXPECT_EQ(choice.file_name, "EXAMPLE1_2.tmf");
  EXPECT_FALSE(choice.created_directory);
  EXPECT_EQ(choice.directory, program.path() / "backup");
  // This relies on a filesystem that tells letter case apart, where "backup" and "Backup" are two
  // names.
  EXPECT_FALSE(fs::exists(program.path() / "Backup"));
}

TEST(ChooseBackupFileName, FileNamedBackupCountsAsPresent) {
  TempDir program;
  WriteBytes(program.path() / "BACKUP", "not a directory");
  // An entry with the directory's name prevents its creation even when it is a file. The choice
  // still succeeds with number 1; the obstacle surfaces when a backup is written.
  const BackupChoice choice = ChooseBackupFileName(program.path(), "EXAMPLE1.DOG");
  EXPECT_FALSE(choice.too_many);
  EXPECT_EQ(choice.file_name, "EXAMPLE1_1.tmf");
  EXPECT_FALSE(choice.created_directory);
  EXPECT_TRUE(fs::is_regular_file(program.path() / "BACKUP"));
  EXPECT_FALSE(fs::exists(program.path() / "Backup"));
}

TEST(ChooseBackupFileName, DirectoryOfACandidateNameIsTaken) {
  TempDir program;
  // The name alone decides, whatever kind of entry bears it.
  fs::create_directories(program.path() / "Backup" / "EXAMPLE1_1.tmf");
  EXPECT_EQ(ChooseBackupFileName(program.path(), "EXAMPLE1.DOG").file_name, "EXAMPLE1_2.tmf");
}

TEST(ChooseBackupFileName, DirectoryThatCannotBeCreatedIsReported) {
  TempDir parent;
  // The parent "gone" does not exist and is not created along the way, so making "Backup" inside
  // it fails. The failure comes back in directory_error while file_name is still filled in, so a
  // name does not prove that there is a directory.
  const BackupChoice choice = ChooseBackupFileName(parent.path() / "gone", "EXAMPLE1.DOG");
  EXPECT_FALSE(choice.too_many);
  EXPECT_EQ(choice.file_name, "EXAMPLE1_1.tmf");
  EXPECT_FALSE(choice.created_directory);
  EXPECT_NE(choice.directory_error, "");
}

}  // namespace
}  // namespace pemo
