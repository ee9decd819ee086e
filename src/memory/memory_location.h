// Where the user's translation memory lives: the file memory.sqlite in the program's data folder
// (beside the programs in a build tree, ~/.local/share/Pemo when installed), unless a command
// names another.
#pragma once

#include <string>
#include <string_view>

#include "memory/memory_store.h"

namespace pemo {

inline constexpr std::string_view kMemoryFileName = "memory.sqlite";

// The memory file in the data folder.
std::string MemoryPathIn(const std::string& data_folder);

// The memory file of this run of the program: in the folder ProgramDataFolder gives for its
// executable and the user's data directory.
std::string DefaultMemoryPath();

// Opens the memory a command names (`named`, its --memory FILE), or the default one when it
// names none. The default one's folder is made when it is missing; a named file's folder must
// exist, so that a mistyped name makes no folders.
MemoryStore::OpenResult OpenUserMemory(const std::string& named = {});

}  // namespace pemo
