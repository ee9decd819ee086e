// Fuzzes the layout of any bytes, as a translation file or a PO file may bring them: the first
// byte picks the font, the language letter and whether the text is an option, the rest is the
// text. Every line lies inside the text, the subtitle lines of a segment cover its bytes
// exactly, every width is the sum of its bytes' widths, and an unchanged original is valid. The
// preview of it shows every line of the layout with as many letters as the line draws bytes,
// their widths adding up to the line's, and never more than the line of it on the screen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "layout/glyph_widths.h"
#include "layout/layout_checks.h"
#include "layout/layout_preview.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckWidth(std::string_view text, const pemo::LayoutLine& line, pemo::CodePage font) {
  Require(line.end() <= text.size());
  Require(line.width == pemo::TextWidth(font, pemo::DrawnText(text, line)));
}

void CheckSegment(std::string_view text, const pemo::SegmentLayout& segment, pemo::CodePage font) {
  if (segment.shown != pemo::SegmentShown::kShown || segment.length == 0) {
    Require(segment.lines.empty());
    return;
  }
  std::vector<pemo::LayoutLine> lines = segment.lines;
  std::sort(lines.begin(), lines.end(),
            [](const auto& a, const auto& b) { return a.begin < b.begin; });
  std::size_t at = segment.begin;
  for (const pemo::LayoutLine& line : lines) {
    CheckWidth(text, line, font);
    Require(line.begin == at && (line.length > 0 || line.full_stop));
    at = line.end();
  }
  Require(at == segment.begin + segment.length);
  Require(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.full_stop; }) ==
          (segment.full_stop ? 1 : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const pemo::CodePage font = pemo::kAllCodePages[data[0] % std::size(pemo::kAllCodePages)];
  const pemo::GameLanguage language =
      pemo::kAllGameLanguages[(data[0] >> 2) % std::size(pemo::kAllGameLanguages)];
  const pemo::LineKind kind =
      (data[0] & 0x20) != 0 ? pemo::LineKind::kOption : pemo::LineKind::kSpoken;
  const pemo::LayoutTarget target{font, language};
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const pemo::TextLayout layout = pemo::LayOutText(text, kind, target);
  Require(!layout.segments.empty());
  std::size_t after = 0;
  for (const pemo::SegmentLayout& segment : layout.segments) {
    Require(segment.begin >= after && segment.begin + segment.length <= text.size());
    after = segment.begin + segment.length;
    CheckSegment(text, segment, font);
  }
  Require(layout.option.has_value() == (kind == pemo::LineKind::kOption));
  if (layout.option) {
    Require(layout.option->length == layout.segments.front().length);
    std::size_t bytes = 0;
    for (const pemo::LayoutLine& line : layout.option->lines) {
      CheckWidth(text, line, font);
      Require(line.end() <= layout.option->length && !line.full_stop);
      bytes += line.length;
    }
    Require(bytes <= layout.option->length);
    if (!layout.option->wraps) Require(layout.option->lines.size() <= 1);
  }

  const std::vector<pemo::LayoutIssue> issues = pemo::LayoutIssues(text, layout, target);
  for (const pemo::LayoutIssue& issue : issues) Require(!issue.reason.empty());
  Require(pemo::LayoutValid(pemo::CheckLayout(text, text, kind, target)));

  const pemo::LayoutPreview preview = pemo::PreviewLayout(text, kind, target);
  std::size_t subtitle_lines = 0;
  std::size_t option_lines = 0;
  for (const pemo::PreviewBlock& block : preview.blocks) {
    Require(!block.caption.empty());
    for (const pemo::PreviewLine& line : block.lines) {
      int width = 0;
      for (const pemo::PreviewGlyph& glyph : line.glyphs) width += glyph.width;
      Require(width == line.width);
      Require(line.shown_width >= 0 && line.shown_width <= line.width);
      Require(line.x >= 0);
    }
    (block.kind == pemo::PreviewBlockKind::kOption ? option_lines : subtitle_lines) +=
        block.lines.size();
  }
  std::size_t laid_out = 0;
  for (const pemo::SegmentLayout& segment : layout.segments) laid_out += segment.lines.size();
  Require(subtitle_lines == laid_out);
  Require(option_lines == (layout.option && layout.option->length > 0 ? layout.option->lines.size()
                                                                      : std::size_t{0}));
  return 0;
}
