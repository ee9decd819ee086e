// The language letter archive pack and build give the new archive, and the game font their
// warnings follow.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "batch_command_test.h"
#include "batch_commands.h"
#include "temp_dir.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using test_support::WriteBytes;
using ::testing::HasSubstr;
using ::testing::Not;

// gtest builds a new fixture object for each test, so every test starts from its own freshly
// written sample archive and can leave its outputs in the temporary directory.
class LanguageOptions : public BatchCommandTest {
 protected:
  LanguageOptions() {
    archive_ = dir_.File("queen.1c");
    WriteBytes(archive_, BuildArchive(SampleArchiveSpec()).bytes);
  }

  // The version string of the header and of QUEEN.JAS in the archive at path.
  std::pair<std::string, std::string> Versions(const std::string& path) {
    const OpenArchiveResult opened = OpenArchive(path);
    // EXPECT is used here, not ASSERT, because the ASSERT macros need a function that returns
    // void. After a failure the method goes on and still returns a pair.
    EXPECT_TRUE(opened.ok()) << opened.problem.message;
    const EntryBytesResult jas = opened.archive.ReadEntry("QUEEN.JAS");
    EXPECT_TRUE(jas.ok());
    // Both values are strings of their own, since the opened archive is gone once the method
    // returns. The header and the entry must carry the same string, so tests compare the pair as a
    // whole.
    return {std::string(opened.archive.table().Version()),
            jas.bytes.substr(kJasVersionOffset, kArchiveVersionSize)};
  }
  // Two steps lead to a folder that build can read: the archive's dialogue files go to dogs, then
  // FAYE1.DOG becomes a text file in tmf. A failed ASSERT leaves this helper but does not end the
  // calling test.
  void ExtractTranslations() {
    ASSERT_EQ(Run({"archive", "extract", archive_, Path("dogs")}), kExitOk) << err_;
    fs::create_directories(Path("tmf"));
    ASSERT_EQ(Run({"extract", Path("dogs/FAYE1.DOG"), Path("tmf/FAYE1")}), kExitOk) << err_;
  }

  std::string archive_;
};

// The explicit length 4 keeps the zero byte that ends the string. Version('E') is therefore six
// bytes: C, E, M, 1, 0 and the zero. Without the length it would stop after five and match no
// archive.
std::string Version(char letter) { return std::string("C") + letter + std::string("M10\0", 4); }

TEST_F(LanguageOptions, PackAndBuildSetTheLetterInTheHeaderAndInQueenJas) {
  ExtractTranslations();
  // The letter can't be derived from the code: German is G and Spanish S. Greek is a small g, so
  // comparing without regard to case would mix it up with German.
  const struct {
    const char* code;
    char letter;
  } languages[] = {{"en", 'E'}, {"fr", 'F'}, {"de", 'G'}, {"it", 'I'},
                   {"es", 'S'}, {"el", 'g'}, {"ru", 'R'}, {"he", 'H'}};
  for (const auto& l : languages) {
    SCOPED_TRACE(l.code);
    // Pack gets the option after its files and build gets it before them, so both positions are
    // covered. Each round writes over the previous round's archives.
    ASSERT_EQ(Run({"archive", "pack", archive_, Path("packed.1c"), Path("dogs/FAYE1.DOG"),
                   "--language", l.code}),
              kExitOk)
        << err_;
    EXPECT_EQ(Versions(Path("packed.1c")), std::make_pair(Version(l.letter), Version(l.letter)));
    // Naming a language silences the note, even for en, where the source has the letter E already.
    EXPECT_THAT(err_, Not(HasSubstr("note:")));
    ASSERT_EQ(Run({"build", "--language", l.code, archive_, Path("tmf"), Path("built.1c")}),
              kExitOk)
        << err_;
    EXPECT_EQ(Versions(Path("built.1c")), std::make_pair(Version(l.letter), Version(l.letter)));
    EXPECT_THAT(err_, Not(HasSubstr("note:")));
  }
  // The source keeps its own letter throughout.
  EXPECT_EQ(Versions(archive_), std::make_pair(Version('E'), Version('E')));
}

TEST_F(LanguageOptions, WithoutTheOptionTheSourcesLetterIsKeptAndNoted) {
  ExtractTranslations();
  // The sample archive has the letter E, so a Greek archive is packed first to serve as the source
  // of the next pack.
  ASSERT_EQ(Run({"archive", "pack", archive_, Path("greek.1c"), Path("dogs/FAYE1.DOG"),
                 "--language", "el"}),
            kExitOk);
  ASSERT_EQ(Run({"archive", "pack", Path("greek.1c"), Path("again.1c"), Path("dogs/FAYE1.DOG")}),
            kExitOk)
      << err_;
  EXPECT_EQ(Versions(Path("again.1c")), std::make_pair(Version('g'), Version('g')));
  EXPECT_THAT(err_, HasSubstr("keeps the source's language letter g (Greek)"));
  // The remark about wrapping belongs to the letter E; a kept g must give the note without it.
  EXPECT_THAT(err_, Not(HasSubstr("never wraps")));
  ASSERT_EQ(Run({"build", archive_, Path("tmf"), Path("built.1c")}), kExitOk) << err_;
  EXPECT_EQ(Versions(Path("built.1c")), std::make_pair(Version('E'), Version('E')));
  EXPECT_THAT(err_, HasSubstr("keeps the source's language letter E (English)"));
  EXPECT_THAT(err_, HasSubstr("With E the game never wraps the player's options"));

  // Nothing written keeps nothing: a write that fails makes no note.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"archive", "pack", archive_, Path("none/out.1c"),
                                 Path("dogs/FAYE1.DOG")},
        std::vector<std::string>{"build", archive_, Path("tmf"), Path("none/out.1c")}}) {
    // The folder none does not exist, so the output can't be created. The error has to name that
    // path.
    EXPECT_NE(Run(args), kExitOk) << args[0];
    EXPECT_THAT(err_, HasSubstr("none/out.1c")) << args[0];
    EXPECT_THAT(err_, Not(HasSubstr("keeps the source's language letter"))) << args[0];
  }
}

TEST_F(LanguageOptions, BuildWarnsForTheFontOfItsLanguage) {
  ExtractTranslations();
  // 0xF4 is ô in the regular font and a Ukrainian letter the Russian font lacks.
  std::string tmf = Read(Path("tmf/FAYE1"));
  // The search text is six characters long (CR, LF, 001 and a space), so start is the first
  // character of message 1. Looking for the next CR LF from there puts the byte at the end of that
  // message.
  const std::size_t start = tmf.find("\r\n001 ") + 6;
  tmf.insert(tmf.find("\r\n", start), "\xF4");
  WriteBytes(Path("tmf/FAYE1"), tmf);
  ASSERT_EQ(Run({"build", archive_, Path("tmf"), Path("built.1c")}), kExitOk) << err_;
  EXPECT_THAT(err_, Not(HasSubstr("warning")));
  // A warning leaves the exit code at kExitOk. This run also replaces built.1c with a Russian
  // archive, which the status command below reads.
  ASSERT_EQ(Run({"build", archive_, Path("tmf"), Path("built.1c"), "--language", "ru"}), kExitOk)
      << err_;
  EXPECT_THAT(err_, HasSubstr("1: warning: the Russian font draws nothing for byte 0xF4"));
  // The Russian archive's own letter chooses the font when no language is given.
  ASSERT_EQ(Run({"status", Path("built.1c"), Path("tmf")}), kExitOk) << err_;
  EXPECT_THAT(err_, HasSubstr("1: warning: the Russian font draws nothing for byte 0xF4"));
}

TEST_F(LanguageOptions, WrongLanguagesAreUsageErrorsAndWriteNothing) {
  ExtractTranslations();
  // The cases are an option without its value, an unknown code, an archive letter in place of a
  // code, and the option given twice.
  for (const std::vector<std::string>& options :
       std::vector<std::vector<std::string>>{{"--language"},
                                             {"--language", "xx"},
                                             {"--language", "E"},
                                             {"--language", "en", "--language", "fr"}}) {
    SCOPED_TRACE(options.back());
    std::vector<std::string> pack = {"archive", "pack", archive_, Path("out.1c"),
                                     Path("dogs/FAYE1.DOG")};
    pack.insert(pack.end(), options.begin(), options.end());
    EXPECT_EQ(Run(pack), kExitUsage);
    EXPECT_THAT(err_, HasSubstr("pemo-batch: "));
    std::vector<std::string> build = {"build", archive_, Path("tmf"), Path("out.1c")};
    build.insert(build.end(), options.begin(), options.end());
    EXPECT_EQ(Run(build), kExitUsage);
    EXPECT_THAT(err_, HasSubstr("usage: pemo-batch build"));
    // Both commands aim at out.1c, so one check after them covers pack and build.
    EXPECT_FALSE(fs::exists(Path("out.1c")));
  }
}

}  // namespace
}  // namespace pemo::batch
