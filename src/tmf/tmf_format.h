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

// Line 2 is empty, or this line. An empty line 2 is how every file was written before messages
// could be escaped, and still is where nothing needs it: the file is the game's bytes, or UTF-8
// when a text editor saved it so. Under this line the file is the game's bytes whatever they look
// like, and in a message "\r" stands for CR, "\n" for LF and "\\" for a backslash, so that a
// message holding a line break still takes one line. The writer puts it there only when a
// message holds a line break, or when the file would otherwise read as UTF-8.
inline constexpr std::string_view kTmfEscapedLine =
    "Messages in the game's bytes; \\r and \\n are line breaks, \\\\ a backslash";

// Which text of the rows a file holds.
enum class TmfContent {
  kNewMessages,       // rows with a non-empty "New message", their new text
  kOriginalMessages,  // rows with a non-empty "Original message", their original text
};

}  // namespace pemo
