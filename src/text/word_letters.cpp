/*
 * Answers questions about letters, digits and letter case from ICU's properties of single
 * characters. Each function looks at one character at a time, without its neighbours or a locale.
 */
#include "text/word_letters.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace pemo {
namespace {

UChar32 Code(char32_t ch) { return static_cast<UChar32>(ch); }

}  // namespace

bool IsWordLetter(char32_t ch) {
  const UChar32 code = Code(ch);
  if (u_isalpha(code)) return true;
  const auto category = static_cast<UCharCategory>(u_charType(code));
  // Marks are not alphabetic to u_isalpha, so without this test a pointed Hebrew word would break
  // at each point.
  return category == U_NON_SPACING_MARK || category == U_COMBINING_SPACING_MARK;
}

bool IsDigitCharacter(char32_t ch) { return u_isdigit(Code(ch)) != 0; }

std::u32string FoldCase(std::u32string_view text) {
  std::u32string folded(text.size(), U'\0');
  std::transform(text.begin(), text.end(), folded.begin(), [](char32_t ch) {
    return static_cast<char32_t>(u_foldCase(Code(ch), U_FOLD_CASE_DEFAULT));
  });
  return folded;
}

bool HasUpperCase(std::u32string_view text) {
  // Titlecase characters such as U+01C5 are a category of their own, which u_isupper does not
  // cover.
  return std::any_of(text.begin(), text.end(),
                     [](char32_t ch) { return u_isupper(Code(ch)) || u_istitle(Code(ch)); });
}

bool HasLowerCase(std::u32string_view text) {
  return std::any_of(text.begin(), text.end(), [](char32_t ch) { return u_islower(Code(ch)); });
}

}  // namespace pemo
