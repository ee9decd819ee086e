#include "ui/startup_file.h"

#include <fstream>

#include "ui/paths.h"

namespace pemo {

std::optional<std::string> StartupFileProblem(const std::string& path) {
  const auto found = FindFileIgnoringCase(DirectoryOfPath(path), FileNameOfPath(path));
  if (!found) {
    return path + "\r\nFile not found.\r\nPlease verify the correct file name was given.";
  }
  // Only opening tells: permissions, access lists and mandatory locks all have their say.
  std::ifstream in(*found, std::ios::binary);
  if (!in) return path + "\r\nThe file cannot be read.\r\nPlease check its permissions.";
  return std::nullopt;
}

}  // namespace pemo
