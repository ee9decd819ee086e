// Letters that mean the same: text taken in from Unicode (typed, pasted, read from a PO or a
// UTF-8 translation file) as the characters a game font draws, before it becomes bytes. The text
// is normalised first (NFC), so that an accent typed or saved apart from its letter becomes the
// one letter the font has, and the Greek question mark and ano teleia become the ";" and "·"
// the fonts draw; then each character the font lacks takes its close form (DrawnReplacement)
// where the font draws that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/code_pages.h"
#include "text/letter_replacement.h"

namespace pemo {

struct DrawableText {
  // The characters, each one the font draws, but those it cannot draw in any form, which stay
  // (normalised) for the encoder to leave out and name.
  std::u32string text;
  // Every stretch that changed, in order: what was typed and what stands for it now.
  std::vector<LetterReplacement> replacements;
};

DrawableText DrawableForm(std::u32string_view text, CodePage page);

// Whether normalisation may join the character to the one before it (a combining accent): such
// a character belongs to the letter before it, and an edit takes the two in together.
bool JoinsPrevious(char32_t ch);

}  // namespace pemo
