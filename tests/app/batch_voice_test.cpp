// pemo-batch voice, on an archive of the game's voice in small made by our own generator, its
// clips encoded by lame at build time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "batch_command_test.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/voice_clips/voice_clips.h"
#include "voice/mp3_decoder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Keeps a small voiced archive on disk whose playable clips share the same bytes, so one duration,
// seconds_, serves for the whole listing.
class BatchVoice : public BatchCommandTest {
 protected:
  BatchVoice() {
    clip_ = VoiceClip("speech_1s");
    archive_ = Write("queen.1c", BuildArchive(Spec()).bytes);
    // The duration is measured from the clip instead of being written into the tests, because the
    // encoder that makes the clip at build time may change its exact length. The two decimals and
    // the " s" have to agree with the listing's format.
    const ClipDecodeResult decoded = DecodeMp3Clip(clip_, "clip");
    EXPECT_TRUE(decoded.ok()) << decoded.error;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f s", decoded.sound.Seconds());
    seconds_ = seconds;
  }

  // Returns a new description at each call, so a test can alter its copy and build another archive
  // from it.
  ArchiveSpec Spec() const { return VoicedArchiveSpec(clip_); }
  // The text with every "@" made the clip's duration.
  std::string Timed(std::string text) const {
    // The search resumes at the text just inserted, which ends only because seconds_ contains no
    // "@". Expected texts must not use "@" for anything else.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
      text.replace(at, 1, seconds_);
    }
    return text;
  }

  std::string clip_;
  std::string archive_;
  std::string seconds_;  // the clip's duration as the listing prints it
};

TEST_F(BatchVoice, ListsEverySegmentOfADialogueFileWithItsClipAndDuration) {
  // The entry is asked for in lower case, and "BOB1.DOG" in other tests finds the same one.
  ASSERT_EQ(Run({"voice", archive_, "bob1.dog"}), kExitOk) << err_;
  EXPECT_EQ(err_, "");
  // A segment is "empty" without text, "no clip" when its named clip is not there, and "not
  // voiced" when it has text but no clip name. "never spoken" concerns the whole message, so
  // segment and clip stay blank. None of these is an error: the command exits with kExitOk and
  // err_ is empty.
  EXPECT_EQ(
      out_,
      Timed("message\tsegment\tclip\tduration\ttext\n"
            "1\t1\t06SSSSJ1.SB\t@\tExcuse me Bob.\n"
            "1\t2\t\tempty\t\n"
            "2\t1\t060009J1.SB\t@\tI think I'll browse.\n"
            "2\t2\t\tempty\t\n"
            "3\t1\t060346J1.SB\t@\tYeah!\n"
            "3\t2\t060346J2.SB\t@\tThat's the one!\n"
            "3\t3\t060346J3.SB\tno clip\tIn stock?\n"
            "3\t4\t\tempty\t\n"
            "4\t\t\tnever spoken: an earlier line has its id\tBrowsing again.*03\n"
            "5\t\t\tnever spoken: the other character's line of id 0\tHowdy Bob.*02\n"
            "6\t1\t060001P1.SB\t@\tWhat can I do for you?\n"
            "7\t1\t060008P1.SB\t@\tHere.\n"
            "7\t2\t060008P2.SB\t@\tTake it.\n"
            "8\t\t\tnever spoken: an earlier line has its id\tNever heard of it.\n"
            "9\t1\t\tnot voiced\tBye\n"
            "9\t2\t060005P2.SB\t@\tgone\n"
            "10\t\t\tnever spoken: control codes alone\t*05*06\n"
            "11\t\t\tnever spoken: the cutscene file name\tc02b.CUT\n"
            "12\t1\t06XXXXP1.SB\t@\tHello again Joe.\n"
            "13\t1\t06XXXXJ1.SB\t@\tHowdy Bob.\n"
            "13\t2\t\tempty\t\n"
            "14\t\t\tnever spoken: the game reads only the first two lines after the cutscene\t"
            "Stray line.\n"));
}

TEST_F(BatchVoice, ListsACutsceneAndTheStringsFile) {
  ASSERT_EQ(Run({"voice", archive_, "C70D.CUT"}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr(Timed("sentence\tsegment\tclip\tduration\ttext\n"
                                    "1\t1\t\tempty\t\n"
                                    "1\t2\tC70D_012.SB\t@\tLook out!\n"
                                    "3\t1\t\tnot voiced\tGone\n")));
  EXPECT_THAT(out_, HasSubstr("\n4\t1\tC70D_041.SB\tno clip\t#credits\n"));
  EXPECT_THAT(out_, HasSubstr("\n6\t\t\tnever spoken: control codes alone\t*\n"));
  // An empty sentence gets no row, but it keeps its number: the listing goes from 1 to 3.
  EXPECT_THAT(out_, Not(HasSubstr("\n2\t")));  // the empty sentence

  ASSERT_EQ(Run({"voice", archive_, "QUEEN2.JAS", "1"}), kExitOk) << err_;
  EXPECT_EQ(out_,
            Timed("line\tsegment\tclip\tduration\ttext\n1\t1\tJOE00411.SB\t@\tA rusty key.\n"));
  // Reply 15 stands after 724 descriptions, 325 object names, 126 rooms, 12 verbs.
  ASSERT_EQ(Run({"voice", archive_, "QUEEN2.JAS", "1202"}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr(Timed("1202\t2\tJOE00152.SB\t@\tI can't do that.\n")));
}

TEST_F(BatchVoice, OneMessageAlone) {
  // A number after the name limits the listing to that message; the heading is printed all the
  // same.
  ASSERT_EQ(Run({"voice", archive_, "BOB1.DOG", "7"}), kExitOk) << err_;
  EXPECT_EQ(out_, Timed("message\tsegment\tclip\tduration\ttext\n"
                        "7\t1\t060008P1.SB\t@\tHere.\n"
                        "7\t2\t060008P2.SB\t@\tTake it.\n"));
}

TEST_F(BatchVoice, RefusesWhatIsNoSpeech) {
  const struct {
    std::vector<std::string> args;
    int code;
    std::string said;
  } cases[] = {
      {{"voice", archive_, "BOB1.DOG", "15"}, kExitUsage, "BOB1.DOG has no message 15"},
      {{"voice", archive_, "BOB1.DOG", "0"}, kExitUsage, "'0' is no number"},
      {{"voice", archive_, "BOB1.DOG", "7x"}, kExitUsage, "'7x' is no number"},
      {{"voice", archive_, "BOB1.DOG", "7", "8"}, kExitUsage, "extra argument '8'"},
      {{"voice", archive_}, kExitUsage, "missing NAME"},
      {{"voice", archive_, "QUEEN2.JAS", "725"}, kExitUsage, "is no description or reply"},
      {{"voice", archive_, "QUEEN.JAS"}, kExitUsage, "QUEEN.JAS: holds no speech"},
      {{"voice", archive_, "060001P1.SB"}, kExitUsage, "holds no speech"},
      {{"voice", archive_, "FAYE9.DOG"}, kExitFailed, "has no entry FAYE9.DOG"},
      {{"voice", Path("none.1c"), "BOB1.DOG"}, kExitUsage, "none.1c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    EXPECT_EQ(Run(c.args), c.code);
    EXPECT_THAT(err_, HasSubstr(c.said));
    // Not even the heading may be printed before the request has been accepted.
    EXPECT_EQ(out_, "");
  }
}

TEST_F(BatchVoice, AClipThatDoesNotDecodeIsNamed) {
  ArchiveSpec spec = Spec();
  for (ArchiveFile& file : spec.files) {
    if (file.name == "060008P2.SB") file.bytes = "not a clip at all";
  }
  // Written under the same name, so archive_ now leads to the altered archive.
  Write("queen.1c", BuildArchive(spec).bytes);
  EXPECT_EQ(Run({"voice", archive_, "BOB1.DOG"}), kExitFailed);
  EXPECT_THAT(out_, HasSubstr("\n7\t2\t060008P2.SB\tdoes not decode\tTake it.\n"));
  // One bad clip does not stop the listing: its neighbour still gets a duration, and the failure
  // shows in the exit code and in err_.
  EXPECT_THAT(out_, HasSubstr(Timed("\n7\t1\t060008P1.SB\t@\tHere.\n")));
  EXPECT_THAT(err_, HasSubstr("queen.1c: 060008P2.SB: holds no MP3 audio\n"));
}

TEST_F(BatchVoice, SpeechOfAnotherCompressionIsNamedWithoutDurations) {
  ArchiveSpec spec = Spec();
  // Only the declared compression changes while the clip bytes remain MP3, so it is the archive's
  // declaration that decides, both for "not MP3" and for the .ogg ending below.
  spec.compression = 2;
  Write("queen.1c", BuildArchive(spec).bytes);
  EXPECT_EQ(Run({"voice", archive_, "BOB1.DOG", "6"}), kExitFailed);
  EXPECT_THAT(out_, HasSubstr("\n6\t1\t060001P1.SB\tnot MP3\tWhat can I do for you?\n"));
  EXPECT_THAT(err_, HasSubstr("the speech is Ogg Vorbis, not MP3: no durations"));

  // Extracted, the clips are what they are.
  ASSERT_EQ(Run({"voice", archive_, "BOB1.DOG", "6", "--extract", Path("ogg")}), kExitOk) << err_;
  EXPECT_TRUE(fs::exists(Path("ogg/060001P1.ogg")));
}

TEST_F(BatchVoice, ExtractsTheClipsAsMp3Files) {
  ASSERT_EQ(Run({"voice", archive_, "BOB1.DOG", "--extract", Path("clips")}), kExitOk) << err_;
  // Ten is the number of rows with a duration in the full listing of BOB1.DOG. 060346J3.SB, listed
  // as "no clip", is left out without making the command fail.
  EXPECT_EQ(out_, "wrote 10 clips to " + Path("clips") + "\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Path("clips"))) {
    names.push_back(entry.path().filename().string());
    // Clips are copied byte for byte, not encoded again.
    EXPECT_EQ(Read(entry.path().string()), clip_);
  }
  // A directory is walked in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "060001P1.mp3", "060005P2.mp3", "060008P1.mp3", "060008P2.mp3", "060009J1.mp3",
                "060346J1.mp3", "060346J2.mp3", "06SSSSJ1.mp3", "06XXXXJ1.mp3", "06XXXXP1.mp3"}));

  ASSERT_EQ(Run({"voice", archive_, "C70D.CUT", "5", "--extract", Path("one")}), kExitOk);
  EXPECT_EQ(out_, "wrote 1 clip to " + Path("one") + "\n");
  EXPECT_TRUE(fs::exists(Path("one/C70D_051.mp3")));
}

TEST_F(BatchVoice, ExtractNeverWritesThroughALink) {
  fs::create_directories(Path("clips"));
  Write("elsewhere", "mine");
  // The link takes the name of a clip of message 7, which comes after 060001P1 of message 6.
  fs::create_symlink(Path("elsewhere"), Path("clips/060008P2.mp3"));
  EXPECT_EQ(Run({"voice", archive_, "BOB1.DOG", "--extract", Path("clips")}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr("is a symbolic link"));
  EXPECT_THAT(err_, HasSubstr("nothing written"));
  EXPECT_EQ(Read(Path("elsewhere")), "mine");
  // The earlier clip is absent too, so the link has to be found before the first clip is written,
  // not when its turn comes.
  EXPECT_FALSE(fs::exists(Path("clips/060001P1.mp3")));
}

}  // namespace
}  // namespace pemo::batch
