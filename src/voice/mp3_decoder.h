// MP3 speech decoded with libmpg123, so that a clip's duration and samples are had without a
// sound card. Any bytes are taken: a clip that does not decode is reported, never a crash.
#pragma once

#include <string>
#include <string_view>

#include "voice/clip_sound.h"

namespace pemo {

// The clip's bytes (bare MP3 frames, as the archive keeps them, or a file with tags) decoded to
// 16-bit samples at the clip's own rate and channels; `name` names it in the error. Safe to call
// from several threads at once.
ClipDecodeResult DecodeMp3Clip(std::string_view bytes, const std::string& name,
                               ClipSamples samples = ClipSamples::kKeep);

}  // namespace pemo
