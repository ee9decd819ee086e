// Colours as the controls hold them: red + 256 * green + 65536 * blue.
#pragma once

namespace pemo {

inline constexpr int Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
inline constexpr int kRed = Rgb(255, 0, 0);
inline constexpr int kBlue = Rgb(0, 0, 255);
inline constexpr int kDarkBlue = Rgb(0, 0, 192);
inline constexpr int kDarkRed = Rgb(192, 0, 0);
inline constexpr int kBlack = 0;

}  // namespace pemo
