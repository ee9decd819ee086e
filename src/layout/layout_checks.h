// What the game cannot show of a laid-out line, in words: problems (the game would crash,
// overrun its memory or leave text out) and warnings (it shows the line, but not as meant).
// One set of rules for dialogue messages and the game's other text alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layout/text_layout.h"

namespace pemo {

enum class LayoutIssueKind {
  kTooManySubtitleLines,  // a segment needs more lines than the game keeps
  kSubtitleLineTooWide,   // a subtitle line the game does not draw
  kTooManyOptionLines,    // an option the panel cannot show whole (every letter but E)
  // Warnings:
  kOptionPastScreenEdge,  // with E, an option cut at the screen's edge
  kLineStartsWithMark,    // a line the break made to start with a mark such as "?" or "»"
};

inline bool IsLayoutWarning(LayoutIssueKind kind) {
  return kind == LayoutIssueKind::kOptionPastScreenEdge ||
         kind == LayoutIssueKind::kLineStartsWithMark;
}

struct LayoutIssue {
  LayoutIssueKind kind = LayoutIssueKind::kTooManySubtitleLines;
  int segment = 0;     // its number (SegmentLayout::number); 0 for the option
  int line = 0;        // from 1, top to bottom; 0 when the issue is the whole segment's or option's
  std::string reason;  // UTF-8, for lines such as "12: segment 2 needs 9 subtitle lines; ..."

  bool warning() const { return IsLayoutWarning(kind); }
};

// Every problem and warning of the layout of text, segments in order, then the option. The
// target's font names the no-break space the warnings offer.
std::vector<LayoutIssue> LayoutIssues(std::string_view text, const TextLayout& layout,
                                      const LayoutTarget& target);

// The checks of a translation: laid out and its issues found. A translation equal to its
// original keeps its warnings only: the game has always shown it so, whatever it measures.
std::vector<LayoutIssue> CheckLayout(std::string_view translation, std::string_view original,
                                     LineKind kind, const LayoutTarget& target);

// True when none of the issues is a problem.
bool LayoutValid(const std::vector<LayoutIssue>& issues);

}  // namespace pemo
