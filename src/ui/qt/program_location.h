// Where this run of the program keeps the translator's files: the executable's own directory in
// the build tree, else (installed) the folder Pemo under the user's data directory
// ($XDG_DATA_HOME, by default ~/.local/share), made ready from the installed share/pemo.
#pragma once

#include <string>
#include <vector>

#include "ui/program_directory.h"

namespace pemo {

struct ProgramLocation {
  ProgramLayout layout = ProgramLayout::kBesideExecutable;
  std::string directory;
  std::string share_directory;        // installed: where the sample and links.ini come from
  std::vector<std::string> problems;  // what could not be made ready, for the user to see
};

// `executable_directory` is where the program stands; `data_home` the user's data directory;
// the installed files are looked for at `share_directory`.
ProgramLocation LocateProgramDirectory(const std::string& executable_directory,
                                       const std::string& data_home,
                                       const std::string& share_directory);

// The same for this process: its executable's directory, QStandardPaths' data directory and
// the share directory that the build placed relative to the installed programs.
ProgramLocation LocateProgramDirectory();

// The message the window shows when the user's folder could not be made ready.
std::string ProgramDirectoryProblemMessage(const ProgramLocation& location);

}  // namespace pemo
