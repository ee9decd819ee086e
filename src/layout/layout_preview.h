// What a preview of a line shows: the lines the game lays the text out in, block by block (the
// subtitle lines of each spoken segment, then the option's lines), every byte as the letter its
// font draws and the pixels it advances, where each line stands on the game's 320-px screen, the
// line counts against the game's limits, and what the game would leave out or cut. Made on every
// keystroke for the window's preview of the new message; drawing it is the window's business.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/text_layout.h"

namespace pemo {

enum class PreviewBlockKind { kSubtitle, kOption };

// What the game does with a line.
enum class PreviewLineFate {
  kShown,      // drawn whole
  kNotDrawn,   // a subtitle line wider than the game draws: left out
  kCutAtEdge,  // an option of the letter E wider than the screen: cut at its right edge
  kOverflows,  // past the lines the game keeps: overruns its memory, or is never seen
};

struct PreviewGlyph {
  char32_t letter = U' ';  // what the font draws for the byte (ByteToChar)
  int width = 0;           // its advance in pixels

  friend bool operator==(const PreviewGlyph&, const PreviewGlyph&) = default;
};

struct PreviewLine {
  std::vector<PreviewGlyph> glyphs;  // left to right, as drawn; an added full stop is the last
  int x = 0;                         // the left edge on the screen (subtitles are centred)
  int width = 0;
  int shown_width = 0;  // how much of it the game draws from x: all, none or up to the edge
  PreviewLineFate fate = PreviewLineFate::kShown;
  bool starts_with_mark = false;  // the break left a mark such as "?" alone at its start

  friend bool operator==(const PreviewLine&, const PreviewLine&) = default;
};

struct PreviewBlock {
  PreviewBlockKind kind = PreviewBlockKind::kSubtitle;
  int segment = 0;      // a subtitle's segment number (SegmentLayout::number)
  int line_limit = 0;   // the lines the game keeps (subtitles) or shows (options); 1 for E
  std::string caption;  // "Segment 2: 9 lines, the game keeps 8"
  bool fault = false;   // the game would crash, overrun its memory or leave text out
  bool warning = false;
  std::vector<PreviewLine> lines;  // none for a segment that is not shown

  friend bool operator==(const PreviewBlock&, const PreviewBlock&) = default;
};

struct LayoutPreview {
  std::string heading;  // what the preview is laid out for, or that the game never shows it
  std::vector<PreviewBlock> blocks;

  friend bool operator==(const LayoutPreview&, const LayoutPreview&) = default;
};

// The preview of text (bytes as stored) shown as kind says, for the target; no kind: a text the
// game never shows, told in the heading. Empty segments are left out; the others keep their
// numbers as the voice clips count them.
LayoutPreview PreviewLayout(std::string_view text, std::optional<LineKind> kind,
                            const LayoutTarget& target);

}  // namespace pemo
