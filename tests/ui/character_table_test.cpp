/*
 * Checks which files are tried as a replacement portrait, in what order, and how their paths are
 * spelled. InPics builds the expected list for one base name, and the tests compare it as a whole,
 * so a changed order fails as surely as a wrong name.
 */
#include "ui/character_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

// Only joins names and never looks at the disk, so it gives the paths expected when no file of
// another letter case exists.
std::vector<fs::path> InPics(const fs::path& pics, std::string_view base) {
  std::vector<fs::path> paths;
  for (std::string_view extension :
       {".cur", ".ico", ".emf", ".wmf", ".dib", ".gif", ".jpg", ".bmp"}) {
    paths.push_back(pics / (std::string(base) + std::string(extension)));
  }
  return paths;
}

TEST(ReplacementPortraitCandidates, EightExtensionsInOrderLastOneWinning) {
  EXPECT_EQ(std::vector<std::string_view>(PortraitExtensions().begin(), PortraitExtensions().end()),
            (std::vector<std::string_view>{".cur", ".ico", ".emf", ".wmf", ".dib", ".gif", ".jpg",
                                           ".bmp"}));
  TempDir program;
  EXPECT_EQ(ReplacementPortraitCandidates(program.path(), "FAYE1.DOG"),
            InPics(program.path() / "Pics", "FAYE1"));
  // The base name keeps its own case, and any last four characters are dropped.
  EXPECT_EQ(ReplacementPortraitCandidates(program.path(), "faye1.dog"),
            InPics(program.path() / "Pics", "faye1"));
  EXPECT_EQ(ReplacementPortraitCandidates(program.path(), "EXAMPLE1.DAT"),
            InPics(program.path() / "Pics", "EXAMPLE1"));
}

TEST(ReplacementPortraitCandidates, FilesOfAnotherLetterCaseAreGivenByTheirRealNames) {
  TempDir program;
  fs::create_directory(program.path() / "pics");
  WriteBytes(program.path() / "pics" / "FAYE1.BMP", "image");
  WriteBytes(program.path() / "pics" / "faye1.Jpg", "image");
  WriteBytes(program.path() / "pics" / "FAYE1.gif", "image");
  // The folder is found as "pics" too. FAYE1.gif, index 5, already has the requested spelling, so
  // only 6 and 7 take the names on disk; extensions without a file keep the spelling asked for.
  std::vector<fs::path> expected = InPics(program.path() / "pics", "FAYE1");
  expected[6] = program.path() / "pics" / "faye1.Jpg";
  expected[7] = program.path() / "pics" / "FAYE1.BMP";
  EXPECT_EQ(ReplacementPortraitCandidates(program.path(), "FAYE1.DOG"), expected);
}

}  // namespace
}  // namespace pemo
