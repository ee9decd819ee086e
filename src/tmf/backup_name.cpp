/*
 * Picks the name this run backs up to by listing the backup directory once and trying numbered
 * candidates against that list until one is free. Both sides are put in lower case first, so
 * "a_1.TMF" on disk takes the candidate "A_1.tmf". The choice reserves nothing: no file is created
 * here, so another run can still take the name before the first write.
 */
#include "tmf/backup_name.h"

#include <optional>
#include <set>
#include <system_error>

#include "files/file_names.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

// The entries of directory, their names in lower case; none when it cannot be listed.
std::set<std::string> LoweredEntryNames(const fs::path& directory) {
  std::set<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  // A directory that is missing or cannot be opened gives an empty set instead of an exception, so
  // number 1 is chosen.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    names.insert(AsciiLower(it->path().filename().string()));
  }
  return names;
}

}  // namespace

std::string BackupFileCandidate(std::string_view dog_file_name, int number) {
  // With four characters or fewer nothing is left of the name: ".DOG" and 1 give "_1.tmf".
  const std::string_view base =
      dog_file_name.size() > 4 ? dog_file_name.substr(0, dog_file_name.size() - 4) : "";
  std::string name(base);
  name += '_';
  name += std::to_string(number);
  name += ".tmf";
  return name;
}

BackupChoice ChooseBackupFileName(const fs::path& program_directory,
                                  std::string_view dog_file_name) {
  BackupChoice choice;
  const std::optional<fs::path> existing =
      FindEntryIgnoringCase(program_directory, kBackupDirectoryName);
  choice.directory = existing ? *existing : program_directory / kBackupDirectoryName;

  const std::set<std::string> taken = LoweredEntryNames(choice.directory);
  for (int number = 1; number <= kMaxBackupFiles; ++number) {
    const std::string candidate = BackupFileCandidate(dog_file_name, number);
    if (taken.count(AsciiLower(candidate)) == 0) {
      choice.file_name = candidate;
      break;
    }
  }
  if (choice.file_name.empty()) {
    choice.too_many = true;
    return choice;
  }
  choice.path = choice.directory / choice.file_name;

  if (!existing) {
    std::error_code ec;
    choice.created_directory = fs::create_directory(choice.directory, ec);
    if (ec) choice.directory_error = ec.message();
  }
  return choice;
}

}  // namespace pemo
