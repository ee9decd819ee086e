// UTF-8, the encoding of every text the program exchanges with the outside as Unicode: PO files,
// word lists, the names in messages and the dictionaries' words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pemo {

// UTF-8 of one character; a value that is no character (a surrogate, or beyond U+10FFFF) is
// written as U+FFFD, so the result is always UTF-8.
void AppendUtf8(std::string& out, char32_t character);
std::string EncodeUtf8(std::u32string_view text);

// The characters of a UTF-8 text; nothing when it is not UTF-8 (overlong forms, surrogates and
// values beyond U+10FFFF included).
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace pemo
