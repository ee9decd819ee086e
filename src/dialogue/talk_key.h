// The talk key of a dialogue file: the word the game puts before the names of the conversation's
// voice clips. The message table does not carry it, so it is read from the file's bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace pemo {

// The file offset of the talk key: data offset 4, after the level count and the unique key.
inline constexpr std::size_t kTalkKeyOffset = 24;

// The 16-bit big-endian talk key of the dialogue file's bytes; nothing when they end before it.
std::optional<int> TalkKey(std::string_view dog_bytes);

}  // namespace pemo
