#include "tmf/backup_file.h"

#include <utility>

namespace pemo {
namespace {

FileError TooManyBackupFiles() {
  return {FileFailure::kCannotWrite, "",
          "every backup name up to " + std::to_string(kMaxBackupFiles) + " is taken"};
}

}  // namespace

BackupFile::BackupFile(std::filesystem::path program_directory, std::string dog_file_name,
                       const BackupChoice& choice)
    : program_directory_(std::move(program_directory)),
      dog_file_name_(std::move(dog_file_name)),
      file_name_(choice.file_name),
      path_(choice.path) {}

std::optional<FileError> BackupFile::Write(std::string_view bytes, WriteDurability durability) {
  if (file_name_.empty()) {
    return FileError{FileFailure::kCannotWrite, path_.string(), "no backup file was chosen"};
  }
  if (created_) return WriteFileAtomically(path_.string(), bytes, durability);

  // Each lost race means another run made a file in the meantime, so the numbers run out after
  // at most as many rounds as there are numbers.
  for (int round = 0; round <= kMaxBackupFiles; ++round) {
    const CreateFileResult created = CreateFileAtomically(path_.string(), bytes, durability);
    switch (created.outcome) {
      case CreateOutcome::kCreated:
        created_ = true;
        return std::nullopt;
      case CreateOutcome::kFailed:
        return created.error;
      case CreateOutcome::kNameTaken:
        break;
    }
    const BackupChoice again = ChooseBackupFileName(program_directory_, dog_file_name_);
    if (again.too_many) return TooManyBackupFiles();
    file_name_ = again.file_name;
    path_ = again.path;
  }
  return TooManyBackupFiles();
}

}  // namespace pemo
