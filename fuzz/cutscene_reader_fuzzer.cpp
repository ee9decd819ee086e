// Feeds any bytes to the cutscene file reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gametext/cutscene_file.h"
#include "gametext_fuzz_check.h"

// Runs the shared rebuild and reread check on a cutscene; there a fully translated rebuild may be
// refused, but only with an offset range error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::CheckAcceptedGameText(
      ReadCutsceneFile("C70D.CUT", bytes), bytes,
      [](std::string_view again) { return ReadCutsceneFile("C70D.CUT", again); });
  return 0;
}
