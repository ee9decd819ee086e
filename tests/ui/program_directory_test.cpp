/*
 * Checks how the program picks its working directory and how a per-user one is set up. LayoutOf is
 * tried against small folder trees; PrepareUserProgramDirectory is run on temporary folders, often
 * twice, to show what a first start creates and what a later start restores or leaves alone.
 * MakeShare supplies the installed files to copy from, while ReadAll and Entries look at the
 * result on disk. Failures are expected back as a list of problems, not as exceptions.
 */
#include "ui/program_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>

#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string, so
// comparing with non-empty text also proves that the file exists.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set, because directory_iterator promises no order. Comparing whole sets also catches entries
// that should not be there, and a missing directory throws.
std::set<std::string> Entries(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// What the package installs under share/pemo.
void MakeShare(const fs::path& share) {
  fs::create_directories(share / "DOG");
  WriteBytes(share / "DOG" / "EXAMPLE1.DOG", "sample bytes");
  WriteBytes(share / "links.ini", "[Links]\n2=https://www.scummvm.org/\n");
}

TEST(ProgramLayout, ADogFolderBesideTheProgramMeansTheBuildTree) {
  // The lambdas capture nothing, which is what lets them convert to the plain function pointer in
  // make.
  struct Case {
    const char* what;
    void (*make)(const fs::path& bin);
    ProgramLayout expected;
  };
  const Case cases[] = {
      {"a DOG folder", [](const fs::path& bin) { fs::create_directory(bin / "DOG"); },
       ProgramLayout::kBesideExecutable},
      {"nothing beside it", [](const fs::path&) {}, ProgramLayout::kUserDataFolder},
      {"a file named DOG", [](const fs::path& bin) { WriteBytes(bin / "DOG", "x"); },
       ProgramLayout::kUserDataFolder},
      {"a dog folder in other letter case",
       [](const fs::path& bin) { fs::create_directory(bin / "dog"); },
       ProgramLayout::kUserDataFolder},
      {"only the other folders",
       [](const fs::path& bin) {
         fs::create_directory(bin / "Backup");
         fs::create_directory(bin / "smf");
       },
       ProgramLayout::kUserDataFolder},
  };
  // Each case gets a directory of its own, so a folder made by one cannot decide the next.
  for (const Case& c : cases) {
    TempDir bin;
    c.make(bin.path());
    EXPECT_EQ(LayoutOf(bin.path().string()), c.expected) << c.what;
  }
  // A directory that does not exist is no error: it counts as having no DOG folder.
  EXPECT_EQ(LayoutOf("/no/such/place"), ProgramLayout::kUserDataFolder);
}

TEST(UserProgramDirectory, FirstStartMakesTheFoldersAndCopiesTheSampleAndLinks) {
  TempDir temp;
  MakeShare(temp.path() / "share");
  // Neither "data" nor "Pemo" exists yet, so the setup has to create the parent as well.
  const fs::path home = temp.path() / "data" / "Pemo";

  const ProgramDirectorySetup setup =
      PrepareUserProgramDirectory(home.string(), (temp.path() / "share").string());

  // The streamed text is evaluated only when the expectation fails, so front() is not called after
  // a successful setup.
  EXPECT_TRUE(setup.Ok()) << setup.problems.front();
  EXPECT_EQ(Entries(home), (std::set<std::string>{"DOG", "Backup", "smf", "Pics", "links.ini"}));
  EXPECT_EQ(ReadAll(home / "DOG" / "EXAMPLE1.DOG"), "sample bytes");
  EXPECT_EQ(ReadAll(home / "links.ini"), "[Links]\n2=https://www.scummvm.org/\n");
  EXPECT_TRUE(Entries(home / "Backup").empty());
}

TEST(UserProgramDirectory, LaterStartsKeepWhatTheUserHasAndChanged) {
  TempDir temp;
  MakeShare(temp.path() / "share");
  const std::string share = (temp.path() / "share").string();
  const fs::path home = temp.path() / "Pemo";
  ASSERT_TRUE(PrepareUserProgramDirectory(home.string(), share).Ok());

  // The user edits the links, deletes the sample, renames a folder and keeps a backup.
  WriteBytes(home / "links.ini", "[Links]\n4=https://example.org/\n");
  // The DOG folder itself stays, so this shows that a deleted sample is not copied back on a later
  // start.
  fs::remove(home / "DOG" / "EXAMPLE1.DOG");
  fs::rename(home / "Backup", home / "backup");
  WriteBytes(home / "backup" / "TALK_1.tmf", "work");

  ASSERT_TRUE(PrepareUserProgramDirectory(home.string(), share).Ok());
  EXPECT_EQ(ReadAll(home / "links.ini"), "[Links]\n4=https://example.org/\n");
  EXPECT_FALSE(fs::exists(home / "DOG" / "EXAMPLE1.DOG"));
  // There is "backup" but no second "Backup": an existing folder counts whatever its letter case.
  EXPECT_EQ(Entries(home), (std::set<std::string>{"DOG", "backup", "smf", "Pics", "links.ini"}));
  EXPECT_EQ(ReadAll(home / "backup" / "TALK_1.tmf"), "work");
}

TEST(UserProgramDirectory, WhatHasGoneMissingIsMadeAgainButNotTheSample) {
  TempDir temp;
  MakeShare(temp.path() / "share");
  const std::string share = (temp.path() / "share").string();
  const fs::path home = temp.path() / "Pemo";
  ASSERT_TRUE(PrepareUserProgramDirectory(home.string(), share).Ok());
  fs::remove(home / "links.ini");
  // The sample goes with its folder. The second start makes DOG again but leaves it empty, whereas
  // links.ini is copied anew.
  fs::remove_all(home / "DOG");
  fs::remove_all(home / "Pics");

  ASSERT_TRUE(PrepareUserProgramDirectory(home.string(), share).Ok());
  EXPECT_EQ(ReadAll(home / "links.ini"), "[Links]\n2=https://www.scummvm.org/\n");
  EXPECT_TRUE(fs::is_directory(home / "Pics"));
  EXPECT_TRUE(fs::is_directory(home / "DOG"));
  EXPECT_TRUE(Entries(home / "DOG").empty());
}

TEST(UserProgramDirectory, ProblemsNameThePathAndTheRestIsStillDone) {
  TempDir temp;
  // No installed files at all: the folders are still made, the copies are reported.
  const fs::path home = temp.path() / "Pemo";
  ProgramDirectorySetup setup =
      PrepareUserProgramDirectory(home.string(), (temp.path() / "missing").string());
  // One problem for the sample's folder and one for links.ini, in that order; creating the home
  // folders adds none.
  ASSERT_EQ(setup.problems.size(), 2u);
  EXPECT_NE(setup.problems[0].find((temp.path() / "missing" / "DOG").string()), std::string::npos);
  EXPECT_NE(setup.problems[1].find("links.ini"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(home / "Backup"));

  // The place is taken by a file: nothing can be made there.
  WriteBytes(temp.path() / "taken", "x");
  setup = PrepareUserProgramDirectory((temp.path() / "taken").string(),
                                      (temp.path() / "missing").string());
  // The share is missing here too, and trying the copies would have added problems as above. A
  // single one shows that setup stops once the home directory is unusable.
  ASSERT_EQ(setup.problems.size(), 1u);
  EXPECT_NE(setup.problems[0].find("taken"), std::string::npos);

  // Below a file, the directory cannot be created.
  setup = PrepareUserProgramDirectory((temp.path() / "taken" / "Pemo").string(),
                                      (temp.path() / "missing").string());
  ASSERT_EQ(setup.problems.size(), 1u);
  EXPECT_NE(setup.problems[0].find("cannot create"), std::string::npos);
}

TEST(UserProgramDirectory, AReadOnlyParentIsReportedNotFatal) {
  // Root may write in spite of the missing permission, so the failure under test would not occur.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions stop no writes for root";
  TempDir temp;
  MakeShare(temp.path() / "share");
  fs::create_directory(temp.path() / "locked");
  fs::permissions(temp.path() / "locked", fs::perms::owner_write, fs::perm_options::remove);
  const ProgramDirectorySetup setup = PrepareUserProgramDirectory(
      (temp.path() / "locked" / "Pemo").string(), (temp.path() / "share").string());
  // Write permission is given back before the checks, because a failing ASSERT_EQ leaves the test
  // at once and the folder would stay locked.
  fs::permissions(temp.path() / "locked", fs::perms::owner_write, fs::perm_options::add);
  ASSERT_EQ(setup.problems.size(), 1u);
  EXPECT_NE(setup.problems[0].find("locked"), std::string::npos);
}

}  // namespace
}  // namespace pemo
