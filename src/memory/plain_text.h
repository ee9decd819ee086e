// What the memory compares originals by: the characters of a memory text with its control codes
// taken out, since a translation fits an original whatever its codes are (they are placed
// again when a suggestion is used).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pemo {

// The characters of the text without its control codes ("*" and the two characters after it,
// as the text layer splits a message). A line break stays.
std::u32string PlainText(std::u32string_view text);

// The same for UTF-8 text; nothing when it is not UTF-8.
std::optional<std::u32string> PlainTextOfUtf8(std::string_view text);

}  // namespace pemo
