// The clips that tools/voice_clips encodes at build time, read for a test.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace pemo::test_support {

// speech_1s (1.0 s), speech_2s (2.5 s), speech_long (11.5 s): the game's shape, 11,025 Hz mono;
// stereo_22k (0.5 s): 22,050 Hz stereo.
inline std::string TestClip(const std::string& name) {
  std::ifstream in(std::string(PEMO_VOICE_CLIPS) + "/" + name + ".mp3", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace pemo::test_support
