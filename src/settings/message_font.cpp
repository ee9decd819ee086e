#include "settings/message_font.h"

#include <cmath>
#include <limits>

namespace pemo {

std::string FaceNameForFont(std::string_view face) {
  return std::string(face.substr(0, MessageFont::kMaxFaceLength));
}

std::string StyleName(int weight, bool italic) {
  if (IsBoldWeight(weight)) return italic ? "Bold Italic" : "Bold";
  return italic ? "Italic" : "Regular";
}

int RoundDialogPointSize(int tenths) {
  // Floor division, so negative sizes round the same way as positive ones.
  int whole = tenths / 10;
  int rest = tenths % 10;
  if (rest < 0) {
    rest += 10;
    --whole;
  }
  if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
  return whole;
}

int RoundDialogPointSize(double points) {
  if (std::isnan(points)) return 0;
  constexpr double kLimit = std::numeric_limits<int>::max();
  if (points >= kLimit) return std::numeric_limits<int>::max();
  if (points <= -kLimit) return std::numeric_limits<int>::min();
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(points));
}

}  // namespace pemo
