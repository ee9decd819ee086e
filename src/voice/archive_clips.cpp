/*
 * Gets a named clip out of an archive and decodes it. LoadClip reads the entry's bytes, takes the
 * compression from the archive's table and hands both to DecodeClip, which goes on to the MP3
 * decoder or refuses. Failures to read and to decode come back in the same result type, so a
 * caller tests ok() once.
 */
#include "voice/archive_clips.h"

#include <string>

#include "voice/mp3_decoder.h"
#include "voice/speech_compression.h"

namespace pemo {

ClipDecodeResult DecodeClip(std::string_view bytes, SpeechCompression compression,
                            const std::string& name, ClipSamples samples) {
  if (compression != SpeechCompression::kMp3) {
    ClipDecodeResult result;
    result.failure = ClipFailure::kNotMp3;
    result.error = {FileFailure::kBadContent, name,
                    "the archive's speech is " + std::string(SpeechCompressionName(compression)) +
                        ", not MP3, which is the only speech Pemo decodes"};
    return result;
  }
  return DecodeMp3Clip(bytes, name, samples);
}

ClipDecodeResult LoadClip(const GameArchive& archive, std::string_view clip_name,
                          ClipSamples samples) {
  const std::string name(clip_name);
  const EntryBytesResult bytes = archive.ReadEntry(clip_name);
  if (!bytes.ok()) {
    ClipDecodeResult result;
    // An entry the archive does not list is kept apart from a failed read, so callers can tell a
    // clip that does not exist from an archive in trouble.
    const bool missing = bytes.problem.error == ArchiveError::kUnknownEntry;
    result.failure = missing ? ClipFailure::kNoClip : ClipFailure::kCannotRead;
    result.error = {missing ? FileFailure::kBadContent : FileFailure::kCannotRead, name,
                    bytes.problem.message};
    return result;
  }
  return DecodeClip(bytes.bytes, SpeechCompressionOf(archive.table()), name, samples);
}

}  // namespace pemo
