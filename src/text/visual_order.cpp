#include "text/visual_order.h"

#include <unicode/ubidi.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <memory>

namespace pemo {
namespace {

struct BidiCloser {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

std::u16string ToUtf16(std::u32string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (const char32_t ch : text) {
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
      units += u'\uFFFD';
    } else if (ch > 0xFFFF) {
      units += static_cast<char16_t>(U16_LEAD(ch));
      units += static_cast<char16_t>(U16_TRAIL(ch));
    } else {
      units += static_cast<char16_t>(ch);
    }
  }
  return units;
}

std::u32string ToUtf32(std::u16string_view units) {
  std::u32string text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size();) {
    UChar32 ch = 0;
    U16_NEXT(units.data(), i, units.size(), ch);
    text += static_cast<char32_t>(ch);
  }
  return text;
}

// One paragraph of right-to-left base direction, reordered and mirrored; the text unchanged when
// ICU fails.
std::u32string Reorder(std::u32string_view text, bool inverse) {
  if (text.empty()) return {};
  const std::u16string units = ToUtf16(text);
  std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
  if (!bidi) return std::u32string(text);
  // The inverse that mirrors the logical-to-visual algorithm, so that a line goes back to what
  // it came from.
  if (inverse) ubidi_setReorderingMode(bidi.get(), UBIDI_REORDER_INVERSE_LIKE_DIRECT);
  UErrorCode status = U_ZERO_ERROR;
  ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_RTL, nullptr,
                &status);
  if (U_FAILURE(status)) return std::u32string(text);
  std::u16string out(units.size(), u'\0');
  // Mirroring keeps the length; no marks are inserted or removed.
  const int32_t length = ubidi_writeReordered(
      bidi.get(), out.data(), static_cast<int32_t>(out.size()), UBIDI_DO_MIRRORING, &status);
  if (U_FAILURE(status) || length != static_cast<int32_t>(units.size())) {
    return std::u32string(text);
  }
  return ToUtf32(out);
}

}  // namespace

std::u32string LogicalToVisual(std::u32string_view logical) { return Reorder(logical, false); }

std::u32string VisualToLogical(std::u32string_view visual) { return Reorder(visual, true); }

}  // namespace pemo
