// Which clip is which: every line of a dialogue file, a cutscene or the strings file with its
// spoken segments, each with the clip the game plays for it and whether the archive has it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_table.h"
#include "dialogue/message_table.h"
#include "gametext/game_text.h"
#include "gametext/strings_file.h"

namespace pemo {

// Whether the game speaks a line at all, and why not.
enum class LineVoice {
  kSpoken,          // each segment asks for its clip
  kEmpty,           // no text
  kCodesOnly,       // control codes alone: every segment is empty
  kNotSpeech,       // never spoken text: the cutscene file name, a description that runs a file
  kIdZero,          // the other character's record of id 0, which the game never plays
  kRepeatedId,      // an earlier record of the same speaker has its id, and the game finds that one
  kStartsWithZero,  // the opening line or the "talked before" reply, which "0" leaves unspoken
  kNotRead,  // a block-4 line after the two "talked before" lines, which the game never reads
};

enum class SegmentVoice {
  kClip,       // the archive has its clip
  kNoClip,     // it asks for a clip the archive does not have: silent
  kEmpty,      // nothing to say
  kNotVoiced,  // before *GD or *GM: neither shown nor spoken
};

struct VoiceSegment {
  int number = 0;  // from 1, counting every segment
  std::size_t begin = 0;
  std::size_t length = 0;
  SegmentVoice voice = SegmentVoice::kNoClip;
  std::string clip;                   // the entry asked for (kClip, kNoClip), else empty
  std::optional<ArchiveEntry> entry;  // kClip: where the archive keeps it
};

struct VoicedLine {
  // As the program numbers lines elsewhere: a dialogue file's "Real A/A" (0 for an empty
  // message), a cutscene's sentence (its object) from 1, a line of the strings file from 1.
  int number = 0;
  std::string text;
  LineVoice voice = LineVoice::kSpoken;
  std::vector<VoiceSegment> segments;  // kSpoken only

  std::string_view SegmentText(const VoiceSegment& segment) const {
    return std::string_view(text).substr(segment.begin, segment.length);
  }
};

// One line for each row of the table, in its order. talk_key is the file's (TalkKey); archive
// is the one whose clips are looked for (an empty table finds none).
std::vector<VoicedLine> DialogueVoice(const MessageTable& table, int talk_key,
                                      const ArchiveTable& archive);

// One line for each sentence of a cutscene (its objects, after the entry string), read by
// ReadCutsceneFile.
std::vector<VoicedLine> CutsceneVoice(const GameText& cutscene, const ArchiveTable& archive);

// One line for each description and reply of the strings file, in line order, read by
// ReadStringsFile with layout.
std::vector<VoicedLine> StringsVoice(const GameText& strings, const StringsLayout& layout,
                                     const ArchiveTable& archive);

}  // namespace pemo
