// A line cut into the segments the game speaks one clip each: a control code ("*" and the two
// bytes after it) ends a segment wherever it stands, so a line of n codes has n + 1 segments,
// empty ones included, and each keeps its number from 1 for the clip's name.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace pemo {

struct SpokenSegment {
  int number = 0;  // from 1, counting every segment
  std::size_t begin = 0;
  std::size_t length = 0;
  // False before *GD or *GM, whose segment the game neither shows nor speaks.
  bool voiced = true;
};

// Any bytes: a code cut short by the end of the text ends the last segment there.
std::vector<SpokenSegment> SpokenSegments(std::string_view text);

}  // namespace pemo
