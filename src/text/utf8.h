// UTF-8, the encoding of every text that leaves or enters the program as Unicode: PO files,
// translation files saved by a text editor, the notes about letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pemo {

// Appends the UTF-8 form of one character; a surrogate or a value past U+10FFFF, which UTF-8
// cannot hold, is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t character);
std::string EncodeUtf8(std::u32string_view text);

// The characters of a UTF-8 text, or nothing when it is not UTF-8: a bad or cut sequence, an
// overlong form, a surrogate or a value past U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// Whether the text is UTF-8 throughout, without decoding it.
bool IsUtf8(std::string_view text);

// Whether any byte is outside ASCII.
bool HasNonAscii(std::string_view text);

}  // namespace pemo
