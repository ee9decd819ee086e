// pemo-batch voice: the clips of a file's spoken segments, listed with durations or written out.
#include "batch_voice.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "batch_commands.h"
#include "batch_errors.h"
#include "command_arguments.h"
#include "dialogue/dog_reader.h"
#include "dialogue/talk_key.h"
#include "game_files.h"
#include "gametext/game_text.h"
#include "gametext/strings_file.h"
#include "output_folder.h"
#include "voice/archive_clips.h"
#include "voice/clip_names.h"
#include "voice/speech_compression.h"
#include "voice/voice_lines.h"

namespace pemo::batch {
namespace {

constexpr std::string_view kUsage = "usage: pemo-batch voice ARCHIVE NAME [NNN] [--extract DIR]\n";

// Returns the exit code so that a caller can report and leave in one statement.
int Usage(const std::string& error, std::ostream& err) {
  err << "pemo-batch: " << error << '\n' << kUsage;
  return kExitUsage;
}

// Decides which reader VoiceOfEntry uses, what a line is called in the output and how some reasons
// are worded.
enum class SpokenFile { kDialogue, kCutscene, kStrings };

// What the first column counts in each kind of file.
std::string_view LineNoun(SpokenFile kind) {
  switch (kind) {
    case SpokenFile::kDialogue:
      return "message";
    case SpokenFile::kCutscene:
      return "sentence";
    case SpokenFile::kStrings:
      // Leaves the switch for the return below it, which also gives the function a result if kind
      // holds none of the listed values.
      break;
  }
  return "line";
}

// The name alone decides; the contents are not looked at. Other kinds of game text give nullopt,
// which VoiceOfEntry reports as holding no speech.
std::optional<SpokenFile> SpokenFileOf(std::string_view name) {
  if (IsDialogueFileName(name)) return SpokenFile::kDialogue;
  const std::optional<GameTextKind> kind = GameTextKindOfName(name);
  if (kind == GameTextKind::kCutscene) return SpokenFile::kCutscene;
  if (kind == GameTextKind::kStrings) return SpokenFile::kStrings;
  return std::nullopt;
}

// Fills the duration column for a line without speech. A spoken line gives an empty string, but
// List asks only about the others.
std::string NeverSpoken(LineVoice voice, SpokenFile kind) {
  switch (voice) {
    case LineVoice::kSpoken:
      break;
    case LineVoice::kEmpty:
      return "never spoken: no text";
    case LineVoice::kCodesOnly:
      return "never spoken: control codes alone";
    case LineVoice::kNotSpeech:
      // One LineVoice value covers two cases, so the kind of file is needed to word the reason.
      return kind == SpokenFile::kDialogue ? "never spoken: the cutscene file name"
                                           : "never spoken: names a file the game runs";
    case LineVoice::kIdZero:
      return "never spoken: the other character's line of id 0";
    case LineVoice::kRepeatedId:
      return "never spoken: an earlier line has its id";
    case LineVoice::kStartsWithZero:
      return "never spoken: starts with 0";
    case LineVoice::kNotRead:
      return "never spoken: the game reads only the first two lines after the cutscene";
  }
  return {};
}

struct Voiced {
  int exit_code = kExitOk;  // not kExitOk: the reason is on err already
  SpokenFile kind = SpokenFile::kDialogue;
  std::vector<VoicedLine> lines;
};

// The lines of the entry name, with their clips in the archive.
Voiced VoiceOfEntry(const GameArchive& archive, const std::string& name, std::ostream& err) {
  Voiced voiced;
  // Everything after this uses the name stored in the entry, not the one typed by the user.
  const ArchiveEntry* entry = archive.table().Find(name);
  if (entry == nullptr) {
    err << "pemo-batch: " << archive.path() << ": has no entry " << name << '\n';
    voiced.exit_code = kExitFailed;
    return voiced;
  }
  const std::optional<SpokenFile> kind = SpokenFileOf(entry->name);
  // Checked before the entry is read, so a name of the wrong kind costs no read. It counts as a
  // wrong argument, while a name the archive lacks gives kExitFailed.
  if (!kind) {
    err << "pemo-batch: " << entry->name
        << ": holds no speech: give a dialogue file (.DOG), a cutscene (.CUT) or "
        << kStringsFileName << '\n';
    voiced.exit_code = kExitUsage;
    return voiced;
  }
  voiced.kind = *kind;
  EntryBytesResult bytes = archive.ReadEntry(entry->name);
  if (!bytes.ok()) {
    err << "pemo-batch: " << archive.path() << ": " << bytes.problem.message << '\n';
    voiced.exit_code = ExitCodeFor(bytes.problem);
    return voiced;
  }
  const ArchiveTable& table = archive.table();
  if (*kind == SpokenFile::kDialogue) {
    const LoadResult loaded = LoadDOG(std::string_view(bytes.bytes), entry->name);
    // Only a complete load is accepted. A list from a file that stopped early would lack its later
    // messages without saying so.
    if (loaded.status != LoadStatus::kComplete) {
      err << "pemo-batch: " << archive.path() << ": " << entry->name << ": "
          << (loaded.status == LoadStatus::kNotDialogueFile ? "not a dialogue file"
                                                            : loaded.error.reason)
          << '\n';
      voiced.exit_code = kExitFailed;
      return voiced;
    }
    // A file that yields no talk key is looked up with key 0 instead of being refused.
    voiced.lines = DialogueVoice(loaded.table, TalkKey(bytes.bytes).value_or(0), table);
    return voiced;
  }
  const GameTextReadResult text = ReadGameText(entry->name, bytes.bytes);
  if (!text.ok()) {
    err << "pemo-batch: " << archive.path() << ": " << text.error.Message() << '\n';
    voiced.exit_code = kExitFailed;
    return voiced;
  }
  // Only the two text kinds get this far, since dialogue has returned above, so anything but a
  // cutscene is the strings file.
  voiced.lines = *kind == SpokenFile::kCutscene
                     ? CutsceneVoice(*text.text, table)
                     : StringsVoice(*text.text, GameStringsLayout(), table);
  return voiced;
}

// Two decimals, so 1.5 gives "1.50 s". snprintf cuts the text to fit the buffer, so a huge value
// cannot run past it.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

// The listing: one row per segment of a spoken line, one per line never spoken.
int List(const GameArchive& archive, const Voiced& voiced,
         const std::vector<const VoicedLine*>& lines, std::ostream& out, std::ostream& err) {
  const SpeechCompression compression = SpeechCompressionOf(archive.table());
  int code = kExitOk;
  // Speech of another kind does not stop the listing: clips and texts are still shown, with "not
  // MP3" as duration, but the command ends with kExitFailed.
  if (compression != SpeechCompression::kMp3) {
    err << "pemo-batch: " << archive.path() << ": the speech is "
        << SpeechCompressionName(compression) << ", not MP3: no durations\n";
    code = kExitFailed;
  }
  FileSource::OpenResult file = FileSource::Open(archive.path());
  if (!file.source) {
    err << "pemo-batch: " << archive.path() << ": cannot read: " << file.error << '\n';
    return kExitUsage;
  }

  // The table is built in memory and printed at the end, so a read failure halfway leaves out
  // empty instead of with part of a listing.
  std::string text = std::string(LineNoun(voiced.kind)) + "\tsegment\tclip\tduration\ttext\n";
  // Held back until the table is out, so that these messages do not land between its rows.
  std::string problems;
  for (const VoicedLine* line : lines) {
    const std::string number = std::to_string(line->number);
    if (line->voice != LineVoice::kSpoken) {
      text += number + "\t\t\t" + NeverSpoken(line->voice, voiced.kind) + '\t' +
              EscapeCell(line->text) + '\n';
      continue;
    }
    for (const VoiceSegment& segment : line->segments) {
      std::string duration;
      switch (segment.voice) {
        case SegmentVoice::kEmpty:
          duration = "empty";
          break;
        case SegmentVoice::kNotVoiced:
          duration = "not voiced";
          break;
        case SegmentVoice::kNoClip:
          duration = "no clip";
          break;
        case SegmentVoice::kClip: {
          if (compression != SpeechCompression::kMp3) {
            duration = "not MP3";
            break;
          }
          const EntryBytesResult bytes =
              ReadEntryBytes(*file.source, archive.table(), *segment.entry);
          // An entry that cannot be read ends the command, unlike a clip that does not decode,
          // which costs only its own duration.
          if (!bytes.ok()) {
            err << "pemo-batch: " << archive.path() << ": " << bytes.problem.message << '\n';
            return ExitCodeFor(bytes.problem);
          }
          // kCountOnly is enough here, because only the length is shown and the sound itself is
          // not used.
          const ClipDecodeResult clip =
              DecodeClip(bytes.bytes, compression, segment.clip, ClipSamples::kCountOnly);
          if (clip.ok()) {
            duration = Seconds(clip.sound.Seconds());
          } else {
            duration = "does not decode";
            problems += "pemo-batch: " + archive.path() + ": " + segment.clip + ": " +
                        clip.error.reason + '\n';
            code = kExitFailed;
          }
          break;
        }
      }
      text += number + '\t' + std::to_string(segment.number) + '\t' + segment.clip + '\t' +
              duration + '\t' + EscapeCell(line->SegmentText(segment)) + '\n';
    }
  }
  out << text;
  // Flushed before the problems are written, so that they follow the table when both streams go to
  // one terminal.
  out.flush();
  err << problems;
  return code;
}

// Works in two passes: it collects the clips and claims all their file names, then copies the
// bytes. The clips are written as stored, without decoding, so speech that is not MP3 can be
// extracted although List shows no durations for it.
int Extract(const GameArchive& archive, const std::vector<const VoicedLine*>& lines,
            const std::string& dir, std::ostream& out, std::ostream& err) {
  const std::string_view extension = ClipFileExtension(SpeechCompressionOf(archive.table()));
  // Pointers into the segments of the caller's lines, which must outlive this call and stay
  // unchanged during it.
  std::vector<const VoiceSegment*> clips;
  std::set<std::string> seen;
  for (const VoicedLine* line : lines) {
    for (const VoiceSegment& segment : line->segments) {
      // Segments that share a clip give one file, in the order of first use. The entry is tested
      // first, so a segment without one never marks its clip name as seen.
      if (segment.entry && seen.insert(segment.clip).second) clips.push_back(&segment);
    }
  }
  std::optional<OutputFolder> folder = OutputFolder::Make(dir, err);
  if (!folder) return kExitUsage;
  // The suffix is cut off by length without being compared, so each clip name must end in
  // kClipSuffix. The extension replaces it to match the archive's compression.
  auto file_name = [&](const VoiceSegment& clip) {
    return clip.clip.substr(0, clip.clip.size() - kClipSuffix.size()) + std::string(extension);
  };
  // Every file's name is taken before the first is written.
  int claimed = kExitOk;
  for (const VoiceSegment* clip : clips) {
    // The loop goes on after a refusal, so each name that cannot be taken is reported in one run.
    // Taking the maximum keeps a failure from being replaced by a later success and relies on
    // kExitOk being the lowest code.
    claimed = std::max(claimed, folder->Claim(file_name(*clip), clip->clip, err));
  }
  if (claimed != kExitOk) {
    err << "pemo-batch: nothing written\n";
    return claimed;
  }
  FileSource::OpenResult file = FileSource::Open(archive.path());
  if (!file.source) {
    err << "pemo-batch: " << archive.path() << ": cannot read: " << file.error << '\n';
    return kExitUsage;
  }
  for (const VoiceSegment* clip : clips) {
    const EntryBytesResult bytes = ReadEntryBytes(*file.source, archive.table(), *clip->entry);
    if (!bytes.ok()) {
      err << "pemo-batch: " << archive.path() << ": " << bytes.problem.message << '\n';
      return ExitCodeFor(bytes.problem);
    }
    if (!folder->Write(file_name(*clip), bytes.bytes, err)) return kExitUsage;
  }
  // Must succeed before the success line is printed. With no clips to write, the line still
  // appears with a count of 0 and the command succeeds.
  if (!folder->Flush(err)) return kExitUsage;
  out << "wrote " << Counted(static_cast<long long>(clips.size()), "clip", "clips") << " to "
      << folder->path() << '\n';
  return kExitOk;
}

}  // namespace

int VoiceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr OptionSpec kOptions[] = {{"--extract", true}};
  static constexpr std::string_view kFiles[] = {"ARCHIVE", "NAME"};
  // NNN is optional, so it is not among the required files and comes in through more_files. The
  // parser then sets no upper limit, which is why the count is checked below.
  const CommandArguments given = ParseCommandArguments(args, kOptions, kFiles, /*more_files=*/true);
  if (!given.ok()) return Usage(given.error, err);
  if (given.files.size() > 3) return Usage("extra argument '" + given.files[3] + "'", err);
  if (given.Values("--extract").size() > 1) return Usage("--extract given twice", err);
  std::optional<int> wanted;
  if (given.files.size() == 3) {
    const std::string& arg = given.files[2];
    int number = 0;
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), number);
    // The whole argument must be a number: "12a" stops at the "a", "0" is below 1, and a number
    // too large for an int comes back as an error. "-3" does not get here, since the parser takes
    // it for an option.
    if (error != std::errc() || end != arg.data() + arg.size() || number < 1) {
      return Usage("'" + arg + "' is no number of a message, sentence or line (1, 2, ...)", err);
    }
    wanted = number;
  }

  const std::string& path = given.files[0];
  OpenArchiveResult opened = OpenArchive(path);
  if (!opened.ok()) {
    err << "pemo-batch: " << path << ": " << opened.problem.message << '\n';
    return ExitCodeFor(opened.problem);
  }
  const GameArchive& archive = opened.archive;
  const Voiced voiced = VoiceOfEntry(archive, given.files[1], err);
  if (voiced.exit_code != kExitOk) return voiced.exit_code;

  // The lines asked for: one by its number, or all that have text.
  std::vector<const VoicedLine*> lines;
  // The list holds pointers into voiced.lines, which is const and lives until the command returns,
  // so they stay valid in List and Extract.
  for (const VoicedLine& line : voiced.lines) {
    // A line asked for by number is kept even without text, so that the listing can say why it is
    // silent. Without a number such lines are left out.
    if (wanted ? line.number == *wanted : line.voice != LineVoice::kEmpty) lines.push_back(&line);
  }
  // Only a number can miss. Without one, an entry with no text gives a listing of just the header
  // and no error.
  if (wanted && lines.empty()) {
    // Not every line of the strings file is a description or reply, so a number can lie within the
    // file and still match nothing; the message says so instead of denying the line exists.
    if (voiced.kind == SpokenFile::kStrings) {
      err << "pemo-batch: line " << *wanted << " of " << kStringsFileName
          << " is no description or reply\n";
    } else {
      err << "pemo-batch: " << given.files[1] << " has no " << LineNoun(voiced.kind) << ' '
          << *wanted << '\n';
    }
    return kExitUsage;
  }
  if (given.Has("--extract")) {
    return Extract(archive, lines, given.Values("--extract").front(), out, err);
  }
  return List(archive, voiced, lines, out, err);
}

}  // namespace pemo::batch
