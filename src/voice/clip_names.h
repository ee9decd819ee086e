// The names of the game's voice clips. Each spoken segment asks for one archive entry named in
// eight characters, spaces made "0", upper case, then ".SB"; a number that does not fit its digits
// makes a longer name, which no entry has (the table holds 12 bytes a name), so that segment is
// silent as it is in the game.
#pragma once

#include <string>
#include <string_view>

namespace pemo {

inline constexpr std::string_view kClipSuffix = ".SB";

// Who speaks a dialogue line, as the clip's name tells it.
enum class VoiceSpeaker {
  kProtagonist,  // "J"
  kOther,        // "P", the other character
};

// The line part of a dialogue clip's name: the line's id in four hex digits, or one of these.
inline constexpr std::string_view kOpeningLinePart = "SSSS";       // the protagonist's first line
inline constexpr std::string_view kTalkedBeforeLinePart = "XXXX";  // the greeting and its reply
std::string LineIdPart(int line_id);

// Talk key (2 decimal digits), line part, J or P, segment (1 hex digit): "060008P2.SB".
std::string DialogueClipName(int talk_key, std::string_view line_part, VoiceSpeaker speaker,
                             int segment);

// The cutscene name's first 5 characters (up to its extension) padded with "_", the object
// (2 decimal digits, from 1 after the entry string), the segment: "C70D_012.SB".
std::string CutsceneClipName(std::string_view cutscene_name, int object, int segment);

// QUEEN2.JAS: the replies have clips 1 to 40, the descriptions follow from 41.
inline constexpr int kReplyClipCount = 40;
// "JOE", the clip number (4 decimal digits), the segment: "JOE00151.SB".
std::string StringsClipName(int clip_number, int segment);

}  // namespace pemo
