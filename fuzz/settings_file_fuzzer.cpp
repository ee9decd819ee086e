// Fuzzes the settings file parser: any bytes give values and kept lines that write back to a
// file which reads as the same, and a file of values alone reads strictly as the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const pemo::SettingsFileContents contents = pemo::ReadSettingsFile(text);
  if (pemo::ReadSettingsFile(pemo::FormatSettingsFile(contents)) != contents) std::abort();
  const auto values = pemo::ParseSettingsFile(text);
  if (!values) return 0;
  const auto again = pemo::ParseSettingsFile(pemo::FormatSettingsFile(*values));
  if (!again || *again != *values) std::abort();
  return 0;
}
