// Finding and decoding a clip before it plays, from an archive of the game's size (54 MB, 7,671
// entries) on the disk: the entry looked up by name, read and decoded to its samples. The target
// is at most 50 ms for the game's longest clip (11.5 s), which the window decodes off its own
// thread while the player waits for the line. Beside it the median clip (2.5 s) and the durations
// of every clip of a conversation, which a listing or the window's first look at a file needs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "archive/game_archive.h"
#include "dialogue/dog_reader.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/voice_clips/voice_clips.h"
#include "voice/archive_clips.h"
#include "voice/voice_lines.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kGameArchiveSize = 54'000'000;

std::string Clip(const std::string& name) {
  std::string bytes = VoiceClip(name);
  if (bytes.empty()) std::abort();
  return bytes;
}

// The game's size, its voice in small among the made-up entries: every clip the longest one but
// 060001P1.SB, the median.
struct Archive {
  fs::path directory;
  GameArchive archive;

  Archive() {
    directory = fs::temp_directory_path() / ("pemo_voice_bench_" + std::to_string(::getpid()));
    fs::create_directories(directory);
    const std::string path = (directory / "queen.1c").string();
    ArchiveSpec spec = LargeArchiveSpec(kGameArchiveSize, 7671);
    spec.compression = 1;
    for (ArchiveFile& file : VoicedArchiveSpec(Clip("speech_long")).files) {
      if (file.name == "060001P1.SB") file.bytes = Clip("speech_2s");
      if (file.name.ends_with(".SB")) spec.files.push_back(std::move(file));
    }
    spec.files.push_back({"BOB1.DOG", BuildDog(VoicedDialogueSpec()).bytes});
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!WriteArchive(spec, out).ok) std::abort();
    out.close();
    OpenArchiveResult opened = OpenArchive(path);
    if (!opened.ok()) std::abort();
    archive = std::move(opened.archive);
  }
  ~Archive() {
    std::error_code ec;
    fs::remove_all(directory, ec);
  }
};

const GameArchive& TheArchive() {
  static Archive archive;
  return archive.archive;
}

void FindAndDecode(benchmark::State& state, const char* clip) {
  const GameArchive& archive = TheArchive();
  double seconds = 0;
  for (auto _ : state) {
    const ClipDecodeResult decoded = LoadClip(archive, clip);
    if (!decoded.ok()) state.SkipWithError(decoded.error.reason.c_str());
    seconds = decoded.sound.Seconds();
    benchmark::DoNotOptimize(decoded.sound.samples.data());
  }
  state.counters["clip_seconds"] = seconds;
}

void BM_FindAndDecodeTheLongestClip(benchmark::State& state) {
  FindAndDecode(state, "060346J1.SB");
}
BENCHMARK(BM_FindAndDecodeTheLongestClip)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindAndDecodeTheMedianClip(benchmark::State& state) { FindAndDecode(state, "060001P1.SB"); }
BENCHMARK(BM_FindAndDecodeTheMedianClip)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every segment of a conversation named, found and its clip measured.
void BM_DurationsOfAConversation(benchmark::State& state) {
  const GameArchive& archive = TheArchive();
  const EntryBytesResult bytes = archive.ReadEntry("BOB1.DOG");
  const LoadResult loaded = LoadDOG(std::string_view(bytes.bytes), "BOB1.DOG");
  int clips = 0;
  for (auto _ : state) {
    clips = 0;
    for (const VoicedLine& line : DialogueVoice(loaded.table, 6, archive.table())) {
      for (const VoiceSegment& segment : line.segments) {
        if (!segment.entry) continue;
        const ClipDecodeResult decoded = LoadClip(archive, segment.clip, ClipSamples::kCountOnly);
        if (!decoded.ok()) state.SkipWithError(decoded.error.reason.c_str());
        ++clips;
      }
    }
  }
  state.counters["clips"] = clips;
}
BENCHMARK(BM_DurationsOfAConversation)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pemo
