// Feeds any bytes to the credits file reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gametext/credits_file.h"
#include "gametext_fuzz_check.h"

// Reads the input under a fixed credits name; the shared check rebuilds what was accepted, rereads
// it through the lambda and aborts on any difference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::CheckAcceptedGameText(
      ReadCreditsFile("CREDIT1.CRD", bytes), bytes,
      [](std::string_view again) { return ReadCreditsFile("CREDIT1.CRD", again); });
  return 0;
}
