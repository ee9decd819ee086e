/*
 * Loads voice clips by name from a small archive on disk and checks both the decoded sound and the
 * kind of failure told when there is none. The fixture builds the archive file and opens it;
 * LoadClip then looks the name up and goes back to that file for the bytes. The file therefore has
 * to stay unchanged for as long as the opened archive is used.
 */
#include "voice/archive_clips.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "archive/game_archive.h"
#include "temp_dir.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/voice_clips/voice_clips.h"
#include "voice/mp3_decoder.h"

namespace pemo {
namespace {

class ArchiveClips : public ::testing::Test {
 protected:
  // The clip bytes are the same MP3 data whatever compression is declared, so a refusal comes from
  // the declared value alone. Each call writes the same queen.1c, so finish with one archive
  // before asking for another.
  GameArchive Archive(std::uint8_t compression) {
    ArchiveSpec spec = SampleArchiveSpec();
    spec.compression = compression;
    spec.files.push_back({"060001P1.SB", VoiceClip("speech_1s")});
    spec.files.push_back({"060008P1.SB", VoiceClip("speech_2s")});
    spec.files.push_back({"060008P2.SB", "not a clip"});
    const std::string path = dir_.File("queen.1c");
    test_support::WriteBytes(path, BuildArchive(spec).bytes);
    OpenArchiveResult opened = OpenArchive(path);
    EXPECT_TRUE(opened.ok()) << opened.problem.message;
    return std::move(opened.archive);
  }

  // A member rather than a local, so the folder outlives the archives a test opens in it.
  test_support::TempDir dir_;
};

TEST_F(ArchiveClips, FindsAndDecodesAClipByName) {
  const GameArchive archive = Archive(1);
  // The name is given in lower case and still finds the entry stored as 060008P1.SB.
  const ClipDecodeResult clip = LoadClip(archive, "060008p1.sb");
  ASSERT_TRUE(clip.ok()) << clip.error;
  EXPECT_EQ(clip.sound.rate, 11025);
  EXPECT_GE(clip.sound.Seconds(), 2.5);
  EXPECT_EQ(clip.sound.samples.size(), static_cast<std::size_t>(clip.sound.frames));
  EXPECT_TRUE(LoadClip(archive, "060008P1.SB", ClipSamples::kCountOnly).sound.samples.empty());
}

TEST_F(ArchiveClips, NamesWhatCannotBePlayed) {
  const GameArchive mp3 = Archive(1);
  const ClipDecodeResult missing = LoadClip(mp3, "069999P1.SB");
  EXPECT_EQ(missing.failure, ClipFailure::kNoClip);
  EXPECT_EQ(missing.error.path, "069999P1.SB");
  EXPECT_EQ(LoadClip(mp3, "060008P2.SB").failure, ClipFailure::kUndecodable);

  const struct {
    std::uint8_t compression;
    std::string named;
  } others[] = {{0, "raw Sound Blaster data"}, {2, "Ogg Vorbis"}, {3, "FLAC"}, {9, "unknown"}};
  for (const auto& other : others) {
    const ClipDecodeResult clip = LoadClip(Archive(other.compression), "060001P1.SB");
    EXPECT_EQ(clip.failure, ClipFailure::kNotMp3) << other.named;
    EXPECT_NE(clip.error.reason.find(other.named), std::string::npos) << clip.error.reason;
  }
}

TEST_F(ArchiveClips, AnArchiveThatChangedIsNotReadFrom) {
  const GameArchive archive = Archive(1);
  // Replaces the file after its table was read, so the entry that LoadClip finds no longer matches
  // what is on disk.
  test_support::WriteBytes(archive.path(), "QTBL");
  EXPECT_EQ(LoadClip(archive, "060001P1.SB").failure, ClipFailure::kCannotRead);
}

// The window decodes off its own thread, a clip or two at once.
TEST_F(ArchiveClips, DecodesOnSeveralThreadsAtOnce) {
  const GameArchive archive = Archive(1);
  const ClipDecodeResult alone = LoadClip(archive, "060001P1.SB");
  std::vector<std::future<ClipDecodeResult>> running;
  for (int i = 0; i < 8; ++i) {
    // The launch policy forces real threads; without it the calls might wait and run one by one in
    // get(). Capturing the archive by reference works even if an assertion ends the test early,
    // because futures from std::async wait for their task when destroyed, and the vector goes
    // before the archive.
    running.push_back(std::async(std::launch::async, [&archive, i] {
      return LoadClip(archive, i % 2 == 0 ? "060001P1.SB" : "060008P1.SB");
    }));
  }
  for (int i = 0; i < 8; ++i) {
    const ClipDecodeResult clip = running[static_cast<std::size_t>(i)].get();
    ASSERT_TRUE(clip.ok()) << clip.error;
    if (i % 2 == 0) {
      EXPECT_EQ(clip.sound.samples, alone.sound.samples);
    }
  }
}

}  // namespace
}  // namespace pemo
