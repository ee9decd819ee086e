// Any bytes as a dialogue file and as a cutscene, with the voice each line asks for: the clip
// names are made for whatever ids, talk key and codes the bytes hold, one line per row or
// sentence, and every segment lies within its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "archive/archive_table.h"
#include "dialogue/dog_reader.h"
#include "dialogue/talk_key.h"
#include "gametext/cutscene_file.h"
#include "voice/voice_lines.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckLines(const std::vector<pemo::VoicedLine>& lines) {
  for (const pemo::VoicedLine& line : lines) {
    Check(line.voice == pemo::LineVoice::kSpoken || line.segments.empty());
    for (const pemo::VoiceSegment& segment : line.segments) {
      Check(segment.begin + segment.length <= line.text.size());
      const bool asks = segment.voice == pemo::SegmentVoice::kClip ||
                        segment.voice == pemo::SegmentVoice::kNoClip;
      Check(asks == !segment.clip.empty());
      Check(!segment.entry);  // the archive is empty
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const pemo::ArchiveTable no_archive;
  const pemo::LoadResult loaded = pemo::LoadDOG(bytes, "FUZZ.DOG");
  if (loaded.status != pemo::LoadStatus::kNotDialogueFile) {
    const std::vector<pemo::VoicedLine> lines =
        pemo::DialogueVoice(loaded.table, pemo::TalkKey(bytes).value_or(0), no_archive);
    Check(lines.size() == loaded.table.rows.size());
    CheckLines(lines);
  }
  const pemo::GameTextReadResult cutscene = pemo::ReadCutsceneFile("FUZZ.CUT", bytes);
  if (cutscene.ok()) {
    const std::vector<pemo::VoicedLine> lines = pemo::CutsceneVoice(*cutscene.text, no_archive);
    Check(lines.size() + 1 == cutscene.text->units.size() || cutscene.text->units.empty());
    CheckLines(lines);
  }
  return 0;
}
