/*
 * Checks which path the user's memory gets and what opening a memory by name does. A program
 * folder that holds a DOG folder keeps the memory itself; otherwise it lies under Pemo in the
 * user's data folder. The default path depends on the environment of the running process, so its
 * test changes XDG_DATA_HOME and puts it back at the end.
 */
#include "memory/memory_location.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "files/program_layout.h"
#include "temp_dir.h"

namespace pemo {
namespace {

using test_support::TempDir;

TEST(MemoryLocation, IsMemorySqliteInTheProgramsDataFolder) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "build" / "DOG");
  const std::string build = dir.File("build");
  const std::string installed = dir.File("usr-bin");
  EXPECT_EQ(MemoryPathIn(ProgramDataFolder(build, "/home/u/.local/share")),
            build + "/memory.sqlite");
  EXPECT_EQ(MemoryPathIn(ProgramDataFolder(installed, "/home/u/.local/share")),
            "/home/u/.local/share/Pemo/memory.sqlite");
}

TEST(MemoryLocation, ThisRunsMemoryFollowsItsExecutableAndItsEnvironment) {
  TempDir data_home;
  const char* saved = std::getenv("XDG_DATA_HOME");
  // The text is copied because setenv may change what getenv's pointer refers to. After that,
  // saved only tells whether the variable was set at all.
  const std::string before = saved != nullptr ? saved : "";
  ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
  // A full build puts the sample's DOG folder beside the tests; a build of the tests alone
  // does not.
  const std::string expected = LayoutOf(ExecutableDirectory()) == ProgramLayout::kBesideExecutable
                                   ? ExecutableDirectory() + "/memory.sqlite"
                                   : data_home.File("Pemo/memory.sqlite");
  // EXPECT rather than ASSERT, so that a mismatch still reaches the lines that restore the
  // variable.
  EXPECT_EQ(DefaultMemoryPath(), expected);
  if (saved != nullptr) {
    ::setenv("XDG_DATA_HOME", before.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

TEST(MemoryLocation, ANamedMemoryIsOpenedWhereItIsAndMakesNoFolders) {
  TempDir dir;
  const std::string named = dir.File("mine.sqlite");
  MemoryStore::OpenResult opened = OpenUserMemory(named);
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.store->Path(), named);
  EXPECT_TRUE(std::filesystem::exists(named));

  const std::string mistyped = dir.File("no/such/folder/mine.sqlite");
  opened = OpenUserMemory(mistyped);
  EXPECT_FALSE(opened.store);
  EXPECT_EQ(opened.error.path, mistyped);
  // Looking for the topmost missing folder shows that no part of the path was made.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no"));
}

}  // namespace
}  // namespace pemo
