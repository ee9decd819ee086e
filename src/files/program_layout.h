// Where the program keeps the translator's files: beside the executable when it runs from the
// build tree, in a folder of the user's own when it is installed. The window, the command-line
// tool and the translation memory all decide it by this one rule.
#pragma once

#include <string>

namespace pemo {

enum class ProgramLayout {
  kBesideExecutable,  // the build tree: the build puts the sample's DOG folder beside the programs
  kUserDataFolder,    // installed: nothing of the user's may go beside /usr/bin, even as root
};

// Decided by where the program stands, never by whether its folder is writable: a DOG folder
// beside the executable means a build tree.
ProgramLayout LayoutOf(const std::string& executable_directory);

// The folder that holds the user's files: the executable's own directory in the build tree,
// else the folder Pemo under the user's data directory `data_home`.
std::string ProgramDataFolder(const std::string& executable_directory,
                              const std::string& data_home);

// The user's data directory as the desktop's base directories name it: $XDG_DATA_HOME when it
// is an absolute path (a relative one is to be ignored), else .local/share under $HOME. Empty
// when neither says where. The arguments are the two variables' values, null when unset.
std::string UserDataHome(const char* xdg_data_home, const char* home);
// The same from this process's environment.
std::string UserDataHome();

// The directory of this process's executable, or empty when the system does not tell.
std::string ExecutableDirectory();

}  // namespace pemo
