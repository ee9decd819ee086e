// Fuzzes the project file's reader: any bytes give settings or a reason, never a crash, and the
// settings read write back to a file that reads as the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const pemo::ProjectFileResult read = pemo::ReadProjectFile(text);
  if (!read.ok()) {
    if (read.error.reason.empty()) std::abort();
    return 0;
  }
  if (read.settings->archive.empty()) std::abort();
  const pemo::ProjectFileResult again =
      pemo::ReadProjectFile(pemo::FormatProjectFile(*read.settings));
  if (!again.ok() || *again.settings != *read.settings) std::abort();
  return 0;
}
