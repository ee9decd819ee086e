/*
 * Checks where the program looks for its data: in the folder of a build tree's programs, or else
 * under the user's data directory, which comes from two environment values.
 */
#include "files/program_layout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"

namespace pemo {
namespace {

TEST(ProgramDataFolder, IsBesideABuildTreesProgramsElsePemoInTheUsersDataDirectory) {
  test_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "build" / "DOG");
  EXPECT_EQ(ProgramDataFolder(dir.File("build"), "/home/u/.local/share"), dir.File("build"));
  EXPECT_EQ(ProgramDataFolder("/usr/bin", "/home/u/.local/share"), "/home/u/.local/share/Pemo");
}

TEST(UserDataHome, FollowsTheBaseDirectoryRules) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    std::string expected;
  };
  // An absolute XDG value wins and the home directory is the fallback; with neither, the result is
  // empty rather than a path starting at /.local.
  const Case cases[] = {
      {"/data/me", "/home/me", "/data/me"},
      {nullptr, "/home/me", "/home/me/.local/share"},
      {"", "/home/me", "/home/me/.local/share"},
      {"relative/data", "/home/me", "/home/me/.local/share"},  // a relative one is ignored
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) {
    // A null pointer shows as (unset), to tell it from the empty string.
    SCOPED_TRACE(c.xdg_data_home ? c.xdg_data_home : "(unset)");
    EXPECT_EQ(UserDataHome(c.xdg_data_home, c.home), c.expected);
  }
}

TEST(ExecutableDirectory, IsTheFolderOfTheRunningProgram) {
  const std::string directory = ExecutableDirectory();
  ASSERT_FALSE(directory.empty());
  // Relies on the test binary being called files_tests.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(directory) / "files_tests"));
}

}  // namespace
}  // namespace pemo
