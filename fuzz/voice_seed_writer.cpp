// Writes the seed corpora of the voice's fuzzers into the directory given: clips that lame
// encoded at build time, whole, cut short, behind junk and run together, for the decoder; the
// voiced conversation and cutscene of the archive generator for the clip names.
#include <string>

#include "seed_directory.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/voice_clips/voice_clips.h"

int main(int argc, char** argv) {
  const auto directory = pemo::fuzz::SeedDirectory(argc, argv, "voice_seed_writer");
  if (!directory) return 2;
  const auto clips = *directory / "mp3_clip";
  const auto lines = *directory / "voice_lines";
  std::filesystem::create_directories(clips);
  std::filesystem::create_directories(lines);

  const std::string one = pemo::VoiceClip("speech_1s");
  const std::string stereo = pemo::VoiceClip("stereo_22k");
  if (one.empty() || stereo.empty()) {
    std::cerr << "voice_seed_writer: the test clips are missing from " << PEMO_VOICE_CLIPS << "\n";
    return 1;
  }
  pemo::fuzz::WriteSeed(clips / "speech_1s", one);
  pemo::fuzz::WriteSeed(clips / "stereo_22k", stereo);
  pemo::fuzz::WriteSeed(clips / "cut_short", one.substr(0, one.size() / 3));
  pemo::fuzz::WriteSeed(clips / "junk_first", std::string(200, '\xFF') + one);
  pemo::fuzz::WriteSeed(clips / "format_changes", one.substr(0, 600) + stereo.substr(0, 600));
  pemo::fuzz::WriteSeed(clips / "frame_header", one.substr(0, 4));

  pemo::fuzz::WriteSeed(lines / "conversation", pemo::BuildDog(pemo::VoicedDialogueSpec()).bytes);
  pemo::fuzz::WriteSeed(lines / "cutscene", pemo::BuildCutscene(pemo::VoicedCutsceneSpec()).bytes);
  return 0;
}
