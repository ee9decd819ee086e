/*
 * Builds small dialogue, cutscene and strings files in memory, reads them with the program's own
 * readers, and checks which clip each segment asks for and whether the archive has it. Lines turns
 * the results into plain values that can be compared and printed, checking the archive entries on
 * the way. An empty archive table leaves the names asked for but not found. Dialogue results also
 * hold rows numbered 0, which are not messages, so most dialogue tests pass them through Messages
 * first.
 */
#include "voice/voice_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive_table.h"
#include "dialogue/dog_reader.h"
#include "dialogue/talk_key.h"
#include "gametext/cutscene_file.h"
#include "gametext/strings_file.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/dog_builder/dog_builder.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

// A segment as a test expects it: the clip asked for ("" when none is) and what became of it.
struct Segment {
  std::string clip;
  SegmentVoice voice = SegmentVoice::kClip;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// A line reduced to what the tests compare, without its text. In the expected values, a line that
// is not kSpoken has no segments.
struct Voiced {
  int number = 0;
  LineVoice voice = LineVoice::kSpoken;
  std::vector<Segment> segments;
  friend bool operator==(const Voiced&, const Voiced&) = default;
};

// GoogleTest prints a failed comparison through this operator; the voices appear as their numeric
// values.
std::ostream& operator<<(std::ostream& out, const Voiced& line) {
  out << "line " << line.number << " voice " << static_cast<int>(line.voice) << ":";
  for (const Segment& segment : line.segments) {
    out << " [" << segment.clip << " " << static_cast<int>(segment.voice) << "]";
  }
  return out;
}

constexpr auto kClip = SegmentVoice::kClip;
constexpr auto kNoClip = SegmentVoice::kNoClip;
constexpr auto kEmpty = SegmentVoice::kEmpty;
constexpr auto kNotVoiced = SegmentVoice::kNotVoiced;

// The lines as the tests compare them; every found clip names the entry the archive has.
std::vector<Voiced> Lines(const std::vector<VoicedLine>& voiced) {
  std::vector<Voiced> lines;
  for (const VoicedLine& line : voiced) {
    Voiced compared{line.number, line.voice, {}};
    for (const VoiceSegment& segment : line.segments) {
      compared.segments.push_back({segment.clip, segment.voice});
      // An entry must be there exactly when the voice is kClip. A segment marked found without an
      // entry fails here, and so does a missing clip that carries one.
      EXPECT_EQ(segment.entry.has_value(), segment.voice == kClip) << segment.clip;
      if (segment.entry) {
        EXPECT_EQ(segment.entry->name, segment.clip);
      }
    }
    lines.push_back(std::move(compared));
  }
  return lines;
}

// An archive holding a clip of made-up bytes for each name.
ArchiveTable ArchiveWith(const std::vector<std::string>& clips) {
  ArchiveSpec spec;
  spec.compression = 1;
  for (const std::string& clip : clips) spec.files.push_back({clip, {}, 2000});
  const std::string bytes = BuildArchive(spec).bytes;
  // The whole archive is in memory, so the bytes given and the full size are the same.
  ArchiveTableResult table = ReadArchiveTable(bytes, bytes.size());
  // EXPECT and not ASSERT, since ASSERT works only in functions that return void. After a failure
  // the table is still returned and the test goes on.
  EXPECT_TRUE(table.ok()) << table.problem.message;
  return table.table;
}

std::vector<VoicedLine> DialogueVoiceOf(const DogSpec& spec, const ArchiveTable& archive) {
  const std::string bytes = BuildDog(spec).bytes;
  const LoadResult loaded = LoadDOG(std::string_view(bytes), "BOB1.DOG");
  EXPECT_EQ(loaded.status, LoadStatus::kComplete) << loaded.error;
  // The key is read back from the built bytes and compared with the spec, as it begins each clip
  // name. The fallback to 0 below only lets the call go ahead once that check has failed.
  const std::optional<int> talk_key = TalkKey(bytes);
  EXPECT_EQ(talk_key, spec.talk_key);
  return DialogueVoice(loaded.table, talk_key.value_or(0), archive);
}

// Only the messages, as the program numbers them.
std::vector<Voiced> Messages(const std::vector<Voiced>& lines) {
  std::vector<Voiced> messages;
  for (const Voiced& line : lines) {
    // Drops the rows numbered 0 and keeps the others in order, so an index here can differ from
    // the one in the table.
    if (line.number != 0) messages.push_back(line);
  }
  return messages;
}

// The archive of the game's voice in small, with made-up bytes for its clips.
ArchiveTable VoicedArchive() {
  const std::string bytes = BuildArchive(VoicedArchiveSpec("clip")).bytes;
  ArchiveTableResult table = ReadArchiveTable(bytes, bytes.size());
  EXPECT_TRUE(table.ok()) << table.problem.message;
  return table.table;
}

TEST(DialogueVoice, EachSpeakerLineAndSegmentAsksForItsClip) {
  const std::vector<VoicedLine> voiced = DialogueVoiceOf(VoicedDialogueSpec(), VoicedArchive());
  const std::vector<Voiced> expected = {
      {1, LineVoice::kSpoken, {{"06SSSSJ1.SB", kClip}, {"", kEmpty}}},
      {2, LineVoice::kSpoken, {{"060009J1.SB", kClip}, {"", kEmpty}}},
      {3,
       LineVoice::kSpoken,
       {{"060346J1.SB", kClip}, {"060346J2.SB", kClip}, {"060346J3.SB", kNoClip}, {"", kEmpty}}},
      {4, LineVoice::kRepeatedId, {}},
      {5, LineVoice::kIdZero, {}},
      {6, LineVoice::kSpoken, {{"060001P1.SB", kClip}}},
      {7, LineVoice::kSpoken, {{"060008P1.SB", kClip}, {"060008P2.SB", kClip}}},
      {8, LineVoice::kRepeatedId, {}},
      {9, LineVoice::kSpoken, {{"", kNotVoiced}, {"060005P2.SB", kClip}}},
      {10, LineVoice::kCodesOnly, {}},
      {11, LineVoice::kNotSpeech, {}},
      {12, LineVoice::kSpoken, {{"06XXXXP1.SB", kClip}}},
      {13, LineVoice::kSpoken, {{"06XXXXJ1.SB", kClip}, {"", kEmpty}}},
      {14, LineVoice::kNotRead, {}},
  };
  const std::vector<Voiced> lines = Lines(voiced);
  EXPECT_EQ(Messages(lines), expected);
  // One line for every row of the table, the empty ones too.
  for (const Voiced& line : lines) {
    if (line.number == 0) {
      EXPECT_EQ(line.voice, LineVoice::kEmpty);
    }
  }
  // Indexes the unfiltered rows from 0, so this is the third row's second segment, not a lookup by
  // message number.
  EXPECT_EQ(voiced[2].SegmentText(voiced[2].segments[1]), "That's the one!");
}

TEST(DialogueVoice, WithoutAnArchiveEveryClipIsMissing) {
  const std::vector<Voiced> lines = Messages(Lines(DialogueVoiceOf(VoicedDialogueSpec(), {})));
  // Stops the test before lines[0] would be read from an empty list.
  ASSERT_GE(lines.size(), 1u);
  EXPECT_EQ(lines[0].segments[0], (Segment{"06SSSSJ1.SB", kNoClip}));
}

TEST(DialogueVoice, OpeningLineAndReplyOfZeroAreNotSpoken) {
  DogSpec spec = VoicedDialogueSpec();
  spec.block1.front().text = "0";
  // The same text gets two outcomes: the first entry is the other speaker's greeting, message 12,
  // and the second the protagonist's reply, message 13. With just these two entries, message 13 is
  // the last one.
  spec.block4 = {"0", "0"};
  const std::vector<Voiced> lines = Messages(Lines(DialogueVoiceOf(spec, {})));
  EXPECT_EQ(lines.front(), (Voiced{1, LineVoice::kStartsWithZero, {}}));
  // The greeting "0" is spoken as it stands, and has no clip.
  EXPECT_EQ(lines[lines.size() - 2], (Voiced{12, LineVoice::kSpoken, {{"06XXXXP1.SB", kNoClip}}}));
  EXPECT_EQ(lines.back(), (Voiced{13, LineVoice::kStartsWithZero, {}}));
}

TEST(DialogueVoice, AFirstLineWithAnIdIsAnOption) {
  DogSpec spec = VoicedDialogueSpec();
  // With an id, the first line is named like any option: 0x2a becomes 002A where SSSS would stand.
  spec.block1.front() = Line(0x2a, "Hello.");
  const std::vector<Voiced> lines = Messages(Lines(DialogueVoiceOf(spec, {})));
  EXPECT_EQ(lines.front(), (Voiced{1, LineVoice::kSpoken, {{"06002AJ1.SB", kNoClip}}}));
}

TEST(CutsceneVoice, EachObjectsSentenceAsksForItsClips) {
  const GameTextReadResult cutscene =
      ReadCutsceneFile("C70D.CUT", BuildCutscene(VoicedCutsceneSpec()).bytes);
  ASSERT_TRUE(cutscene.ok()) << cutscene.error.Message();
  const ArchiveTable archive = VoicedArchive();
  const std::vector<Voiced> expected = {
      {1, LineVoice::kSpoken, {{"", kEmpty}, {"C70D_012.SB", kClip}}},
      {2, LineVoice::kEmpty, {}},
      {3, LineVoice::kSpoken, {{"", kNotVoiced}, {"", kNotVoiced}, {"C70D_033.SB", kNoClip}}},
      {4, LineVoice::kSpoken, {{"C70D_041.SB", kNoClip}}},
      {5, LineVoice::kSpoken, {{"C70D_051.SB", kClip}}},
      {6, LineVoice::kCodesOnly, {}},
  };
  EXPECT_EQ(Lines(CutsceneVoice(*cutscene.text, archive)), expected);
}

TEST(StringsVoice, RepliesAndDescriptionsAskForJoesClips) {
  const StringsSpec spec = SmallStrings();
  // The sizes must come from the same spec as the file, because the layout tells where one section
  // ends and the next begins, for the reader and for StringsVoice alike.
  const StringsLayout layout{SectionSizes(spec)};
  const GameTextReadResult strings = ReadStringsFile("QUEEN2.JAS", BuildStringsFile(spec), layout);
  ASSERT_TRUE(strings.ok()) << strings.error.Message();
  // These are clip 41 segment 2, clip 1 segment 2 and clip 30 segment 1: the first description,
  // the first reply and the thirtieth reply.
  const ArchiveTable archive = ArchiveWith({"JOE00412.SB", "JOE00012.SB", "JOE00301.SB"});
  const std::vector<Voiced> lines = Lines(StringsVoice(*strings.text, layout, archive));

  // The three descriptions (lines 1 to 3), then the 36 replies (lines 9 to 44); the object names,
  // rooms and verbs between them and the sections after them are never spoken.
  ASSERT_EQ(lines.size(), 3u + 36u);
  // Descriptions come first in the result though their clip numbers follow the replies'. The empty
  // first segment is counted, so the spoken part asks for segment 2.
  EXPECT_EQ(lines[0], (Voiced{1, LineVoice::kSpoken, {{"", kEmpty}, {"JOE00412.SB", kClip}}}));
  EXPECT_EQ(lines[1], (Voiced{2, LineVoice::kNotSpeech, {}}));  // runs C01A.CUT
  // Description 3 is clip 40 + 3 = 43, which the archive does not hold.
  EXPECT_EQ(lines[2], (Voiced{3, LineVoice::kSpoken, {{"JOE00431.SB", kNoClip}}}));
  EXPECT_EQ(lines[3], (Voiced{9, LineVoice::kSpoken, {{"", kEmpty}, {"JOE00012.SB", kClip}}}));
  EXPECT_EQ(lines[3 + 29], (Voiced{38, LineVoice::kSpoken, {{"JOE00301.SB", kClip}}}));  // "Close"
}

TEST(Voice, OtherKindsOfTextHaveNoVoice) {
  const StringsSpec spec = SmallStrings();
  const GameTextReadResult strings =
      ReadStringsFile("QUEEN2.JAS", BuildStringsFile(spec), {SectionSizes(spec)});
  // The text is dereferenced next, so a failed read has to end the test here.
  ASSERT_TRUE(strings.ok());
  // Text of the wrong kind gives an empty list, not lines marked as unspoken; the strings function
  // is given a cutscene below for the same answer.
  EXPECT_TRUE(CutsceneVoice(*strings.text, {}).empty());
  const GameTextReadResult cutscene =
      ReadCutsceneFile("C70D.CUT", BuildCutscene(GameShapedCutscene(1)).bytes);
  ASSERT_TRUE(cutscene.ok());
  EXPECT_TRUE(StringsVoice(*cutscene.text, {SectionSizes(spec)}, {}).empty());
}

}  // namespace
}  // namespace pemo
