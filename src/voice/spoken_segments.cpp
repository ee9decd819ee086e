/*
 * Cuts a line at each '*' in one pass from left to right, keeping only offsets into the text,
 * never the codes.
 */
#include "voice/spoken_segments.h"

#include <algorithm>

namespace pemo {
namespace {

constexpr char kCodeMark = '*';
constexpr std::size_t kCodeLength = 3;

bool SilencesSegment(std::string_view code) { return code == "*GD" || code == "*GM"; }

}  // namespace

std::vector<SpokenSegment> SpokenSegments(std::string_view text) {
  std::vector<SpokenSegment> segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t mark = std::min(text.find(kCodeMark, start), text.size());
    SpokenSegment segment;
    segment.number = static_cast<int>(segments.size()) + 1;
    segment.begin = start;
    segment.length = mark - start;
    segment.voiced = !SilencesSegment(text.substr(mark, kCodeLength));
    segments.push_back(segment);
    if (mark == text.size()) break;
    // For "ab*0" mark is 2 and start is held to 4, not 5; otherwise the next length, mark minus
    // start, would wrap.
    start = std::min(text.size(), mark + kCodeLength);
  }
  return segments;
}

}  // namespace pemo
