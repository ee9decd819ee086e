/*
 * Works out where the memory file lies and opens it, first making the folder when the path is the
 * default one.
 */
#include "memory/memory_location.h"

#include <filesystem>
#include <system_error>

#include "files/program_layout.h"

namespace pemo {

namespace fs = std::filesystem;

std::string MemoryPathIn(const std::string& data_folder) {
  return (fs::path(data_folder) / kMemoryFileName).string();
}

std::string DefaultMemoryPath() {
  return MemoryPathIn(ProgramDataFolder(ExecutableDirectory(), UserDataHome()));
}

MemoryStore::OpenResult OpenUserMemory(const std::string& named) {
  if (!named.empty()) return MemoryStore::Open(named);
  const std::string path = DefaultMemoryPath();
  std::error_code ec;
  // With ec a failure is reported and not thrown; a folder that already exists is no error.
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) {
    MemoryStore::OpenResult result;
    // The path reported is the memory file's, not the folder's.
    result.error = FileError{FileFailure::kCannotWrite, path, ec.message()};
    return result;
  }
  return MemoryStore::Open(path);
}

}  // namespace pemo
