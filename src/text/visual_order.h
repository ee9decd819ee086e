// Hebrew lines as the game draws them: it draws each byte left to right and never reorders, so
// a Hebrew line is stored in visual order. The translator types and reads it in logical order,
// right to left; the Unicode bidirectional algorithm (ICU) turns one into the other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

// The characters of one right-to-left line in the order they are drawn, left to right, with
// mirrored characters such as brackets turned round as the line shows them.
std::u32string LogicalToVisual(std::u32string_view logical);

// The reverse: a line in drawing order back to the order it is read and typed in. For lines of
// Hebrew with digits, punctuation and embedded Latin words it gives back exactly what
// LogicalToVisual was given; the bidirectional algorithm cannot be undone for every mix of
// directions, so a few lines of mixed scripts with brackets read back in another order.
std::u32string VisualToLogical(std::u32string_view visual);

// VisualToLogical's line, and for each of its characters the index in `visual` of the character
// it was drawn as: what a reader of the line finds, marked in the bytes as they are stored.
struct ReorderedLine {
  std::u32string text;
  std::vector<std::size_t> places;
};
ReorderedLine VisualToLogicalWithPlaces(std::u32string_view visual);

}  // namespace pemo
