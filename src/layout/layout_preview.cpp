/*
 * Turns a laid-out text into blocks of placed glyphs with captions and flags, ready to be drawn.
 * PreviewLayout lays the text out, gathers the issues of that same layout, then builds a block for
 * each segment that is not empty and, last, one for the option. Both block builders take their
 * lines from LineOf, which marks a line as drawn whole, and change its fate where a limit of the
 * game is passed. Nothing is kept between calls.
 */
#include "layout/layout_preview.h"

#include <algorithm>
#include <cstdint>

#include "layout/glyph_widths.h"
#include "layout/layout_checks.h"

namespace pemo {
namespace {

std::string LineCount(int lines) {
  return std::to_string(lines) + (lines == 1 ? " line" : " lines");
}

// The line counts from 1 here, as SubtitleBlock passes it, not from 0 like an index into the
// segment's lines.
bool Found(const std::vector<LayoutIssue>& issues, LayoutIssueKind kind, int segment, int line) {
  return std::any_of(issues.begin(), issues.end(), [&](const LayoutIssue& issue) {
    return issue.kind == kind && issue.segment == segment && issue.line == line;
  });
}

PreviewLine LineOf(std::string_view text, const LayoutLine& line, CodePage font) {
  PreviewLine shown;
  // Going through DrawnText gives an added full stop its own glyph, though the text holds no byte
  // for it.
  const std::string drawn = DrawnText(text, line);
  shown.glyphs.reserve(drawn.size());
  for (const char c : drawn) {
    // Where char is signed, a byte from 0x80 up would be negative; the cast keeps it in 0 to 255
    // for both lookups.
    const auto byte = static_cast<std::uint8_t>(c);
    shown.glyphs.push_back({ByteToChar(byte, font), GlyphWidth(font, byte)});
  }
  shown.x = line.x;
  shown.width = line.width;
  shown.shown_width = line.width;
  return shown;
}

PreviewBlock SubtitleBlock(std::string_view text, const SegmentLayout& segment,
                           const std::vector<LayoutIssue>& issues, CodePage font) {
  PreviewBlock block;
  block.kind = PreviewBlockKind::kSubtitle;
  block.segment = segment.number;
  block.line_limit = kMaxSubtitleLines;
  const std::string name = "Segment " + std::to_string(segment.number) + ": ";
  // A segment that is not shown returns early with its caption alone: no lines, and neither flag
  // set.
  if (segment.shown == SegmentShown::kVoiceOnly) {
    block.caption = name + "spoken, not shown (before *WT)";
    return block;
  }
  if (segment.shown == SegmentShown::kNeither) {
    block.caption = name + "neither spoken nor shown (before *GD or *GM)";
    return block;
  }
  int too_wide = 0;
  for (std::size_t i = 0; i < segment.lines.size(); ++i) {
    PreviewLine line = LineOf(text, segment.lines[i], font);
    // Centred; one wider than the screen starts at its left edge.
    line.x = std::max(0, (kScreenWidth - line.width) / 2);
    const int number = static_cast<int>(i) + 1;
    // The count is tested before the width, so a ninth line that is also too wide overflows, keeps
    // its shown width and is not counted in too_wide.
    if (number > kMaxSubtitleLines) {
      line.fate = PreviewLineFate::kOverflows;
    } else if (line.width > kMaxSubtitleLineWidth) {
      line.fate = PreviewLineFate::kNotDrawn;
      // A line of 316 px is still drawn, from x = 2; one of 317 px keeps its glyphs and width for
      // the preview but shows none of them.
      line.shown_width = 0;
      ++too_wide;
    }
    line.starts_with_mark =
        Found(issues, LayoutIssueKind::kLineStartsWithMark, segment.number, number);
    // One marked line is enough for the warning, which stays set for the rest of the block and
    // does not make it a fault.
    block.warning = block.warning || line.starts_with_mark;
    block.lines.push_back(std::move(line));
  }
  const int lines = static_cast<int>(block.lines.size());
  if (lines > kMaxSubtitleLines) {
    block.caption =
        name + LineCount(lines) + ", the game keeps " + std::to_string(kMaxSubtitleLines);
  } else {
    // The plural follows the limit, not the count, so a single line reads "1 of 8 lines".
    block.caption = name + std::to_string(lines) + " of " + LineCount(kMaxSubtitleLines);
  }
  if (too_wide > 0) {
    block.caption += ", " + std::to_string(too_wide) + " too wide to be drawn (" +
                     std::to_string(kMaxSubtitleLineWidth) + " px at most)";
  }
  block.fault = lines > kMaxSubtitleLines || too_wide > 0;
  return block;
}

// Lines keep the x the layout gave them, unlike subtitles, which are centred here.
PreviewBlock OptionBlock(std::string_view text, const OptionLayout& option, CodePage font) {
  PreviewBlock block;
  block.kind = PreviewBlockKind::kOption;
  block.line_limit = option.wraps ? kMaxOptionLines : 1;
  for (std::size_t i = 0; i < option.lines.size(); ++i) {
    PreviewLine line = LineOf(text, option.lines[i], font);
    // Index 4 is the fifth line, the first the panel has no room for.
    if (option.wraps && static_cast<int>(i) >= kMaxOptionLines) {
      line.fate = PreviewLineFate::kOverflows;
    } else if (!option.wraps && line.x + line.width > kScreenWidth) {
      line.fate = PreviewLineFate::kCutAtEdge;
      // A line of 330 px from x = 1 would end at 331, so 319 px of it are shown.
      line.shown_width = std::max(0, kScreenWidth - line.x);
    }
    block.lines.push_back(std::move(line));
  }
  const int lines = static_cast<int>(block.lines.size());
  if (option.wraps) {
    block.fault = lines > kMaxOptionLines;
    block.caption =
        block.fault
            ? "Option: " + LineCount(lines) + ", the panel shows " + std::to_string(kMaxOptionLines)
            : "Option: " + std::to_string(lines) + " of " + LineCount(kMaxOptionLines);
  } else {
    block.warning = option.width > kScreenWidth;
    block.caption = "Option: 1 line of " + std::to_string(option.width) + " px, " +
                    (block.warning ? "cut at " + std::to_string(kScreenWidth)
                                   : "the screen holds " + std::to_string(kScreenWidth)) +
                    " (the letter E never wraps)";
  }
  return block;
}

}  // namespace

LayoutPreview PreviewLayout(std::string_view text, std::optional<LineKind> kind,
                            const LayoutTarget& target) {
  LayoutPreview preview;
  if (!kind) {
    preview.heading = "The game never shows this message";
    return preview;
  }
  preview.heading = std::string("Letter ") + LanguageLetter(target.language) + " (" +
                    std::string(LanguageName(target.language)) + "), " +
                    std::string(FontName(target.font)) + " font";
  const TextLayout layout = LayOutText(text, *kind, target);
  // The issues must come from this same layout, since SubtitleBlock matches them by segment and
  // line number.
  const std::vector<LayoutIssue> issues = LayoutIssues(text, layout, target);
  for (const SegmentLayout& segment : layout.segments) {
    // A text that opens with a code has an empty segment 1, so its blocks begin at segment 2 or
    // later.
    if (segment.length == 0) continue;
    preview.blocks.push_back(SubtitleBlock(text, segment, issues, target.font));
  }
  // The layout has an option only for LineKind::kOption, and its length is 0 when the text starts
  // with "*".
  if (layout.option && layout.option->length > 0) {
    preview.blocks.push_back(OptionBlock(text, *layout.option, target.font));
  }
  return preview;
}

}  // namespace pemo
