// Any bytes as a speech clip: the decoder never crashes, never reads out of bounds and always
// ends; what it decodes is whole frames of one rate and channel count, kept or only counted
// alike, and what it cannot decode it names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "voice/mp3_decoder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const pemo::ClipDecodeResult kept = pemo::DecodeMp3Clip(bytes, "FUZZ.SB");
  const pemo::ClipDecodeResult counted =
      pemo::DecodeMp3Clip(bytes, "FUZZ.SB", pemo::ClipSamples::kCountOnly);
  Check(kept.failure == counted.failure);
  if (!kept.ok()) {
    Check(!kept.error.reason.empty() && kept.error.path == "FUZZ.SB");
    return 0;
  }
  const pemo::ClipSound& sound = kept.sound;
  Check(sound.rate > 0 && (sound.channels == 1 || sound.channels == 2));
  Check(sound.frames > 0 && sound.frames <= std::int64_t{pemo::kMaxClipSeconds} * sound.rate);
  Check(sound.samples.size() == static_cast<std::size_t>(sound.frames * sound.channels));
  Check(counted.sound.frames == sound.frames && counted.sound.samples.empty());
  return 0;
}
