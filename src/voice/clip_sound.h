// A speech clip decoded for playing: its samples and how long it plays, or why it cannot be had.
#pragma once

#include <cstdint>
#include <vector>

#include "files/file_error.h"

namespace pemo {

struct ClipSound {
  int rate = 0;                       // samples a second of each channel
  int channels = 0;                   // 1 or 2, interleaved
  std::int64_t frames = 0;            // samples of each channel
  std::vector<std::int16_t> samples;  // 16-bit signed; empty when only measured

  double Seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }
};

// Whether a decoding keeps the samples or only counts them for the duration.
enum class ClipSamples {
  kKeep,
  kCountOnly,
};

enum class ClipFailure {
  kNone,
  kNoClip,         // the archive has no entry of the name
  kCannotRead,     // the archive cannot be read
  kNotMp3,         // the archive's speech is of a compression Pemo does not decode
  kUndecodable,    // the bytes hold no MP3 audio, or the decoder gave up on them
  kFormatChanges,  // the sample rate or the channels change part-way
  kTooLong,        // it plays longer than any clip could (kMaxClipSeconds)
};

// The game's longest clip plays 11.5 s; a clip claiming far more is not speech, and its samples
// would take memory out of all proportion to its bytes.
inline constexpr int kMaxClipSeconds = 120;

struct ClipDecodeResult {
  ClipFailure failure = ClipFailure::kNone;
  FileError error;  // the clip's name and the reason, when it failed
  ClipSound sound;

  bool ok() const { return failure == ClipFailure::kNone; }
};

}  // namespace pemo
