// A character (or a letter with its accents) taken in from Unicode and what was written for it
// because the game's font does not draw it as it came: the letter the font draws for a
// decomposed accent or a Greek question mark, or a close form such as '"' for a typographic
// quotation mark. Every such replacement is told to the translator.
#pragma once

#include <string>

namespace pemo {

struct LetterReplacement {
  std::u32string typed;
  std::u32string drawn;
  bool operator==(const LetterReplacement&) const = default;
};

}  // namespace pemo
