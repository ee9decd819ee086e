// Chooses this run's backup file: the first free numbered name in the backup directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pemo {

inline constexpr int kMaxBackupFiles = 99;
inline constexpr std::string_view kBackupDirectoryName = "Backup";

// The backup file name for number: the dialogue file's name without its last four characters,
// "_", the number and ".tmf" (EXAMPLE1.DOG, 3 gives EXAMPLE1_3.tmf).
std::string BackupFileCandidate(std::string_view dog_file_name, int number);

struct BackupChoice {
  bool too_many = false;            // every number 1 to 99 is taken; the program ends
  std::string file_name;            // BackupFileName, empty when too_many
  std::filesystem::path directory;  // the backup directory as it is on disk
  std::filesystem::path path;       // directory / file_name: where the backups go
  bool created_directory = false;   // the search created the directory
  std::string directory_error;      // why it could not be created (backups then fail)
};

// Looks, ignoring letter case, for the first number 1 to 99 whose name no entry of the backup
// directory holds, and creates the directory "Backup" in program_directory when no entry of that
// name exists there in any letter case. An entry of that name that is a file counts as present;
// no directory is created and the backup writes will then fail.
BackupChoice ChooseBackupFileName(const std::filesystem::path& program_directory,
                                  std::string_view dog_file_name);

}  // namespace pemo
