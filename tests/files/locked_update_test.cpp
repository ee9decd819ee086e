// A file changed by several writers at once under its lock: every change lands, and a change
// that fails or has nothing to do leaves the file as it was.
#include "files/locked_update.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files/file_io.h"
#include "temp_dir.h"

namespace pemo {
namespace {

// Returns the whole new contents, not just the added line, so a writer that started from outdated
// bytes would wipe out the lines others added meanwhile.
FileChange Append(std::string_view bytes, const std::string& line) {
  FileChange change;
  change.bytes = std::string(bytes) + line + "\n";
  return change;
}

// Six threads make 20 changes each to a file that does not exist at first, so 6 * 20 = 120 lines
// must be there at the end, in whatever order.
TEST(UpdateFileLocked, WritersAtTheSameTimeLoseNoChange) {
  test_support::TempDir dir;
  const std::string path = dir.File("words.txt");
  constexpr int kWriters = 6;
  constexpr int kChanges = 20;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    // w is copied because the loop goes on changing it while the threads run; the rest can be
    // captured by reference because the threads are joined before it goes out of scope.
    writers.emplace_back([&, w] {
      for (int c = 0; c < kChanges; ++c) {
        const std::string line = std::to_string(w) + "-" + std::to_string(c);
        EXPECT_EQ(
            UpdateFileLocked(path, [&](std::string_view bytes) { return Append(bytes, line); }),
            std::nullopt);
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  const FileReadResult read = ReadFileBytes(path);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(std::count(read.bytes.begin(), read.bytes.end(), '\n'), kWriters * kChanges);
  // The count alone would not show whose lines they are, so the last line of each writer, such as
  // 5-19, is looked for too.
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_NE(read.bytes.find(std::to_string(w) + "-" + std::to_string(kChanges - 1) + "\n"),
              std::string::npos);
  }
}

TEST(UpdateFileLocked, AChangeThatFailsOrKeepsTheFileWritesNothing) {
  test_support::TempDir dir;
  const std::string path = dir.File("words.txt");
  test_support::WriteBytes(path, "kept\n");
  const FileError refused{FileFailure::kBadContent, path, "not for us"};
  EXPECT_EQ(UpdateFileLocked(path,
                             [&](std::string_view) {
                               FileChange change;
                               change.error = refused;
                               // Bytes are given along with the error to show that the error wins
                               // and they are not written.
                               change.bytes = "lost";
                               return change;
                             }),
            refused);
  // A default FileChange is not an error: the update succeeds and the contents stay.
  EXPECT_EQ(UpdateFileLocked(path, [](std::string_view) { return FileChange{}; }), std::nullopt);
  EXPECT_EQ(ReadFileBytes(path).bytes, "kept\n");
}

TEST(UpdateFileLocked, ANewFileIsMadeAndAReadOnlyOneRefused) {
  test_support::TempDir dir;
  const std::string path = dir.File("new.txt");
  EXPECT_EQ(UpdateFileLocked(path, [](std::string_view bytes) { return Append(bytes, "one"); }),
            std::nullopt);
  EXPECT_EQ(ReadFileBytes(path).bytes, "one\n");
  // Permission bits do not stop root, so the refusal below could not be provoked.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const std::optional<FileError> error =
      UpdateFileLocked(path, [](std::string_view bytes) { return Append(bytes, "two"); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->what, FileFailure::kCannotWrite);
  EXPECT_EQ(ReadFileBytes(path).bytes, "one\n");
}

}  // namespace
}  // namespace pemo
