/*
 * Joins two bounds-checked bytes into one number.
 */
#include "dialogue/talk_key.h"

#include <cstdint>

namespace pemo {

std::optional<int> TalkKey(std::string_view dog_bytes) {
  if (dog_bytes.size() < kTalkKeyOffset + 2) return std::nullopt;
  // The casts keep bytes above 0x7F from going negative: 0x81, 0x02 gives 0x8102.
  return static_cast<std::uint8_t>(dog_bytes[kTalkKeyOffset]) << 8 |
         static_cast<std::uint8_t>(dog_bytes[kTalkKeyOffset + 1]);
}

}  // namespace pemo
