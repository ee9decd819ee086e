// Feeds any bytes to the strings file reader. The first eight bytes give the size of each
// section (0 to 39 lines), so that inputs of any line count meet a layout they fit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gametext/strings_file.h"
#include "gametext_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  if (size < kStringsSectionCount) return 0;
  StringsLayout layout;
  for (int i = 0; i < kStringsSectionCount; ++i) layout.lines[i] = data[i] % 40;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + kStringsSectionCount,
                               size - kStringsSectionCount);
  fuzz::CheckAcceptedGameText(
      ReadStringsFile("QUEEN2.JAS", bytes, layout), bytes,
      [&layout](std::string_view again) { return ReadStringsFile("QUEEN2.JAS", again, layout); });
  return 0;
}
