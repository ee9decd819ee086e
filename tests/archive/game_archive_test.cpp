/*
 * Archives are built from specs, written to a temporary folder and read back through OpenArchive,
 * ReadEntry and DialogueFiles, with the builder's placements or specs supplying the expected
 * bytes. OpenArchive reads the table once, and later reads go back to the file at its path, so the
 * tests also change, remove or enlarge that file between the two steps. Problems with one entry
 * are reported for that entry and leave the others readable. The last test does the same on memory
 * sources, without a file.
 */
#include "archive/game_archive.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "sparse_archive.h"
#include "temp_dir.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;
using ::testing::HasSubstr;

TEST(GameArchive, ReadsEachEntryFromTheFileByName) {
  TempDir dir;
  const ArchiveSpec spec = SampleArchiveSpec();
  const BuiltArchive built = BuildArchive(spec);
  WriteBytes(dir.path() / "queen.1c", built.bytes);
  const OpenArchiveResult opened = OpenArchive(dir.File("queen.1c"));
  ASSERT_TRUE(opened.ok()) << opened.problem.message;
  EXPECT_EQ(opened.archive.path(), dir.File("queen.1c"));
  EXPECT_EQ(opened.archive.entries().size(), spec.files.size());
  for (const ArchivePlacement& placement : built.placements) {
    const EntryBytesResult entry = opened.archive.ReadEntry(placement.name);
    ASSERT_TRUE(entry.ok()) << placement.name << ": " << entry.problem.message;
    // The expected bytes are cut out of the built archive at the builder's own offset and size, so
    // the reader's table is checked against a second account of the layout.
    EXPECT_EQ(entry.bytes, built.bytes.substr(placement.offset, placement.size)) << placement.name;
  }
  // Lookup ignores case: the entry is stored as FAYE1.DOG.
  const EntryBytesResult lower = opened.archive.ReadEntry("faye1.dog");
  ASSERT_TRUE(lower.ok());
  EXPECT_EQ(lower.bytes, BuildDog(SampleDialogueSpec("FAYE1.DOG")).bytes);
}

TEST(GameArchive, EntryErrorsNameTheEntryOrTheChange) {
  TempDir dir;
  const std::string bytes = BuildArchive(SampleArchiveSpec()).bytes;
  WriteBytes(dir.path() / "a.1c", bytes);
  const OpenArchiveResult opened = OpenArchive(dir.File("a.1c"));
  ASSERT_TRUE(opened.ok());

  const EntryBytesResult unknown = opened.archive.ReadEntry("NOPE.DOG");
  EXPECT_EQ(unknown.problem.error, ArchiveError::kUnknownEntry);
  EXPECT_EQ(unknown.problem.entry, "NOPE.DOG");
  EXPECT_THAT(unknown.problem.message, HasSubstr("NOPE.DOG"));

  // The archive replaced by a longer file since it was opened: its table no longer applies.
  WriteBytes(dir.path() / "a.1c", bytes + "more");
  // The added bytes lie after the old content, so the entry's own bytes are unchanged. The read is
  // refused all the same, because the file no longer has the size its table was checked against.
  EXPECT_EQ(opened.archive.ReadEntry("FAYE1.DOG").problem.error, ArchiveError::kArchiveChanged);
  // A descriptor kept since the opening would still read a removed file on a POSIX system. The
  // expected error shows that reading an entry needs the path to exist.
  fs::remove(dir.path() / "a.1c");
  EXPECT_EQ(opened.archive.ReadEntry("FAYE1.DOG").problem.error, ArchiveError::kCannotRead);
}

TEST(GameArchive, OpeningSaysWhyAFileIsNoArchive) {
  TempDir dir;
  fs::create_directory(dir.path() / "folder");
  WriteBytes(dir.path() / "EXAMPLE1.DOG", BuildDog(ExampleDogSpec()).bytes);
  std::string cut = BuildArchive(SampleArchiveSpec()).bytes;
  // The half that remains still contains the table, so the file passes as an archive, and the
  // error is about entries that now reach past its end.
  cut.resize(cut.size() / 2);
  WriteBytes(dir.path() / "cut.1c", cut);
  const struct {
    const char* name;
    ArchiveError error;
  } cases[] = {
      {"missing.1c", ArchiveError::kCannotRead},
      {"folder", ArchiveError::kCannotRead},
      {"EXAMPLE1.DOG", ArchiveError::kNotArchive},
      {"cut.1c", ArchiveError::kEntryOutsideFile},
  };
  for (const auto& c : cases) {
    const OpenArchiveResult opened = OpenArchive(dir.File(c.name));
    EXPECT_EQ(opened.problem.error, c.error) << c.name << ": " << opened.problem.message;
    EXPECT_FALSE(opened.problem.message.empty()) << c.name;
  }
}

// A pipe has no size to check a table against; it is refused at once, not waited on for a writer
// that never comes.
TEST(GameArchive, APipeIsRefusedWithoutWaitingForAWriter) {
  TempDir dir;
  const std::string fifo = dir.File("queen.1c");
  // Must succeed before the thread is started: an ASSERT that returned while the thread was still
  // joinable would end the whole process.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> opened{false};
  std::atomic<bool> rescued{false};
  // Should the open wait, a writer comes after a while, so that the test ends and fails.
  std::thread rescue([&] {
    // Waits at most 100 times 50 milliseconds, about 5 seconds, and stops early once the main
    // thread has its result.
    for (int i = 0; i < 100 && !opened; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (opened) return;
    // Set before the pipe is opened, because the waiting reader may go on as soon as a writer
    // appears and the flag decides whether the test fails.
    rescued = true;
    // Without O_NONBLOCK this open would itself wait if the reader had just gone. With it, the
    // call fails when there is no reader, and a reader that is waiting is released.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  const OpenArchiveResult result = OpenArchive(fifo);
  // Has to come before the join. Otherwise the thread would run through its full wait, set rescued
  // and fail the test even though the open returned at once.
  opened = true;
  rescue.join();
  EXPECT_FALSE(rescued);
  EXPECT_EQ(result.problem.error, ArchiveError::kCannotRead);
  EXPECT_THAT(result.problem.message, HasSubstr("not a regular file"));
}

TEST(GameArchive, ListsItsDialogueFilesWithTheirMessages) {
  TempDir dir;
  ArchiveSpec spec = SampleArchiveSpec();
  spec.files.push_back({"BROKEN.DOG", "AmBk but no more"});
  spec.files.push_back({"lower.dog", BuildDog(ExampleDogSpec()).bytes});
  WriteBytes(dir.path() / "a.1c", BuildArchive(spec).bytes);
  const OpenArchiveResult opened = OpenArchive(dir.File("a.1c"));
  ASSERT_TRUE(opened.ok()) << opened.problem.message;
  const std::vector<DialogueFileInfo> files = opened.archive.DialogueFiles();
  // Also guards the loop below, which uses the same index for the expected array of five.
  ASSERT_EQ(files.size(), 5u);
  // The order is by byte value, which puts lower.dog after the upper-case names. Its extension
  // counts as a dialogue file's in lower case too. A file that cannot be parsed is still listed,
  // with no messages and its problem, instead of being dropped or failing the list.
  const struct {
    const char* name;
    int messages;
    bool ok;
  } expected[] = {
      {"BROKEN.DOG", 0, false}, {"EXAMPLE1.DOG", 13, true}, {"FAYE1.DOG", 8, true},
      {"SMUG1.DOG", 3, true},   {"lower.dog", 13, true},
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(files[i].entry.name, expected[i].name);
    EXPECT_EQ(files[i].message_count, expected[i].messages) << expected[i].name;
    EXPECT_EQ(files[i].problem.ok(), expected[i].ok) << files[i].problem.message;
  }
  EXPECT_EQ(files[0].problem.error, ArchiveError::kBadDialogueFile);
  EXPECT_THAT(files[0].problem.message, HasSubstr("BROKEN.DOG"));
}

// A table may claim more for an entry than any file of the game holds, in a sparse file that
// takes almost nothing on the disk: such an entry is refused before its bytes are read into
// memory, however it is asked for.
TEST(GameArchive, AnEntryLargerThanAnyFileOfTheGameIsNotRead) {
  TempDir dir;
  ArchiveSpec spec = SampleArchiveSpec();
  spec.files.push_back({"ZZ.DOG", BuildDog(ExampleDogSpec()).bytes});
  // The limit is inclusive. With the 16 MiB that the message names, the sizes are 16777216, which
  // is read, and 16777217 and 268435456, which are not.
  const struct {
    const char* name;
    std::uint32_t size;
    bool read;
  } cases[] = {
      {"as large as an entry that is read can be", kMaxEntryReadSize, true},
      {"a byte more", kMaxEntryReadSize + 1, false},
      {"far more", kMaxEntryReadSize * 16, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::WriteArchiveClaiming(dir.path() / "a.1c", spec, "ZZ.DOG", c.size);
    const OpenArchiveResult opened = OpenArchive(dir.File("a.1c"));
    ASSERT_TRUE(opened.ok()) << opened.problem.message;
    const EntryBytesResult entry = opened.archive.ReadEntry("ZZ.DOG");
    const std::vector<DialogueFileInfo> files = opened.archive.DialogueFiles();
    // The checks below take the last file to be the oversized one, which holds because ZZ.DOG
    // sorts after the sample's names.
    ASSERT_EQ(files.back().entry.name, "ZZ.DOG");
    if (c.read) {
      EXPECT_TRUE(entry.ok()) << entry.problem.message;
      EXPECT_EQ(entry.bytes.size(), c.size);
      // Whether the enlarged file parses as dialogue is left open; the list just must not refuse
      // it for its size.
      EXPECT_NE(files.back().problem.error, ArchiveError::kEntryTooLarge);
    } else {
      EXPECT_EQ(entry.problem.error, ArchiveError::kEntryTooLarge);
      EXPECT_EQ(entry.problem.entry, "ZZ.DOG");
      EXPECT_EQ(entry.problem.message, "entry ZZ.DOG is " + std::to_string(c.size) +
                                           " bytes long, larger than any file of the game (16 "
                                           "MiB at most); not read");
      EXPECT_TRUE(entry.bytes.empty());
      EXPECT_EQ(files.back().problem.error, ArchiveError::kEntryTooLarge);
    }
    // One oversized entry must not spoil the rest: the first dialogue file is still parsed and
    // FAYE1.DOG can still be read.
    EXPECT_TRUE(files.front().problem.ok()) << files.front().problem.message;
    EXPECT_TRUE(opened.archive.ReadEntry("FAYE1.DOG").ok());
  }
}

TEST(GameArchive, ReadsTheTableFromAnySource) {
  const std::string bytes = BuildArchive(SampleArchiveSpec()).bytes;
  MemorySource source(bytes);
  const ArchiveTableResult read = ReadArchiveTable(source);
  ASSERT_TRUE(read.ok()) << read.problem.message;
  // Find returns a pointer into the table's entries, so read has to outlive the uses of jas.
  const ArchiveEntry* jas = read.table.Find("QUEEN.JAS");
  ASSERT_NE(jas, nullptr);
  const EntryBytesResult entry = ReadEntryBytes(source, read.table, *jas);
  ASSERT_TRUE(entry.ok());
  EXPECT_EQ(entry.bytes, StandInQueenJas(std::string("CEM10\0", 6)));

  // One byte less than the size the table was read with. As with a longer file, the difference in
  // size is enough to refuse the read.
  MemorySource shorter(std::string_view(bytes).substr(0, bytes.size() - 1));
  EXPECT_EQ(ReadEntryBytes(shorter, read.table, *jas).problem.error, ArchiveError::kArchiveChanged);
  // Three bytes are too few for a table, and the answer is that this is no archive, not that
  // reading failed.
  MemorySource tiny(std::string_view("QTB"));
  EXPECT_EQ(ReadArchiveTable(tiny).problem.error, ArchiveError::kNotArchive);
}

}  // namespace
}  // namespace pemo
