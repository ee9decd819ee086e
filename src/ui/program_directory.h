// Where the program keeps the translator's files (the DOG, Backup, smf and Pics folders and
// links.ini): beside the executable when it runs from the build tree, in a folder of the user's
// own when it is installed, so that removing a build or the package never takes work with it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "files/program_layout.h"

namespace pemo {

// The folders of a program directory, as the window's commands name them.
inline constexpr std::array<std::string_view, 4> kProgramFolders = {"DOG", "Backup", "smf", "Pics"};
inline constexpr std::string_view kLinksFileName = "links.ini";

struct ProgramDirectorySetup {
  // One line per thing that could not be made or copied, naming the path and the reason.
  std::vector<std::string> problems;
  bool Ok() const { return problems.empty(); }
};

// Makes the user's program directory ready from the installed `share_directory` (which holds a
// DOG folder with the sample and links.ini). The first start, when `directory` does not exist
// yet, makes it with its four folders and copies in the sample dialogue files and links.ini.
// Later starts make a folder that has gone missing (letter case ignored, as the program looks
// them up) and copy links.ini again when it is gone; they never copy the sample again, and
// nothing that exists is ever overwritten.
ProgramDirectorySetup PrepareUserProgramDirectory(const std::string& directory,
                                                  const std::string& share_directory);

}  // namespace pemo
