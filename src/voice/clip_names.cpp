/*
 * Composes voice clip names from numbers and short texts. Number parts are first padded with
 * spaces, and ClipName, the last step of each composer, turns those spaces into zeros, raises the
 * case and adds the suffix. Nothing is cut to fit, so an oversized number lengthens the name.
 */
#include "voice/clip_names.h"

#include <algorithm>
#include <cctype>

namespace pemo {
namespace {

// At least `width` digits, spaces in front where the game's formatting puts them.
std::string Padded(std::string digits, std::size_t width) {
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string Decimal(int number, std::size_t width) { return Padded(std::to_string(number), width); }

// Works from the lowest digit up: 26 gives "A", then "1A", padded to "  1A" at width 4. The loop
// runs once even for 0, which would otherwise have no digit. A negative number is written as its
// unsigned value.
std::string Hex(int number, std::size_t width) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string digits;
  auto value = static_cast<unsigned>(number);
  do {
    digits.insert(digits.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return Padded(std::move(digits), width);
}

std::string ClipName(std::string stem) {
  std::replace(stem.begin(), stem.end(), ' ', '0');
  std::transform(stem.begin(), stem.end(), stem.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return stem + std::string(kClipSuffix);
}

}  // namespace

// The result still holds padding spaces; they become zeros only when DialogueClipName passes it
// through ClipName.
std::string LineIdPart(int line_id) { return Hex(line_id, 4); }

std::string DialogueClipName(int talk_key, std::string_view line_part, VoiceSpeaker speaker,
                             int segment) {
  return ClipName(Decimal(talk_key, 2) + std::string(line_part) +
                  (speaker == VoiceSpeaker::kProtagonist ? "J" : "P") + Hex(segment, 1));
}

std::string CutsceneClipName(std::string_view cutscene_name, int object, int segment) {
  // Without a dot, find gives npos and min picks 5; "C70D.CUT" is cut at 4, and resize makes it
  // "C70D_".
  std::string stem(cutscene_name.substr(0, std::min(cutscene_name.find('.'), std::size_t{5})));
  stem.resize(5, '_');
  return ClipName(stem + Decimal(object, 2) + Hex(segment, 1));
}

std::string StringsClipName(int clip_number, int segment) {
  return ClipName("JOE" + Decimal(clip_number, 4) + Hex(segment, 1));
}

}  // namespace pemo
