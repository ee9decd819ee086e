/*
 * Checks the two decisions behind choosing an archive: which listed entries match the typed text,
 * and whether a path counts as a game archive, by its name or its first bytes.
 */
#include "ui/archive_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_dir.h"

namespace pemo {
namespace {

using test_support::TempDir;
using test_support::WriteBytes;

TEST(ArchiveChooser, TypingFiltersByNameOrCharacterInAnyCase) {
  const std::vector<ArchiveChooserEntry> entries = {
      {"AZURA1.DOG", "Azura", 40},
      {"FAYE1.DOG", "Faye Russell", 8},
      {"SMUG1.DOG", "", 3},
      {"FRANK.DOG", "Frank", 12},
  };
  // Results are indices into entries, in list order. Typing "a" gives 0, 1 and 3, as SMUG1.DOG has
  // no 'a' and an empty character name.
  const struct {
    const char* typed;
    std::vector<std::size_t> shown;
  } cases[] = {
      {"", {0, 1, 2, 3}},     {"f", {1, 3}},      {"FAYE", {1}}, {"russell", {1}},
      {".dog", {0, 1, 2, 3}}, {"1.d", {0, 1, 2}}, {"xyz", {}},   {"a", {0, 1, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilterArchiveEntries(entries, c.typed), c.shown) << '"' << c.typed << '"';
  }
}

TEST(ArchiveChooser, AnArchiveIsKnownByItsNameOrItsMagic) {
  TempDir dir;
  WriteBytes(dir.path() / "queen.1c", "anything");
  WriteBytes(dir.path() / "QUEEN.1C", "anything");
  // Accepted for its leading QTBL despite the name; "short" holds just two of those bytes and is
  // refused.
  WriteBytes(dir.path() / "renamed.dat", "QTBL and a table");
  WriteBytes(dir.path() / "FAYE1.DOG", "AmBk a bank");
  WriteBytes(dir.path() / "short", "QT");
  EXPECT_TRUE(IsGameArchivePath(dir.File("queen.1c")));
  EXPECT_TRUE(IsGameArchivePath(dir.File("QUEEN.1C")));
  EXPECT_TRUE(IsGameArchivePath(dir.File("missing.1c")));  // then told it cannot be opened
  EXPECT_TRUE(IsGameArchivePath(dir.File("renamed.dat")));
  EXPECT_FALSE(IsGameArchivePath(dir.File("FAYE1.DOG")));
  EXPECT_FALSE(IsGameArchivePath(dir.File("short")));
  EXPECT_FALSE(IsGameArchivePath(dir.File("missing.DOG")));
}

}  // namespace
}  // namespace pemo
