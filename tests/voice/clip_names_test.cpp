/*
 * Pins the exact names built for the clips of dialogue lines, cutscene sentences and numbered
 * strings, where one wrong digit or padding character would ask for another entry.
 */
#include "voice/clip_names.h"

#include <gtest/gtest.h>

namespace pemo {
namespace {

TEST(ClipNames, DialogueLinesByTalkKeyLineAndSegment) {
  const struct {
    int talk_key;
    std::string line_part;
    VoiceSpeaker speaker;
    int segment;
    std::string name;
  } cases[] = {
      {6, LineIdPart(8), VoiceSpeaker::kOther, 2, "060008P2.SB"},
      {6, LineIdPart(838), VoiceSpeaker::kProtagonist, 1, "060346J1.SB"},
      {6, std::string(kOpeningLinePart), VoiceSpeaker::kProtagonist, 1, "06SSSSJ1.SB"},
      {6, std::string(kTalkedBeforeLinePart), VoiceSpeaker::kOther, 1, "06XXXXP1.SB"},
      {6, std::string(kTalkedBeforeLinePart), VoiceSpeaker::kProtagonist, 1, "06XXXXJ1.SB"},
      // Hex digits in upper case, the segment one of them.
      {84, LineIdPart(0xabc), VoiceSpeaker::kOther, 11, "840ABCPB.SB"},
      {2, LineIdPart(0xffff), VoiceSpeaker::kProtagonist, 15, "02FFFFJF.SB"},
      // Numbers too large for their digits make longer names, which no entry of 12 bytes holds.
      {100, LineIdPart(1), VoiceSpeaker::kOther, 1, "1000001P1.SB"},
      {6, LineIdPart(1), VoiceSpeaker::kOther, 16, "060001P10.SB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DialogueClipName(c.talk_key, c.line_part, c.speaker, c.segment), c.name);
  }
}

TEST(ClipNames, CutsceneSentencesByNameObjectAndSegment) {
  // The name loses its ending, goes to upper case and is cut or filled with underscores to five
  // characters. Two decimal digits of the object and one hex digit of the segment follow: c8a.cut,
  // 9, 10 gives C8A__, 09, A.
  const struct {
    std::string cutscene;
    int object;
    int segment;
    std::string name;
  } cases[] = {
      {"C70D.CUT", 1, 2, "C70D_012.SB"},   {"C3A.CUT", 2, 1, "C3A__021.SB"},
      {"COMIC.CUT", 12, 1, "COMIC121.SB"}, {"C101A1.CUT", 4, 1, "C101A041.SB"},
      {"c8a.cut", 9, 10, "C8A__09A.SB"},   {"NODOT", 3, 1, "NODOT031.SB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutsceneClipName(c.cutscene, c.object, c.segment), c.name) << c.cutscene;
  }
}

TEST(ClipNames, StringsFileByClipNumberAndSegment) {
  EXPECT_EQ(StringsClipName(15, 1), "JOE00151.SB");                   // reply 15
  // Descriptions are numbered on after the 40 replies, so the first is clip 41: JOE, 0041, then
  // segment 1.
  EXPECT_EQ(StringsClipName(1 + kReplyClipCount, 1), "JOE00411.SB");  // description 1
  EXPECT_EQ(StringsClipName(764, 3), "JOE07643.SB");
}

}  // namespace
}  // namespace pemo
