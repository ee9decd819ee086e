/*
 * Maps a byte to the US-layout key and shift state that type it, trying letters, digits and
 * control characters first, then the shifted digit row, then a punctuation table, and falling back
 * to kPacket.
 */
#include "ui/toolkit/keys.h"

#include <cstring>

namespace pemo {

KeyStroke KeyStrokeForByte(unsigned char byte) {
  // Both cases share one key code and differ only in shift: 'c' is 99 - 97 = 2 past kA, giving 67.
  if (byte >= 'a' && byte <= 'z') return {key::kA + (byte - 'a'), 0};
  if (byte >= 'A' && byte <= 'Z') return {key::kA + (byte - 'A'), shift::kShift};
  if (byte >= '0' && byte <= '9') return {byte, 0};
  switch (byte) {
    case ' ':
      return {key::kSpace, 0};
    case '\r':
    case '\n':
      return {key::kReturn, 0};
    case '\t':
      return {key::kTab, 0};
    default:
      break;
  }
  // The shifted digit row: ")!@#$%^&*(" sit on 0 to 9.
  static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
  // strchr also matches the terminating null, so byte 0 would be found at position 10 and yield a
  // false key. For '%' the position is 5, giving key '5' with Shift.
  if (byte != 0) {
    if (const char* at = std::strchr(kShiftedDigits, byte)) {
      return {'0' + static_cast<int>(at - kShiftedDigits), shift::kShift};
    }
  }
  // The punctuation keys, each with its plain and its shifted character.
  struct Punctuation {
    int key;
    char plain;
    char shifted;
  };
  static constexpr Punctuation kPunctuation[] = {
      {186, ';', ':'},  {187, '=', '+'}, {188, ',', '<'},  {189, '-', '_'},
      {190, '.', '>'},  {191, '/', '?'}, {192, '`', '~'},  {219, '[', '{'},
      {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'},
  };
  for (const Punctuation& p : kPunctuation) {
    if (byte == static_cast<unsigned char>(p.plain)) return {p.key, 0};
    if (byte == static_cast<unsigned char>(p.shifted)) return {p.key, shift::kShift};
  }
  return {key::kPacket, 0};
}

}  // namespace pemo
