#include "text/drawable_form.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace pemo {
namespace {

const icu::Normalizer2* Nfc() {
  static const icu::Normalizer2* const kNfc = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    return U_SUCCESS(status) ? nfc : nullptr;
  }();
  return kNfc;
}

bool IsCodePoint(char32_t ch) { return ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF); }

// The NFC form of a stretch that starts at a normalisation boundary and has none inside it.
std::u32string Normalised(std::u32string_view segment) {
  const icu::Normalizer2* nfc = Nfc();
  if (nfc == nullptr || !std::all_of(segment.begin(), segment.end(), IsCodePoint)) {
    return std::u32string(segment);
  }
  // A character on its own changes only where it has a decomposition (the Greek question mark,
  // the angstrom sign): most of a text is decided without converting it.
  icu::UnicodeString decomposition;
  if (segment.size() == 1 &&
      !nfc->getDecomposition(static_cast<UChar32>(segment[0]), decomposition)) {
    return std::u32string(segment);
  }
  const icu::UnicodeString units = icu::UnicodeString::fromUTF32(
      reinterpret_cast<const UChar32*>(segment.data()), static_cast<int32_t>(segment.size()));
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString normal = nfc->normalize(units, status);
  if (U_FAILURE(status)) return std::u32string(segment);
  std::u32string out(static_cast<std::size_t>(normal.countChar32()), U'\0');
  normal.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), status);
  if (U_FAILURE(status)) return std::u32string(segment);
  return out;
}

bool Draws(CodePage page, char32_t ch) { return CharToByte(ch, page).has_value(); }

}  // namespace

bool JoinsPrevious(char32_t ch) {
  const icu::Normalizer2* nfc = Nfc();
  return nfc != nullptr && IsCodePoint(ch) && !nfc->hasBoundaryBefore(static_cast<UChar32>(ch));
}

DrawableText DrawableForm(std::u32string_view text, CodePage page) {
  DrawableText result;
  result.text.reserve(text.size());
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = start + 1;
    while (end < text.size() && JoinsPrevious(text[end])) ++end;
    const std::u32string_view typed = text.substr(start, end - start);
    start = end;
    // Most characters are drawn as they come.
    if (typed.size() == 1 && Draws(page, typed[0])) {
      result.text += typed[0];
      continue;
    }
    std::u32string drawn;
    bool drawable = true;
    for (const char32_t ch : Normalised(typed)) {
      if (Draws(page, ch)) {
        drawn += ch;
        continue;
      }
      const std::u32string_view close = DrawnReplacement(ch);
      if (!close.empty() &&
          std::all_of(close.begin(), close.end(), [&](char32_t c) { return Draws(page, c); })) {
        drawn += close;
      } else {
        drawn += ch;
        drawable = false;
      }
    }
    // A stretch the font cannot draw in any form is no replacement: the encoder leaves it out
    // and names it.
    if (drawable && drawn != typed) result.replacements.push_back({std::u32string(typed), drawn});
    result.text += drawn;
  }
  return result;
}

}  // namespace pemo
