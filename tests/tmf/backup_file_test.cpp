/*
 * Checks that a BackupFile keeps a run's backups in one file and leaves other entries alone.
 * ChooseBackupFileName picks a name first, and no backup file exists until Write is called. The
 * first successful Write claims the name, moving to a later number if something has taken it
 * since; later calls overwrite the claimed file. Write returns nullopt on success and a FileError
 * otherwise.
 */
#include "tmf/backup_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "table_builder.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

std::vector<std::string> Entries(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no particular order, so the names are sorted before they are compared
  // with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Read(const fs::path& path) { return ReadFileBytes(path.string()).bytes; }

// Choosing has a side effect the tests rely on: it creates "Backup" when there is no such entry,
// so they can place files there before the first Write.
BackupFile Chosen(const fs::path& program) {
  return BackupFile(program, "TALK.DOG", ChooseBackupFileName(program, "TALK.DOG"));
}

TEST(BackupFile, WritesIntoTheBackupDirectoryTheSearchFound) {
  for (const char* directory : {"backup", "BACKUP", "Backup"}) {
    TempDir program;
    fs::create_directory(program.path() / directory);
    WriteBytes(program.path() / directory / "TALK_1.tmf", "an earlier run's");
    BackupFile backup = Chosen(program.path());
    EXPECT_EQ(backup.FileName(), "TALK_2.tmf") << directory;
    ASSERT_EQ(backup.Write("first"), std::nullopt) << directory;
    ASSERT_EQ(backup.Write("second"), std::nullopt) << directory;
    // A single entry shows that the directory found was used and no second "Backup" was made
    // beside it.
    EXPECT_EQ(Entries(program.path()), std::vector<std::string>{directory});
    EXPECT_EQ(Read(program.path() / directory / "TALK_2.tmf"), "second") << directory;
    EXPECT_EQ(Read(program.path() / directory / "TALK_1.tmf"), "an earlier run's") << directory;
  }
}

// Two runs that chose one name before either wrote: the second to write moves to the next free
// name, and neither overwrites the other.
TEST(BackupFile, ARunThatFindsItsNameTakenChoosesAgain) {
  TempDir program;
  BackupFile first = Chosen(program.path());
  BackupFile second = Chosen(program.path());
  ASSERT_EQ(first.FileName(), "TALK_1.tmf");
  ASSERT_EQ(second.FileName(), "TALK_1.tmf");
  ASSERT_EQ(first.Write("first run"), std::nullopt);
  ASSERT_EQ(second.Write("second run"), std::nullopt);
  EXPECT_EQ(second.FileName(), "TALK_2.tmf");
  // Path() must follow the move to the new number too, not keep the path chosen at first.
  EXPECT_EQ(second.Path(), program.path() / "Backup" / "TALK_2.tmf");
  // Each keeps writing to its own.
  ASSERT_EQ(first.Write("first run, later"), std::nullopt);
  ASSERT_EQ(second.Write("second run, later"), std::nullopt);
  EXPECT_EQ(Read(program.path() / "Backup" / "TALK_1.tmf"), "first run, later");
  EXPECT_EQ(Read(program.path() / "Backup" / "TALK_2.tmf"), "second run, later");
  EXPECT_EQ(Entries(program.path() / "Backup"),
            (std::vector<std::string>{"TALK_1.tmf", "TALK_2.tmf"}));
}

TEST(BackupFile, ANameTakenInOtherLetterCaseOrByAnyEntryIsPassedOver) {
  TempDir program;
  BackupFile backup = Chosen(program.path());
  ASSERT_EQ(backup.FileName(), "TALK_1.tmf");
  // These entries appear after the choice, so Write has to notice them itself. The empty file
  // takes number 1 and the directory takes number 2, which leaves 3.
  WriteBytes(program.path() / "Backup" / "TALK_1.tmf", "");
  fs::create_directory(program.path() / "Backup" / "talk_2.TMF");
  ASSERT_EQ(backup.Write("mine"), std::nullopt);
  EXPECT_EQ(backup.FileName(), "TALK_3.tmf");
  EXPECT_EQ(Read(program.path() / "Backup" / "TALK_1.tmf"), "");
  EXPECT_EQ(Read(program.path() / "Backup" / "TALK_3.tmf"), "mine");
}

TEST(BackupFile, EveryNumberTakenMeanwhileWritesNothing) {
  TempDir program;
  BackupFile backup = Chosen(program.path());
  for (int number = 1; number <= kMaxBackupFiles; ++number) {
    WriteBytes(program.path() / "Backup" / BackupFileCandidate("TALK.DOG", number), "x");
  }
  const std::optional<FileError> refused = backup.Write("mine");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->what, FileFailure::kCannotWrite);
  EXPECT_EQ(refused->reason, "every backup name up to 99 is taken");
  // The count is unchanged, so the refused write left neither a number 100 nor a partial file
  // behind.
  EXPECT_EQ(Entries(program.path() / "Backup").size(), static_cast<std::size_t>(kMaxBackupFiles));
}

TEST(BackupFile, AFailedFirstWriteIsTriedAgainByTheNext) {
  TempDir program;
  WriteBytes(program.path() / "BACKUP", "a file, not a directory");
  BackupFile backup = Chosen(program.path());
  EXPECT_NE(backup.Write("mine"), std::nullopt);
  fs::remove(program.path() / "BACKUP");
  fs::create_directory(program.path() / "BACKUP");
  // The same object is used again: the failure neither used up number 1 nor made it refuse later
  // writes.
  ASSERT_EQ(backup.Write("mine"), std::nullopt);
  EXPECT_EQ(Read(program.path() / "BACKUP" / "TALK_1.tmf"), "mine");
}

// Dialogue files with names as long as the filesystem takes get their backups too.
TEST(BackupFile, LongDialogueFileNamesGetBackups) {
  for (const std::size_t length : {200u, 227u, 240u, 249u}) {
    TempDir program;
    // The backup name drops ".DOG" and adds "_1.tmf", so it is two characters longer: 249 becomes
    // 251, close to the 255 that common filesystems allow.
    const std::string dog = std::string(length - 4, 'd') + ".DOG";
    BackupFile backup(program.path(), dog, ChooseBackupFileName(program.path(), dog));
    ASSERT_EQ(backup.Write("first"), std::nullopt) << length;
    ASSERT_EQ(backup.Write("second"), std::nullopt) << length;
    EXPECT_EQ(Read(backup.Path()), "second") << length;
    EXPECT_EQ(Entries(program.path() / "Backup"),
              std::vector<std::string>{std::string(length - 4, 'd') + "_1.tmf"})
        << length;
  }
}

TEST(BackupFile, NothingChosenWritesNothing) {
  // A default-constructed object holds no choice, so Write has no name to claim and must report an
  // error.
  BackupFile backup;
  EXPECT_NE(backup.Write("x"), std::nullopt);
}

}  // namespace
}  // namespace pemo
