// Virtual-key codes and shift-state bits as the key handlers receive them, and the key a user
// presses to type a given byte.
#pragma once

namespace pemo {

namespace key {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kMenu = 18;  // Alt
inline constexpr int kPause = 19;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int kA = 65;  // 'A' to 'Z' are 65 to 90, '0' to '9' are 48 to 57
inline constexpr int kF = 70;
inline constexpr int kO = 79;
inline constexpr int kS = 83;
inline constexpr int kF1 = 112;  // F1 to F12 are 112 to 123
inline constexpr int kF2 = 113;
inline constexpr int kF3 = 114;
inline constexpr int kF4 = 115;
inline constexpr int kF5 = 116;
inline constexpr int kF7 = 118;
inline constexpr int kF8 = 119;
inline constexpr int kF9 = 120;
inline constexpr int kF10 = 121;
inline constexpr int kF11 = 122;
inline constexpr int kF12 = 123;
// Stands for a character that no key of the keyboard layout produces (typed through an input
// method or a character map).
inline constexpr int kPacket = 231;
}  // namespace key

namespace shift {
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
}  // namespace shift

// The key and shift state that type one byte on a US keyboard: 'a' is A (65) with no shift,
// 'A' is A with Shift, '*' is 8 with Shift, CR and LF are Enter, and bytes no key types
// (controls and bytes from 128 on) are kPacket.
struct KeyStroke {
  int key = 0;
  int shift = 0;
};
KeyStroke KeyStrokeForByte(unsigned char byte);

}  // namespace pemo
