// Texts of known layout for the layout tests, made of letters whose widths the table gives, and
// the targets they are laid out for.
#pragma once

#include <string>

#include "layout/text_layout.h"

namespace pemo::layout_texts {

inline constexpr LayoutTarget kEnglish{CodePage::kRegular, GameLanguage::kEnglish};
inline constexpr LayoutTarget kFrench{CodePage::kRegular, GameLanguage::kFrench};
inline constexpr LayoutTarget kGreek{CodePage::kGreek, GameLanguage::kGreek};
inline constexpr LayoutTarget kHebrew{CodePage::kHebrew, GameLanguage::kHebrew};

// "a" is 7 px wide in the regular font; the Hebrew alef (0x80) 8 px in the Hebrew font.
inline std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// A segment of n subtitle lines in either direction: words of 20 letters, each line a word and
// the space after it, its 21st character.
inline std::string Subtitle(int lines, char letter = 'a') {
  std::string text;
  for (int i = 0; i < lines; ++i) text += (i > 0 ? " " : "") + Repeat(letter, 20);
  return text;
}

// An option of n lines with every letter but E: words of 203 px, one to a line.
inline std::string Option(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += (i > 0 ? " " : "") + Repeat('a', 29);
  return text;
}

}  // namespace pemo::layout_texts
