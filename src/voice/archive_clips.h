// The clips of an opened archive: found by name, read and decoded by the archive's compression,
// for playing or for a duration. The window calls these off its own thread while it goes on:
// each call opens the archive for itself and shares nothing with another.
#pragma once

#include <string_view>

#include "archive/game_archive.h"
#include "voice/clip_sound.h"
#include "voice/speech_compression.h"

namespace pemo {

// The clip of that name (as the game finds it, in upper case), decoded.
ClipDecodeResult LoadClip(const GameArchive& archive, std::string_view clip_name,
                          ClipSamples samples = ClipSamples::kKeep);

// The same for bytes already read from an archive whose speech is of that compression.
ClipDecodeResult DecodeClip(std::string_view bytes, SpeechCompression compression,
                            const std::string& name, ClipSamples samples = ClipSamples::kKeep);

}  // namespace pemo
