// An image the platform loaded, known to the model only by an opaque number.
#pragma once

#include <cstdint>

namespace pemo {

struct ImageHandle {
  std::uint64_t id = 0;  // 0: no image

  explicit operator bool() const { return id != 0; }
  friend bool operator==(const ImageHandle&, const ImageHandle&) = default;
};

}  // namespace pemo
