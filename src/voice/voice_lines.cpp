/*
 * Matches lines of game text to the voice clips of an archive. For each of the three sources a
 * function first settles whether a line is spoken at all, from its block, id, section or text, and
 * only then has AddSegments cut it, name a clip for each voiced piece and look that name up. The
 * functions hand their rule for the name over as a lambda. A line judged unspoken is still
 * returned, with the reason and no segments.
 */
#include "voice/voice_lines.h"

#include <algorithm>
#include <vector>

#include "voice/clip_names.h"
#include "voice/spoken_segments.h"

namespace pemo {
namespace {

// The segments of a spoken line, each segment that has something to say asking for the clip
// clip_name gives its number.
template <typename ClipNameOf>
void AddSegments(VoicedLine& line, const ArchiveTable& archive, ClipNameOf clip_name) {
  for (const SpokenSegment& spoken : SpokenSegments(line.text)) {
    VoiceSegment segment;
    segment.number = spoken.number;
    segment.begin = spoken.begin;
    segment.length = spoken.length;
    // The silenced test comes first, so an empty segment before *GD is kNotVoiced, not kEmpty;
    // neither asks for a clip.
    if (!spoken.voiced) {
      segment.voice = SegmentVoice::kNotVoiced;
    } else if (spoken.length == 0) {
      segment.voice = SegmentVoice::kEmpty;
    } else {
      segment.clip = clip_name(spoken.number);
      if (const ArchiveEntry* entry = archive.Find(segment.clip)) {
        segment.voice = SegmentVoice::kClip;
        segment.entry = *entry;
      } else {
        segment.voice = SegmentVoice::kNoClip;
      }
    }
    line.segments.push_back(std::move(segment));
  }
  // Looks at lengths alone, so "*GD" by itself, with two empty segments of which one is silenced,
  // also ends as codes only. Its segments are dropped, since only a spoken line keeps them.
  if (std::all_of(line.segments.begin(), line.segments.end(),
                  [](const VoiceSegment& segment) { return segment.length == 0; })) {
    line.voice = LineVoice::kCodesOnly;
    line.segments.clear();
  }
}

// The ids a speaker's records have had so far: the game finds a line by the first record of its
// id, so a later record of the same id is never played.
class SeenIds {
 public:
  // True for an id an earlier record had.
  bool Repeated(int id) {
    // Asking also records: the old mark is read before it is set, so the first call for an id
    // gives false and later ones true.
    const bool seen = seen_[static_cast<std::size_t>(id)];
    seen_[static_cast<std::size_t>(id)] = true;
    return seen;
  }

 private:
  // One flag for each two-byte id, 0 to 65535; Repeated does not check the range.
  std::vector<bool> seen_ = std::vector<bool>(1 << 16);
};

// Control byte 1 is the high byte: 1 and 4 make 1 * 256 + 4 = 260.
int LineId(const MessageRow& row) { return row.control_bytes[1] << 8 | row.control_bytes[2]; }

bool StartsWithZero(std::string_view text) { return !text.empty() && text.front() == '0'; }

}  // namespace

std::vector<VoicedLine> DialogueVoice(const MessageTable& table, int talk_key,
                                      const ArchiveTable& archive) {
  const std::vector<MessageRow>& rows = table.rows;
  // The reader takes one record more into block 1 than the protagonist has: the game reads it
  // as the other character's first.
  std::size_t last_of_block1 = rows.size();
  // With no protagonist row the index stays at rows.size(), which no row has, so nothing is moved
  // to the other character.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].block == TextBlock::kProtagonist) last_of_block1 = i;
  }
  SeenIds protagonist_ids;
  SeenIds other_ids;
  int further_lines = 0;

  std::vector<VoicedLine> lines;
  lines.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MessageRow& row = rows[i];
    VoicedLine line;
    line.number = row.real_index;
    line.text = std::string(row.original_message);
    const int id = LineId(row);
    const bool protagonist = row.block == TextBlock::kProtagonist && i != last_of_block1;
    const bool other = row.block == TextBlock::kOther || i == last_of_block1;
    // Each id goes only into its own speaker's set. This runs before empty text is sorted out, so
    // an empty record uses up its id too, and a later one with text counts as repeated.
    const bool repeated =
        (protagonist && protagonist_ids.Repeated(id)) || (other && other_ids.Repeated(id));

    std::string line_part;
    VoiceSpeaker speaker = VoiceSpeaker::kProtagonist;
    if (line.text.empty()) {
      line.voice = LineVoice::kEmpty;
    } else if (protagonist) {
      if (repeated) {
        line.voice = LineVoice::kRepeatedId;
      } else if (i == 0 && id == 0) {
        // Only row 0 with id 0 takes the opening name; a later id 0 in this block goes through
        // LineIdPart like other ids.
        line.voice = StartsWithZero(line.text) ? LineVoice::kStartsWithZero : LineVoice::kSpoken;
        line_part = kOpeningLinePart;
      } else {
        line_part = LineIdPart(id);
      }
    } else if (other) {
      speaker = VoiceSpeaker::kOther;
      // Tested before the repeat, so a second record of id 0 is still kIdZero.
      if (id == 0) {
        line.voice = LineVoice::kIdZero;
      } else if (repeated) {
        line.voice = LineVoice::kRepeatedId;
      } else {
        line_part = LineIdPart(id);
      }
    } else if (row.block == TextBlock::kCutscene) {
      line.voice = LineVoice::kNotSpeech;
    } else {
      // Block 4: the first two lines are the other character's greeting when the protagonist
      // has talked to them before, and his reply; the game reads no other.
      ++further_lines;
      line_part = kTalkedBeforeLinePart;
      // The count leaves out empty rows, which were settled above. For the second line speaker
      // keeps its first value, kProtagonist.
      if (further_lines == 1) {
        speaker = VoiceSpeaker::kOther;
      } else if (further_lines == 2) {
        if (StartsWithZero(line.text)) line.voice = LineVoice::kStartsWithZero;
      } else {
        line.voice = LineVoice::kNotRead;
      }
    }
    if (line.voice == LineVoice::kSpoken) {
      AddSegments(line, archive, [&](int segment) {
        return DialogueClipName(talk_key, line_part, speaker, segment);
      });
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<VoicedLine> CutsceneVoice(const GameText& cutscene, const ArchiveTable& archive) {
  std::vector<VoicedLine> lines;
  if (cutscene.kind != GameTextKind::kCutscene) return lines;
  // units[0] is the entry string, which no object speaks.
  for (std::size_t i = 1; i < cutscene.units.size(); ++i) {
    VoicedLine line;
    line.number = static_cast<int>(i) + cutscene.first_place;
    line.text = std::string(cutscene.units[i].text);
    const int object = static_cast<int>(i);
    if (line.text.empty()) {
      line.voice = LineVoice::kEmpty;
    } else {
      AddSegments(line, archive,
                  [&](int segment) { return CutsceneClipName(cutscene.name, object, segment); });
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<VoicedLine> StringsVoice(const GameText& strings, const StringsLayout& layout,
                                     const ArchiveTable& archive) {
  std::vector<VoicedLine> lines;
  if (strings.kind != GameTextKind::kStrings) return lines;
  int first_reply_line = 1;
  for (int section = 0; section < static_cast<int>(StringsSection::kReplies); ++section) {
    first_reply_line += layout.lines[static_cast<std::size_t>(section)];
  }
  for (std::size_t i = 0; i < strings.units.size(); ++i) {
    const int line_number = static_cast<int>(i) + strings.first_place;
    if (line_number < 1 || line_number > layout.Total()) continue;
    const StringsSection section = SectionOfLine(layout, line_number);
    int clip_number = 0;
    if (section == StringsSection::kReplies) {
      clip_number = line_number - first_reply_line + 1;
    } else if (section == StringsSection::kDescriptions) {
      // Description clips are numbered after the reply clips, by the line's number in the file.
      clip_number = line_number + kReplyClipCount;
    } else {
      continue;
    }
    VoicedLine line;
    line.number = line_number;
    line.text = std::string(strings.units[i].text);
    if (line.text.empty()) {
      line.voice = LineVoice::kEmpty;
    } else if (section == StringsSection::kDescriptions && NamesFileToRun(line.text)) {
      line.voice = LineVoice::kNotSpeech;
    } else {
      AddSegments(line, archive,
                  [&](int segment) { return StringsClipName(clip_number, segment); });
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace pemo
