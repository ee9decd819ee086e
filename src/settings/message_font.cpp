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

std::string ScriptName(int script) {
  struct Entry {
    int number;
    const char* name;
  };
  static constexpr Entry kScripts[] = {
      {0, "Western"},          {1, "Other"},
      {2, "Symbol"},           {77, "Mac"},
      {128, "Japanese"},       {129, "Hangul"},
      {130, "Hangul (Johab)"}, {134, "Chinese_GB2312"},
      {136, "Chinese_Big5"},   {161, "Greek"},
      {162, "Turkish"},        {163, "Vietnamese"},
      {177, "Hebrew"},         {178, "Arabic"},
      {186, "Baltic"},         {204, "Cyrillic"},
      {222, "Thai"},           {238, "Central European"},
      {255, "OEM/DOS"},
  };
  for (const Entry& entry : kScripts) {
    if (entry.number == script) return entry.name;
  }
  return std::to_string(script);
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
