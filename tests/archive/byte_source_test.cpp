/*
 * Checks that a file opened as a byte source gives the exact bytes of a range or reports an error.
 * Pattern makes the file's content, and what ReadAt delivers is compared with the same part of
 * that string. ReadAt takes its length from the buffer, so the tests size the buffer first.
 */
#include "archive/byte_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "temp_dir.h"

namespace pemo {
namespace {

using test_support::TempDir;
using test_support::WriteBytes;

// Unsigned arithmetic wraps by definition, so the same size gives the same bytes on each run.
// Varied bytes let a read from a wrong offset show; with zeros it would pass.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  unsigned value = 12345;
  for (char& byte : bytes) {
    value = value * 1103515245u + 12345u;
    byte = static_cast<char>(value >> 16);
  }
  return bytes;
}

TEST(FileSource, GivesEveryRangeOfTheFileInAnyOrder) {
  TempDir dir;
  const std::string bytes = Pattern(200 * 1024);
  WriteBytes(dir.path() / "archive", bytes);
  FileSource::OpenResult opened = FileSource::Open(dir.File("archive"));
  ASSERT_NE(opened.source, nullptr) << opened.error;
  ASSERT_EQ(opened.source->Size(), bytes.size());
  // Small ranges side by side, backwards, across the ends of what was read before, and large
  // ones, up to the file's last byte.
  const std::vector<std::pair<std::size_t, std::size_t>> ranges = {{0, 15},
                                                                   {15, 300},
                                                                   {315, 4096},
                                                                   {65530, 20},
                                                                   {65540, 16384},
                                                                   {100, 1},
                                                                   {150000, 300},
                                                                   {149000, 2000},
                                                                   {0, 70000},
                                                                   {bytes.size() - 1, 1},
                                                                   {bytes.size() - 16384, 16384},
                                                                   {bytes.size() - 300, 300},
                                                                   {81920, 16385},
                                                                   {bytes.size(), 0}};
  // One source serves the ranges in turn, so an earlier read must not disturb a later one: 149000
  // + 2000, for example, surrounds the 150000 + 300 read just before it.
  for (const auto& [offset, size] : ranges) {
    SCOPED_TRACE(std::to_string(offset) + " + " + std::to_string(size));
    std::string read(size, '\0');
    ASSERT_EQ(opened.source->ReadAt(offset, read), std::nullopt);
    EXPECT_EQ(read, bytes.substr(offset, size));
  }
  // Only five of the ten bytes exist, and that must be an error, not a short read.
  std::string past(10, '\0');
  EXPECT_NE(opened.source->ReadAt(bytes.size() - 5, past), std::nullopt);
}

TEST(FileSource, AFileThatShrankGivesWhatItStillHoldsAndRefusesTheRest) {
  TempDir dir;
  const std::string bytes = Pattern(100 * 1024);
  WriteBytes(dir.path() / "archive", bytes);
  FileSource::OpenResult opened = FileSource::Open(dir.File("archive"));
  ASSERT_NE(opened.source, nullptr) << opened.error;
  // Shrinks the file after Open, when its size was still 102400.
  std::filesystem::resize_file(dir.path() / "archive", 1000);

  std::string start(100, '\0');
  ASSERT_EQ(opened.source->ReadAt(800, start), std::nullopt);
  EXPECT_EQ(start, bytes.substr(800, 100));
  std::string gone(100, '\0');
  // 950 + 100 ends at 1050, beyond the 1000 bytes left, though the first 50 are still there.
  const std::optional<std::string> error = opened.source->ReadAt(950, gone);
  ASSERT_NE(error, std::nullopt);
  EXPECT_EQ(*error, "the file ended early: it changed while it was read");
}

}  // namespace
}  // namespace pemo
