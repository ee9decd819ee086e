// This run's backup file: where the backups go, and the rule that the first write makes the file
// only while its name is still free, so two runs that chose the same name never share it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "tmf/backup_name.h"

namespace pemo {

class BackupFile {
 public:
  BackupFile() = default;
  // The file start-up chose for dog_file_name in program_directory's backup directory.
  BackupFile(std::filesystem::path program_directory, std::string dog_file_name,
             const BackupChoice& choice);

  // BackupFileName: the name without directory; empty when no file was chosen.
  const std::string& FileName() const { return file_name_; }
  // The backup directory as the name search found it (or made it) and the file in it.
  const std::filesystem::path& Path() const { return path_; }

  // Writes the whole backup. The first write creates the file; when another run has taken the
  // name since it was chosen, the name is chosen again from the search (the file name changes)
  // and the write goes there, so no backup but this run's own is ever overwritten. Later writes
  // replace the file this run made. The failure, if any.
  std::optional<FileError> Write(std::string_view bytes,
                                 WriteDurability durability = WriteDurability::kCached);

 private:
  std::filesystem::path program_directory_;
  std::string dog_file_name_;
  std::string file_name_;
  std::filesystem::path path_;
  bool created_ = false;  // this run's first write made the file
};

}  // namespace pemo
