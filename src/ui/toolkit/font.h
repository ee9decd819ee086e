// The font of a text box or label as the model holds it; the binding turns it into a real font.
#pragma once

#include <string>

namespace pemo {

struct Font {
  std::string face = "Arial";  // bytes, as the program holds names
  double size = 12;            // points, not rounded: a dialog may give 10.5
  int weight = 400;            // 100 to 900; 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  int script = 0;  // character-set number, 0 to 255

  // Weight 600 and above draws bold; setting bold gives the usual weights 700 and 400.
  bool Bold() const { return weight >= 600; }
  void SetBold(bool bold) { weight = bold ? 700 : 400; }

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace pemo
