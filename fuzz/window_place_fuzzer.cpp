// Fuzzes the reader of a remembered window place: any bytes give a place that writes back to the
// same text, or nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/window_places.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto place = pemo::ParseWindowPlace(text);
  if (!place) return 0;
  const auto again = pemo::ParseWindowPlace(pemo::FormatWindowPlace(*place));
  if (!again || !(*again == *place)) std::abort();
  if (place->width < 15 || place->height < 15) std::abort();
  return 0;
}
