/*
 * Decodes an MP3 clip held in memory through libmpg123. DecodeMp3Clip sets up a handle, gives the
 * library ReadMemory and SeekMemory in place of file access, then pulls blocks of samples until
 * the library reports the end or an error. The handle, the reader and the result are local to the
 * call, so calls share no state of this code. A failure returns a fresh result, so samples decoded
 * before it are dropped.
 */
#include "voice/mp3_decoder.h"

#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace pemo {
namespace {

// The clip's bytes as libmpg123 reads a file: from memory, with the end known, so that the last
// frame is decoded too.
struct MemoryReader {
  // Only a view: the caller's bytes must outlive the decoding.
  std::string_view bytes;
  // Stays between 0 and bytes.size(); ReadMemory's subtraction relies on this, as it would wrap
  // round if the position passed the end.
  std::size_t at = 0;
};

// Gives fewer bytes than asked near the end and then 0, which libmpg123 takes as the end of the
// file.
mpg123_ssize_t ReadMemory(void* handle, void* buffer, std::size_t size) {
  auto* reader = static_cast<MemoryReader*>(handle);
  const std::size_t count = std::min(size, reader->bytes.size() - reader->at);
  if (count > 0) std::memcpy(buffer, reader->bytes.data() + reader->at, count);
  reader->at += count;
  return static_cast<mpg123_ssize_t>(count);
}

// Follows lseek: returns the new position, or -1 with the position unchanged.
off_t SeekMemory(void* handle, off_t offset, int whence) {
  auto* reader = static_cast<MemoryReader*>(handle);
  off_t base = 0;
  if (whence == SEEK_CUR) {
    base = static_cast<off_t>(reader->at);
  } else if (whence == SEEK_END) {
    base = static_cast<off_t>(reader->bytes.size());
  } else if (whence != SEEK_SET) {
    return -1;
  }
  // Compares the offset with the room on either side, so base + offset is not formed until it is
  // known to fit. With 100 bytes and the position at 30, -31 is refused, while 70 is accepted and
  // lands exactly on the end.
  if (offset < -base || offset > static_cast<off_t>(reader->bytes.size()) - base) return -1;
  reader->at = static_cast<std::size_t>(base + offset);
  return static_cast<off_t>(reader->at);
}

struct HandleDeleter {
  void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

ClipDecodeResult Failed(ClipFailure failure, const std::string& name, std::string reason) {
  ClipDecodeResult result;
  result.failure = failure;
  result.error = {FileFailure::kBadContent, name, std::move(reason)};
  return result;
}

// MPG123_ERR only says that the details are in the handle, so its text is asked of the handle;
// other codes, and a handle that was never made, are described by the code alone.
ClipDecodeResult Undecodable(const std::string& name, mpg123_handle* handle, int code) {
  const char* reason = handle != nullptr && code == MPG123_ERR ? mpg123_strerror(handle)
                                                               : mpg123_plain_strerror(code);
  return Failed(ClipFailure::kUndecodable, name,
                std::string("does not decode as MP3: ") + (reason != nullptr ? reason : "error"));
}

}  // namespace

ClipDecodeResult DecodeMp3Clip(std::string_view bytes, const std::string& name,
                               ClipSamples samples) {
  int code = MPG123_OK;
  // Owned by a unique_ptr, so each early return below frees it.
  Handle handle(mpg123_new(nullptr, &code));
  if (!handle) return Undecodable(name, nullptr, code);
  mpg123_handle* h = handle.get();
  // Whatever the clip's rate and channels, as they are: 16-bit samples, nothing resampled, and
  // nothing printed on the program's standard error.
  MemoryReader reader{bytes};
  // The order counts: mpg123_format_none clears the accepted formats before mpg123_format2 adds
  // the wanted ones, with rate 0 standing for all rates, and the callbacks must be in place before
  // the handle is opened. The chain stops at the first failure, whose reason the handle then
  // holds.
  if (mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
      mpg123_format_none(h) != MPG123_OK ||
      mpg123_format2(h, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
      mpg123_replace_reader_handle(h, ReadMemory, SeekMemory, nullptr) != MPG123_OK ||
      mpg123_open_handle(h, &reader) != MPG123_OK) {
    return Undecodable(name, h, MPG123_ERR);
  }

  ClipDecodeResult result;
  ClipSound& sound = result.sound;
  std::array<unsigned char, 1 << 14> buffer;
  while (true) {
    std::size_t done = 0;
    code = mpg123_read(h, buffer.data(), buffer.size(), &done);
    if (code == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      int encoding = 0;
      mpg123_getformat(h, &rate, &channels, &encoding);
      // A rate of 0 means no format has been seen yet. Later announcements must match the first,
      // because ClipSound has one rate and one channel count for all its samples.
      if (sound.rate != 0 && (rate != sound.rate || channels != sound.channels)) {
        return Failed(ClipFailure::kFormatChanges, name,
                      "changes its sample rate or its channels part-way");
      }
      sound.rate = static_cast<int>(rate);
      sound.channels = channels;
      continue;
    }
    // MPG123_DONE is let through because the last read may still carry samples; the loop ends only
    // after they are counted and stored.
    if (code != MPG123_OK && code != MPG123_DONE) return Undecodable(name, h, code);
    if (done > 0 && sound.channels > 0) {
      const std::size_t count = done / sizeof(std::int16_t);
      // A full buffer of 16384 bytes is 8192 samples, which in stereo is 4096 frames.
      sound.frames += static_cast<std::int64_t>(count) / sound.channels;
      // Checked block by block and before storing, so a long clip stops early and memory stays
      // bounded, also when samples are only counted. At 44100 Hz the limit is 5292000 frames;
      // exactly that many still pass.
      if (sound.frames > std::int64_t{kMaxClipSeconds} * sound.rate) {
        return Failed(ClipFailure::kTooLong, name,
                      "plays longer than " + std::to_string(kMaxClipSeconds) +
                          " seconds, longer than any speech of the game");
      }
      if (samples == ClipSamples::kKeep) {
        const std::size_t at = sound.samples.size();
        sound.samples.resize(at + count);
        std::memcpy(sound.samples.data() + at, buffer.data(), count * sizeof(std::int16_t));
      }
    }
    if (code == MPG123_DONE) break;
  }
  // Reaching the end without an error does not prove there was sound: the input may have produced
  // no samples at all.
  if (sound.frames == 0) {
    return Failed(ClipFailure::kUndecodable, name, "holds no MP3 audio");
  }
  return result;
}

}  // namespace pemo
