/*
 * Maps the archive header's compression byte to an enumerator, and the enumerator to a name for
 * messages and a file extension. A new compression needs a case in all three functions.
 */
#include "voice/speech_compression.h"

namespace pemo {

SpeechCompression SpeechCompressionOf(const ArchiveTable& table) {
  // The cast makes the byte 0 to 255 whether or not plain char is signed; values above 3 become
  // kUnknown and are not an error here.
  switch (static_cast<unsigned char>(table.header[kSpeechCompressionOffset])) {
    case 0:
      return SpeechCompression::kNone;
    case 1:
      return SpeechCompression::kMp3;
    case 2:
      return SpeechCompression::kOggVorbis;
    case 3:
      return SpeechCompression::kFlac;
    default:
      return SpeechCompression::kUnknown;
  }
}

std::string_view SpeechCompressionName(SpeechCompression compression) {
  switch (compression) {
    case SpeechCompression::kNone:
      return "raw Sound Blaster data";
    case SpeechCompression::kMp3:
      return "MP3";
    case SpeechCompression::kOggVorbis:
      return "Ogg Vorbis";
    case SpeechCompression::kFlac:
      return "FLAC";
    case SpeechCompression::kUnknown:
      break;
  }
  // Worded to follow "the archive's speech is" in DecodeClip's message.
  return "of an unknown compression";
}

std::string_view ClipFileExtension(SpeechCompression compression) {
  switch (compression) {
    case SpeechCompression::kMp3:
      return ".mp3";
    case SpeechCompression::kOggVorbis:
      return ".ogg";
    case SpeechCompression::kFlac:
      return ".flac";
    case SpeechCompression::kNone:
    case SpeechCompression::kUnknown:
      break;
  }
  return ".sb";
}

}  // namespace pemo
