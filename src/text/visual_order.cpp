#include "text/visual_order.h"

#include <unicode/ubidi.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <memory>
#include <vector>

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
// ICU fails. With `places`, also the index in `text` of each character of the result.
std::u32string Reorder(std::u32string_view text, bool inverse,
                       std::vector<std::size_t>* places = nullptr) {
  const auto unchanged = [&] {
    if (places) {
      places->resize(text.size());
      for (std::size_t i = 0; i < text.size(); ++i) (*places)[i] = i;
    }
    return std::u32string(text);
  };
  if (text.empty()) return unchanged();
  const std::u16string units = ToUtf16(text);
  std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
  if (!bidi) return unchanged();
  // The inverse that mirrors the logical-to-visual algorithm, so that a line goes back to what
  // it came from.
  if (inverse) ubidi_setReorderingMode(bidi.get(), UBIDI_REORDER_INVERSE_LIKE_DIRECT);
  UErrorCode status = U_ZERO_ERROR;
  ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_RTL, nullptr,
                &status);
  if (U_FAILURE(status)) return unchanged();
  std::u16string out(units.size(), u'\0');
  // Mirroring keeps the length; no marks are inserted or removed.
  const int32_t length = ubidi_writeReordered(
      bidi.get(), out.data(), static_cast<int32_t>(out.size()), UBIDI_DO_MIRRORING, &status);
  if (U_FAILURE(status) || length != static_cast<int32_t>(units.size())) return unchanged();
  std::u32string reordered = ToUtf32(out);
  if (!places) return reordered;
  // ICU maps UTF-16 units; a character outside the BMP is two of them in both orders.
  std::vector<int32_t> unit_map(units.size());
  ubidi_getVisualMap(bidi.get(), unit_map.data(), &status);
  if (U_FAILURE(status)) return unchanged();
  std::vector<std::size_t> character_of_unit(units.size());
  for (std::size_t i = 0, ch = 0; i < units.size(); ++ch) {
    const std::size_t size = U16_IS_LEAD(units[i]) && i + 1 < units.size() ? 2 : 1;
    for (std::size_t k = 0; k < size; ++k) character_of_unit[i + k] = ch;
    i += size;
  }
  places->clear();
  places->reserve(reordered.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > 0 && U16_IS_TRAIL(out[i]) && U16_IS_LEAD(out[i - 1])) continue;
    places->push_back(character_of_unit[static_cast<std::size_t>(unit_map[i])]);
  }
  if (places->size() != reordered.size()) return unchanged();
  return reordered;
}

}  // namespace

std::u32string LogicalToVisual(std::u32string_view logical) { return Reorder(logical, false); }

std::u32string VisualToLogical(std::u32string_view visual) { return Reorder(visual, true); }

ReorderedLine VisualToLogicalWithPlaces(std::u32string_view visual) {
  ReorderedLine line;
  line.text = Reorder(visual, true, &line.places);
  return line;
}

}  // namespace pemo
