#include "files/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

std::vector<std::string> Entries(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReadFileBytes, ReadsEveryByteOrSaysWhyNot) {
  TempDir dir;
  const std::string bytes("a\0b\r\n\xFF", 6);
  WriteBytes(dir.path() / "f", bytes);
  const FileReadResult read = ReadFileBytes(dir.File("f"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.bytes, bytes);

  EXPECT_FALSE(ReadFileBytes(dir.File("missing")).ok);
  EXPECT_NE(ReadFileBytes(dir.File("missing")).error, "");
  EXPECT_EQ(ReadFileBytes(dir.path().string()).error, "is a directory");
}

TEST(WriteFileAtomically, WritesNewAndReplacedFilesLeavingOnlyTheTarget) {
  for (const WriteDurability durability : {WriteDurability::kSynced, WriteDurability::kCached}) {
    TempDir dir;
    ASSERT_EQ(WriteFileAtomically(dir.File("t"), "first", durability), std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir.File("t")).bytes, "first");
    ASSERT_EQ(WriteFileAtomically(dir.File("t"), "2", durability), std::nullopt);
    EXPECT_EQ(ReadFileBytes(dir.File("t")).bytes, "2");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"t"});
  }
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheFileItReplaces) {
  TempDir dir;
  WriteBytes(dir.path() / "t", "old");
  fs::permissions(dir.path() / "t",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(WriteFileAtomically(dir.File("t"), "new"), std::nullopt);
  EXPECT_EQ(fs::status(dir.path() / "t").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomically, FailuresSayWhyAndLeaveNothingBehind) {
  TempDir dir;
  fs::create_directory(dir.path() / "sub");
  EXPECT_EQ(WriteFileAtomically(dir.File("sub"), "x"), "is a directory");
  EXPECT_NE(WriteFileAtomically(dir.File("no/such/t"), "x"), std::nullopt);
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"sub"});
}

}  // namespace
}  // namespace pemo
