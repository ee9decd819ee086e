/*
 * Derives the folder for the user's files from the executable's directory and two environment
 * variables, asking the system afresh on each call. A file system error gives the installed layout
 * or an empty string instead of an exception.
 */
#include "files/program_layout.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pemo {

namespace fs = std::filesystem;

ProgramLayout LayoutOf(const std::string& executable_directory) {
  std::error_code ec;
  return fs::is_directory(fs::path(executable_directory) / "DOG", ec)
             ? ProgramLayout::kBesideExecutable
             : ProgramLayout::kUserDataFolder;
}

std::string ProgramDataFolder(const std::string& executable_directory,
                              const std::string& data_home) {
  if (LayoutOf(executable_directory) == ProgramLayout::kBesideExecutable) {
    return executable_directory;
  }
  return (fs::path(data_home) / "Pemo").string();
}

std::string UserDataHome(const char* xdg_data_home, const char* home) {
  // With XDG_DATA_HOME=data and HOME=/home/u the relative value is passed over and the result is
  // /home/u/.local/share.
  if (xdg_data_home != nullptr && xdg_data_home[0] == '/') return xdg_data_home;
  if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".local" / "share").string();
  return {};
}

std::string UserDataHome() {
  return UserDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string ExecutableDirectory() {
  std::error_code ec;
  // The kernel's link to the running binary, so the working directory does not matter.
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return executable.parent_path().string();
}

}  // namespace pemo
