// How an archive stores its speech (the .SB entries): its header's compression byte, which
// holds for every speech entry at once.
#pragma once

#include <string_view>

#include "archive/archive_table.h"

namespace pemo {

// The header byte that names the compression.
inline constexpr std::size_t kSpeechCompressionOffset = 12;

enum class SpeechCompression {
  kNone,  // raw Sound Blaster data
  kMp3,   // the freeware CD release
  kOggVorbis,
  kFlac,
  kUnknown,  // a byte the game knows no compression for
};

SpeechCompression SpeechCompressionOf(const ArchiveTable& table);

// "MP3", "Ogg Vorbis", ... for messages.
std::string_view SpeechCompressionName(SpeechCompression compression);

// The extension a clip written out as a file of its own gets, so that a player knows it: ".mp3",
// ".ogg", ".flac"; raw data and the unknown keep the archive's ".sb".
std::string_view ClipFileExtension(SpeechCompression compression);

}  // namespace pemo
