// What the characters of a text are to a reader looking for its words: letters (with the marks
// that sit on them, such as Hebrew points), digits, and their letter case, as Unicode tells it
// (ICU), so that a spelling check finds the same words in every script the game's fonts draw.
#pragma once

#include <string>
#include <string_view>

namespace pemo {

// A letter of any script, or a mark that belongs to the letter before it.
bool IsWordLetter(char32_t ch);
// A decimal digit of any script.
bool IsDigitCharacter(char32_t ch);

// The text with every character case-folded (simple folding: one character for one), so that
// texts that differ only in letter case compare equal.
std::u32string FoldCase(std::u32string_view text);

bool HasUpperCase(std::u32string_view text);
bool HasLowerCase(std::u32string_view text);

}  // namespace pemo
