/*
 * Checks ASCII-only case folding and the directory lookup built on it. The lookup tests create
 * real entries in a temporary directory, so they need a file system that keeps spellings differing
 * only in case apart.
 */
#include "files/file_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

TEST(AsciiCase, ChangesOnlyAsciiLetters) {
  // In Latin-1 the bytes C4 and E4 are one letter in two cases, yet both must pass through
  // unchanged and compare as different.
  EXPECT_EQ(AsciiLower("Backup_1.TMF \xC4"), "backup_1.tmf \xC4");
  EXPECT_EQ(AsciiUpper("Backup_1.tmf \xE4"), "BACKUP_1.TMF \xE4");
  EXPECT_TRUE(SameIgnoringAsciiCase("BACKUP", "backup"));
  EXPECT_FALSE(SameIgnoringAsciiCase("BACKUP", "BACKUPS"));
  EXPECT_FALSE(SameIgnoringAsciiCase("\xC4", "\xE4"));
}

TEST(FindEntryIgnoringCase, PrefersTheExactSpellingThenTheFirstInNameOrder) {
  // The third case creates backup first and still expects BACKUP, because 'B' (0x42) sorts before
  // 'b' (0x62): name order decides, not creation order.
  const struct {
    std::vector<std::string> present;
    std::string wanted;
    std::string expected;  // empty: nothing found
  } cases[] = {
      {{"Backup"}, "Backup", "Backup"},
      {{"backup"}, "Backup", "backup"},
      {{"backup", "BACKUP"}, "Backup", "BACKUP"},
      {{"backup", "BACKUP", "Backup"}, "Backup", "Backup"},
      {{"Backups", "Backu"}, "Backup", ""},
      {{}, "Backup", ""},
  };
  for (const auto& c : cases) {
    TempDir dir;
    for (const std::string& name : c.present) fs::create_directory(dir.path() / name);
    const std::optional<fs::path> found = FindEntryIgnoringCase(dir.path(), c.wanted);
    if (c.expected.empty()) {
      EXPECT_FALSE(found) << c.wanted;
    } else {
      ASSERT_TRUE(found) << c.wanted;
      EXPECT_EQ(*found, dir.path() / c.expected);
    }
  }
}

TEST(FindEntryIgnoringCase, SkipsEntriesTheFilterRefuses) {
  TempDir dir;
  // BACKUP would win by name order, so finding backup proves that the search goes on after a
  // refusal.
  WriteBytes(dir.path() / "BACKUP", "a file, not a folder");
  fs::create_directory(dir.path() / "backup");
  const auto is_directory = [](const fs::path& path) { return fs::is_directory(path); };
  const std::optional<fs::path> found = FindEntryIgnoringCase(dir.path(), "Backup", is_directory);
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, dir.path() / "backup");
}

}  // namespace
}  // namespace pemo
