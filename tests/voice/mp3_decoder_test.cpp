/*
 * Feeds clips, damaged clips and plain junk to the MP3 decoder from memory, and checks the sound
 * or the failure that comes back. Frame counts and rate give the duration, so most checks compare
 * those and not single samples. A failure carries both its kind and an error under the name the
 * caller passed in.
 */
#include "voice/mp3_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/voice_clips/voice_clips.h"

namespace pemo {
namespace {

// An MPEG-2 or 2.5 Layer III frame holds 576 samples of each channel, MPEG-1 1,152.
constexpr int kGameFrameSamples = 576;

// The samples widen to int before abs, so -32768 gives 32768 without overflow. With no samples the
// result is 0.
int Loudest(const ClipSound& sound) {
  int loudest = 0;
  for (const std::int16_t sample : sound.samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

TEST(Mp3Decoder, DecodesClipsOfTheGamesShapeWithTheirTrueDuration) {
  const struct {
    std::string clip;
    double seconds;  // of the tone encoded
  } cases[] = {{"speech_1s", 1.0}, {"speech_2s", 2.5}, {"speech_long", 11.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    const std::string bytes = VoiceClip(c.clip);
    ASSERT_FALSE(bytes.empty());
    const ClipDecodeResult decoded = DecodeMp3Clip(bytes, c.clip + ".SB");
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    const ClipSound& sound = decoded.sound;
    EXPECT_EQ(sound.rate, 11025);
    EXPECT_EQ(sound.channels, 1);
    // Sound comes out in whole MP3 frames, so its length is a multiple of 576.
    EXPECT_EQ(sound.frames % kGameFrameSamples, 0);
    EXPECT_EQ(sound.samples.size(), static_cast<std::size_t>(sound.frames));
    // The encoder adds its delay and fills the last frame: a few frames more, never less.
    EXPECT_GE(sound.Seconds(), c.seconds);
    // Allows 3 * 576 / 11025, about 0.157 s, over the tone. One second is 11,025 samples, which 19
    // frames (10,944) cannot hold, so 20 to 22 frames pass.
    EXPECT_LT(sound.Seconds(), c.seconds + 3.0 * kGameFrameSamples / 11025);
    EXPECT_GT(Loudest(sound), 4000);  // the tone, not silence
    // About 2,000 bytes a second at 16 kbit/s.
    EXPECT_NEAR(sound.Seconds(), bytes.size() / 2000.0, 0.1);
  }
}

TEST(Mp3Decoder, KeepsAClipsOwnRateAndChannels) {
  const ClipDecodeResult decoded = DecodeMp3Clip(VoiceClip("stereo_22k"), "STEREO.SB");
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(decoded.sound.rate, 22050);
  EXPECT_EQ(decoded.sound.channels, 2);
  // A frame here is one moment of sound across both channels, hence two samples for each.
  EXPECT_EQ(decoded.sound.samples.size(), 2 * static_cast<std::size_t>(decoded.sound.frames));
  EXPECT_GE(decoded.sound.Seconds(), 0.5);
  EXPECT_LT(decoded.sound.Seconds(), 0.7);
}

TEST(Mp3Decoder, CountsWithoutKeepingTheSamples) {
  const std::string bytes = VoiceClip("speech_2s");
  const ClipDecodeResult kept = DecodeMp3Clip(bytes, "A.SB");
  // Counting must give the same frames and rate as a full decode; only the sample buffer stays
  // empty.
  const ClipDecodeResult counted = DecodeMp3Clip(bytes, "A.SB", ClipSamples::kCountOnly);
  ASSERT_TRUE(counted.ok()) << counted.error;
  EXPECT_EQ(counted.sound.frames, kept.sound.frames);
  EXPECT_EQ(counted.sound.rate, 11025);
  EXPECT_TRUE(counted.sound.samples.empty());
}

TEST(Mp3Decoder, AClipCutShortPlaysWhatItHas) {
  const std::string bytes = VoiceClip("speech_2s");
  const ClipDecodeResult whole = DecodeMp3Clip(bytes, "A.SB");
  const ClipDecodeResult half = DecodeMp3Clip(bytes.substr(0, bytes.size() / 2), "A.SB");
  ASSERT_TRUE(half.ok()) << half.error;
  // Half the bytes should give about half the sound. The cut may fall inside an MP3 frame, so the
  // bounds leave a tenth of the whole on either side.
  EXPECT_LT(half.sound.frames, whole.sound.frames * 3 / 5);
  EXPECT_GT(half.sound.frames, whole.sound.frames * 2 / 5);
}

TEST(Mp3Decoder, ReportsWhatDoesNotDecode) {
  std::string noise(4000, '\0');
  unsigned state = 12345;
  // A fixed seed gives the same noise on each run, and unsigned arithmetic wraps by definition.
  // The shift drops the low bits, which repeat quickly in a generator of this kind.
  for (char& c : noise) c = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
  const std::string clip = VoiceClip("speech_1s");
  std::string ten_times_long;
  // Clips joined end to end read as one run of frames, which reaches the length limit without a
  // long recording.
  for (int i = 0; i < 11; ++i) ten_times_long += VoiceClip("speech_long");

  const struct {
    std::string what;
    std::string bytes;
    ClipFailure failure;
  } cases[] = {
      {"nothing", "", ClipFailure::kUndecodable},
      {"text", "This is not a clip at all, only words.", ClipFailure::kUndecodable},
      {"zeros", std::string(4000, '\0'), ClipFailure::kUndecodable},
      {"noise", noise, ClipFailure::kUndecodable},
      {"a WAV file", "RIFF\x24\0\0\0WAVEfmt " + std::string(200, '\x10'),
       ClipFailure::kUndecodable},
      // 126.5 s of bare frames, longer than any speech.
      {"eleven long clips", ten_times_long, ClipFailure::kTooLong},
      {"a mono clip followed by a stereo one", clip + VoiceClip("stereo_22k"),
       ClipFailure::kFormatChanges},
  };
  // In the last case both things change midway: 11,025 Hz mono becomes 22,050 Hz stereo.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ClipDecodeResult decoded = DecodeMp3Clip(c.bytes, "060001P1.SB");
    EXPECT_EQ(decoded.failure, c.failure);
    EXPECT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error.path, "060001P1.SB");
    // These failures share one general kind in the error; the finer cause is in decoded.failure.
    EXPECT_EQ(decoded.error.what, FileFailure::kBadContent);
    EXPECT_FALSE(decoded.error.reason.empty());
  }
}

TEST(Mp3Decoder, SkipsJunkBeforeTheFirstFrame) {
  const std::string clip = VoiceClip("speech_1s");
  const ClipDecodeResult plain = DecodeMp3Clip(clip, "A.SB");
  // The letter x is never 0xFF, the byte an MP3 frame starts with, so the decoder has to search
  // past all 300. Equal frame counts show that the junk adds no time.
  const ClipDecodeResult after_junk = DecodeMp3Clip(std::string(300, 'x') + clip, "A.SB");
  ASSERT_TRUE(after_junk.ok()) << after_junk.error;
  EXPECT_EQ(after_junk.sound.frames, plain.sound.frames);
}

}  // namespace
}  // namespace pemo
