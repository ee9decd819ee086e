// The Temporary Messages File: a text file of one dialogue file's messages, one per line,
// each keyed by the message's "Real A/A". This header holds what the writer and the reader share.
#pragma once

#include <cstddef>
#include <string_view>

namespace pemo {

// Line 1 is this prefix followed by the dialogue file's name.
inline constexpr std::string_view kTmfHeaderPrefix = "Original DOG file: ";
// The name begins right after the prefix; the reader compares from this position on (0-based).
inline constexpr std::size_t kTmfNamePosition = kTmfHeaderPrefix.size();
inline constexpr std::string_view kTmfLineEnd = "\r\n";

// Which text of the rows a file holds.
enum class TmfContent {
  kNewMessages,       // rows with a non-empty "New message", their new text
  kOriginalMessages,  // rows with a non-empty "Original message", their original text
};

}  // namespace pemo
