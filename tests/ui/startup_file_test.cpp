#include "ui/startup_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

TEST(StartupFile, ReadableFilesPassWhateverTheLetterCase) {
  TempDir temp;
  fs::create_directory(temp.path() / "DOG");
  WriteBytes(temp.path() / "DOG" / "TALK.DOG", "bytes");
  WriteBytes(temp.path() / "DOG" / "EMPTY.DOG", "");
  for (const char* name : {"DOG/TALK.DOG", "DOG/talk.dog", "DOG/EMPTY.DOG"}) {
    EXPECT_EQ(StartupFileProblem((temp.path() / name).string()), std::nullopt) << name;
  }
}

TEST(StartupFile, NoFileBehindTheNameIsToldAsTheDialogTellsIt) {
  TempDir temp;
  fs::create_directory(temp.path() / "DOG");
  const struct {
    const char* what;
    fs::path path;
  } cases[] = {
      {"a missing file", temp.path() / "DOG" / "MISSING.DOG"},
      {"a missing folder", temp.path() / "NOWHERE" / "TALK.DOG"},
      {"a folder", temp.path() / "DOG"},
      {"a name in a folder's other letter case", temp.path() / "dog"},
  };
  for (const auto& c : cases) {
    const auto problem = StartupFileProblem(c.path.string());
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_EQ(*problem, c.path.string() +
                            "\r\nFile not found.\r\nPlease verify the correct file name was given.")
        << c.what;
  }
}

TEST(StartupFile, AFileThatCannotBeReadIsNamed) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions stop no reads for root";
  TempDir temp;
  const fs::path path = temp.path() / "LOCKED.DOG";
  WriteBytes(path, "bytes");
  fs::permissions(path, fs::perms::all, fs::perm_options::remove);
  const auto problem = StartupFileProblem(path.string());
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem,
            path.string() + "\r\nThe file cannot be read.\r\nPlease check its permissions.");
}

}  // namespace
}  // namespace pemo
