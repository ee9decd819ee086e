// The clips this folder's build encodes, read by the tests, the benchmark and the fuzz seeds:
// speech_1s (1.0 s), speech_2s (2.5 s) and speech_long (11.5 s) in the game's shape, 11,025 Hz
// mono; stereo_22k (0.5 s), 22,050 Hz stereo. Empty when the build has not made it.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace pemo {

inline std::string VoiceClip(const std::string& name) {
  std::ifstream in(std::string(PEMO_VOICE_CLIPS) + "/" + name + ".mp3", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace pemo
