// The font settings of one message box, and the names the settings frames show for them.
// Standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/script_names.h"  // ScriptName, which the settings frames show

namespace pemo {

struct MessageFont {
  static constexpr std::size_t kMaxFaceLength = 31;

  std::string face = "Arial";  // at most kMaxFaceLength bytes
  std::int16_t size = 12;      // whole points
  std::int16_t weight = 400;   // 400 normal, 700 bold; 600 and above counts as bold
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  std::uint8_t script = 0;  // character-set number
  // red + 256 * green + 65536 * blue. Held as a number that may carry a fraction, as the stored
  // text does; it becomes a whole colour when applied to a box.
  double color = 0;

  friend bool operator==(const MessageFont&, const MessageFont&) = default;
};

// A face name cut to the length the font settings hold.
std::string FaceNameForFont(std::string_view face);

// Weight 600 and above is bold.
constexpr bool IsBoldWeight(int weight) { return weight >= 600; }

// "Regular", "Italic", "Bold" or "Bold Italic".
std::string StyleName(int weight, bool italic);

// A size from the font dialog in tenths of a point, rounded to a whole point with halves going
// to the even neighbour: 105 gives 10, 115 gives 12.
int RoundDialogPointSize(int tenths);
// The same for a size in points: 10.5 gives 10, 11.5 gives 12, 11.4 gives 11.
int RoundDialogPointSize(double points);

}  // namespace pemo
