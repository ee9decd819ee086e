#include "layout/text_layout.h"

#include <algorithm>
#include <cstdint>

#include "layout/glyph_widths.h"

namespace pemo {
namespace {

constexpr char kCodeMark = '*';
constexpr std::size_t kCodeLength = 3;
constexpr char kSpace = ' ';
constexpr char kFullStop = '.';

// The game adds a full stop to a segment ending in a letter of ASCII (and the few signs above
// "@"); one ending in a digit, a sign below "A" or any byte from 0x80 gets none.
bool GetsFullStop(std::string_view segment) {
  if (segment.empty()) return false;
  const auto last = static_cast<std::uint8_t>(segment.back());
  return last >= 0x41 && last <= 0x7F;
}

SegmentShown ShownBefore(std::string_view code) {
  if (code == "*WT") return SegmentShown::kVoiceOnly;
  if (code == "*GD" || code == "*GM") return SegmentShown::kNeither;
  return SegmentShown::kShown;
}

// The bytes of a segment or an option in the order the game breaks them into lines: with the
// added full stop, and for Hebrew read from the end. Lines found in this order are mapped back
// to bytes of the text, so nothing is copied.
class BreakOrder {
 public:
  BreakOrder(std::string_view bytes, std::size_t offset, bool full_stop, bool backward,
             CodePage font)
      : bytes_(bytes),
        offset_(offset),
        size_(bytes.size() + (full_stop ? 1 : 0)),
        backward_(backward),
        font_(font) {}

  std::size_t size() const { return size_; }

  char operator[](std::size_t i) const {
    const std::size_t drawn = backward_ ? size_ - 1 - i : i;
    return drawn < bytes_.size() ? bytes_[drawn] : kFullStop;
  }

  int Width(std::size_t i) const {
    return GlyphWidth(font_, static_cast<std::uint8_t>((*this)[i]));
  }

  // The line of positions [first, last) of this order, as bytes of the text.
  LayoutLine Line(std::size_t first, std::size_t last, int width, int x = 0) const {
    const std::size_t drawn_begin = backward_ ? size_ - last : first;
    const std::size_t drawn_end = backward_ ? size_ - first : last;
    LayoutLine line;
    line.begin = offset_ + std::min(drawn_begin, bytes_.size());
    line.length = std::min(drawn_end, bytes_.size()) - std::min(drawn_begin, bytes_.size());
    line.full_stop = drawn_end > bytes_.size();
    line.width = width;
    line.x = x;
    return line;
  }

 private:
  std::string_view bytes_;
  std::size_t offset_;
  std::size_t size_;
  bool backward_;
  CodePage font_;
};

// A line ends at the first space that is at least its 21st character, the space kept; the last
// line ends with the segment. No width is tested.
std::vector<LayoutLine> SubtitleLines(const BreakOrder& order) {
  std::vector<LayoutLine> lines;
  std::size_t start = 0;
  while (start < order.size()) {
    std::size_t end = order.size();
    int width = 0;
    for (std::size_t i = start; i < order.size(); ++i) {
      width += order.Width(i);
      if (order[i] == kSpace && i >= start + kSubtitleBreakAfter) {
        end = i + 1;
        break;
      }
    }
    lines.push_back(order.Line(start, end, width));
    start = end;
  }
  return lines;
}

// Words are added to a line while it stays within its width (the first line's or a later
// one's); the word that does not fit starts the next line, the space between them dropped. A
// first word wider than the first line leaves that line empty.
std::vector<LayoutLine> WrappedOptionLines(const BreakOrder& order) {
  std::vector<LayoutLine> lines;
  auto x_of = [&] { return lines.empty() ? kOptionFirstLineX : kOptionLaterLineX; };
  std::size_t line_begin = 0;
  std::size_t line_end = 0;
  int line_width = 0;
  bool started = false;
  std::size_t pos = 0;
  while (true) {
    std::size_t word_end = pos;
    int word_width = 0;
    while (word_end < order.size() && order[word_end] != kSpace)
      word_width += order.Width(word_end++);
    const int limit = lines.empty() ? kOptionFirstLineWidth : kOptionLaterLineWidth;
    if (!started) {
      if (word_width > limit) lines.push_back(order.Line(pos, pos, 0, x_of()));
      started = true;
      line_begin = pos;
      line_end = word_end;
      line_width = word_width;
    } else if (const int joined = line_width + order.Width(line_end) + word_width;
               joined <= limit) {
      line_end = word_end;
      line_width = joined;
    } else {
      lines.push_back(order.Line(line_begin, line_end, line_width, x_of()));
      line_begin = pos;
      line_end = word_end;
      line_width = word_width;
    }
    if (word_end >= order.size()) break;
    pos = word_end + 1;
  }
  lines.push_back(order.Line(line_begin, line_end, line_width, x_of()));
  return lines;
}

OptionLayout LayOutOption(std::string_view option, const LayoutTarget& target, bool backward) {
  OptionLayout layout;
  layout.length = option.size();
  layout.width = TextWidth(target.font, option);
  layout.wraps = target.language != GameLanguage::kEnglish;
  if (option.empty()) return layout;
  const BreakOrder order(option, 0, false, backward, target.font);
  if (layout.wraps) {
    layout.lines = WrappedOptionLines(order);
  } else {
    layout.lines.push_back(order.Line(0, order.size(), layout.width, kOptionFirstLineX));
  }
  return layout;
}

}  // namespace

std::optional<LineKind> LineKindOf(TextBlock block) {
  switch (block) {
    case TextBlock::kProtagonist:
      return LineKind::kOption;
    case TextBlock::kOther:
    case TextBlock::kFurther:
      return LineKind::kSpoken;
    case TextBlock::kCutscene:
      return std::nullopt;
  }
  return std::nullopt;
}

TextLayout LayOutText(std::string_view text, LineKind kind, const LayoutTarget& target) {
  const bool backward = target.language == GameLanguage::kHebrew;
  TextLayout layout;
  std::size_t start = 0;
  while (true) {
    const std::size_t mark = std::min(text.find(kCodeMark, start), text.size());
    SegmentLayout segment;
    segment.number = static_cast<int>(layout.segments.size()) + 1;
    segment.begin = start;
    segment.length = mark - start;
    segment.shown = ShownBefore(text.substr(mark, kCodeLength));
    if (segment.shown == SegmentShown::kShown) {
      const std::string_view bytes = text.substr(start, segment.length);
      segment.full_stop = GetsFullStop(bytes);
      segment.lines =
          SubtitleLines(BreakOrder(bytes, start, segment.full_stop, backward, target.font));
    }
    layout.segments.push_back(std::move(segment));
    if (mark == text.size()) break;
    start = std::min(text.size(), mark + kCodeLength);
  }
  if (kind == LineKind::kOption) {
    layout.option = LayOutOption(text.substr(0, layout.segments.front().length), target, backward);
  }
  return layout;
}

std::string DrawnText(std::string_view text, const LayoutLine& line) {
  std::string drawn(text.substr(std::min(line.begin, text.size()), line.length));
  if (line.full_stop) drawn += kFullStop;
  return drawn;
}

}  // namespace pemo
