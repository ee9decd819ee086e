/*
 * Checks how an smf file is found, split into lines and loaded into the smf_index cells of a
 * message table. FindSmfFile searches the smf directory below the program's directory,
 * SplitSmfLines cuts the bytes, and ReadSmf hands one line to each row that has an original.
 * LoadSmfFile does the same from disk and adds the path to the error. A failed load must leave the
 * cells empty, so that neither a partial order nor the previous one stays behind.
 */
#include "order/smf_reader.h"

#include <gtest/gtest.h>

#include "table_builder.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::MakeTable;
using test_support::TempDir;
using test_support::WriteBytes;

// Four messages, with rows of empty originals between them.
MessageTable FourMessages() {
  // Rows 0, 2, 3 and 5 have an original and are messages 1 to 4. Rows 1 and 4 take no line, so the
  // expected cells below are empty at those two places.
  return MakeTable(
      {{1, "a", ""}, {1, "", ""}, {2, "b", ""}, {3, "c", ""}, {4, "", ""}, {4, "d", ""}});
}

std::vector<std::string> SmfCells(const MessageTable& table) {
  std::vector<std::string> cells;
  for (const MessageRow& row : table.rows) cells.push_back(row.smf_index);
  return cells;
}

// One empty cell for each of the six rows of FourMessages, the state after a failed load. It has
// to change along with that table.
const std::vector<std::string> kNoCells(6);

TEST(SmfFileName, IsTheBaseNameWithSmf) {
  EXPECT_EQ(SmfFileName("FAYE1.DOG"), "FAYE1.smf");
  EXPECT_EQ(SmfFileName("faye1.dog"), "faye1.smf");
  EXPECT_EQ(SmfBaseName("EXAMPLE1.DAT"), "EXAMPLE1");
  // A name without an extension yields an empty base name, not the name itself.
  EXPECT_EQ(SmfBaseName("ABC"), "");
}

TEST(FindSmfFile, FindsTheFileWhateverTheLetterCaseOnDisk) {
  const struct {
    std::string directory;
    std::string file;
    std::string dog_file_name;
  } cases[] = {
      {"smf", "FAYE1.smf", "FAYE1.DOG"},
      {"smf", "faye1.SMF", "FAYE1.DOG"},
      {"SMF", "Faye1.Smf", "faye1.dog"},
      {"Smf", "FAYE1.smf", "faye1.DOG"},
  };
  for (const auto& c : cases) {
    // A fresh directory per case, so that a file left by an earlier case cannot be the one found.
    TempDir program;
    fs::create_directory(program.path() / c.directory);
    WriteBytes(program.path() / c.directory / c.file, "1\r\n");
    // The result carries the spelling found on disk, not the one formed from the dialogue file's
    // name.
    EXPECT_EQ(FindSmfFile(program.path(), c.dog_file_name), program.path() / c.directory / c.file)
        << c.directory << "/" << c.file;
  }
}

TEST(FindSmfFile, FindsNothingWithoutAFileOfThatName) {
  TempDir program;
  EXPECT_EQ(FindSmfFile(program.path(), "FAYE1.DOG"), std::nullopt);  // no smf directory
  fs::create_directory(program.path() / "smf");
  // Near misses: another base name, a further suffix and no extension at all.
  WriteBytes(program.path() / "smf" / "FAYE2.smf", "1\r\n");
  WriteBytes(program.path() / "smf" / "FAYE1.smf.bak", "1\r\n");
  WriteBytes(program.path() / "smf" / "FAYE1", "1\r\n");
  fs::create_directory(program.path() / "smf" / "faye1.smf");  // a directory is no file
  EXPECT_EQ(FindSmfFile(program.path(), "FAYE1.DOG"), std::nullopt);

  TempDir other;
  WriteBytes(other.path() / "smf", "a file, not the directory");
  EXPECT_EQ(FindSmfFile(other.path(), "FAYE1.DOG"), std::nullopt);
}

TEST(FindSmfFile, PrefersTheExactSpellingThenNameOrder) {
  TempDir program;
  fs::create_directory(program.path() / "smf");
  // Both names match when case is ignored, and FAYE1.SMF wins because capitals sort before small
  // letters. By that order it would also beat FAYE1.smf, so the second check shows that the exact
  // spelling goes first. The file system has to keep names apart that differ only in case.
  WriteBytes(program.path() / "smf" / "faye1.smf", "1\r\n");
  WriteBytes(program.path() / "smf" / "FAYE1.SMF", "1\r\n");
  EXPECT_EQ(FindSmfFile(program.path(), "FAYE1.DOG"), program.path() / "smf" / "FAYE1.SMF");
  WriteBytes(program.path() / "smf" / "FAYE1.smf", "1\r\n");
  EXPECT_EQ(FindSmfFile(program.path(), "FAYE1.DOG"), program.path() / "smf" / "FAYE1.smf");
}

// CR LF is one line end, but LF CR is two, with an empty line between them. A last line without a
// break counts, and a break at the very end starts no further line.
TEST(SplitSmfLines, CrLfCrAndLfEachEndALine) {
  const struct {
    std::string bytes;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"", {}},
      {"3", {"3"}},
      {"3\r\n1\r\n", {"3", "1"}},
      {"3\r1\r", {"3", "1"}},
      {"3\n1\n", {"3", "1"}},
      {"3\r\n\r\n1", {"3", "", "1"}},
      {"3\n\r1", {"3", "", "1"}},
      {"\r\n", {""}},
      {" 3 \r\nx", {" 3 ", "x"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitSmfLines(c.bytes), c.lines) << ::testing::PrintToString(c.bytes);
  }
}

TEST(ReadSmf, StoresLineKIntoTheRowOfMessageK) {
  MessageTable table = FourMessages();
  const SmfLoadResult result = ReadSmf("3\r\n1\r\n4\r\n2\r\n", table, true);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.error_code, 0);
  EXPECT_EQ(SmfCells(table), (std::vector<std::string>{"3", "", "1", "4", "", "2"}));
}

TEST(ReadSmf, StoresEntriesAsTextUnchecked) {
  // The mixed breaks give the four lines " 3 ", "x", "4" and an empty one. The order is in force,
  // but only the first entry is checked, and " 3 " passes with its blanks.
  MessageTable table = FourMessages();
  EXPECT_TRUE(ReadSmf(" 3 \r\nx\r4\n\r\n", table, true).ok);
  EXPECT_EQ(SmfCells(table), (std::vector<std::string>{" 3 ", "", "x", "4", "", ""}));
}

TEST(ReadSmf, LinesAfterTheLastPositionAreIgnored) {
  MessageTable table = FourMessages();
  EXPECT_TRUE(ReadSmf("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nrubbish", table, true).ok);
  EXPECT_EQ(SmfCells(table), (std::vector<std::string>{"1", "", "2", "3", "", "4"}));
}

TEST(ReadSmf, FailuresGiveTheirErrorNumberAndEmptyEveryCell) {
  const struct {
    std::string bytes;
    bool in_force;
    int error_code;
  } cases[] = {
      {"", false, 62},
      {"3\r\n1\r\n4\r\n", false, 62},
      {"3\r\n1\r\n4\r\n", true, 62},
      {"3\n1\n4", true, 62},
      {"x\r\n1\r\n4\r\n2\r\n", true, 13},
      {"\r\n1\r\n4\r\n2\r\n", true, 13},
      {"0\r\n1\r\n4\r\n2\r\n", true, 13},
      {"5\r\n1\r\n4\r\n2\r\n", true, 13},
      {"3x\r\n1\r\n4\r\n2\r\n", true, 13},
      {"2.5\r\n1\r\n4\r\n2\r\n", true, 13},
      {"-1\r\n1\r\n4\r\n2\r\n", true, 13},
      {"99999999999999999999\r\n1\r\n4\r\n2\r\n", true, 13},
  };
  for (const auto& c : cases) {
    MessageTable table = FourMessages();
    // Old text in each cell, so that a failure noticed before anything is stored must still clear
    // them.
    for (MessageRow& row : table.rows) row.smf_index = "stale";
    const SmfLoadResult result = ReadSmf(c.bytes, table, c.in_force);
    EXPECT_FALSE(result.ok) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(result.error_code, c.error_code) << ::testing::PrintToString(c.bytes);
    // Too few lines names the first missing one; a bad first entry names line 1.
    EXPECT_EQ(result.error.what, FileFailure::kBadContent);
    EXPECT_EQ(result.error.line,
              c.error_code == 13 ? 1 : static_cast<int>(SplitSmfLines(c.bytes).size()) + 1);
    EXPECT_EQ(SmfCells(table), kNoCells);
  }
}

TEST(ReadSmf, FirstEntryIsCheckedOnlyWhenTheCustomOrderIsInForce) {
  const struct {
    std::string first;
    bool in_force;
    bool ok;
  } cases[] = {
      {"x", false, true},  {"x", true, false},  {"1", true, true},  {"4", true, true},
      {" 2 ", true, true}, {"\t3", true, true}, {"04", true, true}, {"0", false, true},
  };
  for (const auto& c : cases) {
    MessageTable table = FourMessages();
    // The second and third lines are no numbers, yet the load succeeds when the first entry is
    // accepted. A first entry in force has to be a whole number from 1 to 4, where blanks and
    // leading zeros do no harm.
    const SmfLoadResult result = ReadSmf(c.first + "\r\ny\r\nz\r\n1\r\n", table, c.in_force);
    EXPECT_EQ(result.ok, c.ok) << c.first << " " << c.in_force;
  }
}

TEST(ReadSmf, TableWithoutMessagesNeedsNoLines) {
  MessageTable table = MakeTable({{1, "", ""}, {3, "", ""}});
  // Without originals no line is needed, so there is no first entry to check either, though the
  // order is in force.
  EXPECT_TRUE(ReadSmf("", table, true).ok);
  EXPECT_EQ(SmfCells(table), std::vector<std::string>(2));
}

TEST(LoadSmfFile, ReadsTheFileAndReportsAMissingOne) {
  TempDir program;
  const fs::path path = program.path() / "FAYE1.smf";
  WriteBytes(path, "2\r\n1\r\n3\r\n4\r\n");
  MessageTable table = FourMessages();
  EXPECT_TRUE(LoadSmfFile(path, table, true).ok);
  EXPECT_EQ(SmfCells(table), (std::vector<std::string>{"2", "", "1", "3", "", "4"}));

  SmfLoadResult result = LoadSmfFile(program.path() / "none.smf", table, true);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error_code, 53);
  EXPECT_EQ(result.error.what, FileFailure::kCannotRead);
  EXPECT_EQ(result.error.path, (program.path() / "none.smf").string());
  // The table still held the order loaded above, so a file that cannot be read clears the earlier
  // order too.
  EXPECT_EQ(SmfCells(table), kNoCells);

  result = LoadSmfFile(program.path(), table, true);  // a directory
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error_code, kSmfErrorCannotRead);
  EXPECT_EQ(result.error.path, program.path().string());

  // A file that is there but wrong names itself.
  WriteBytes(path, "2\r\n");
  result = LoadSmfFile(path, table, false);
  EXPECT_EQ(result.error_code, kSmfErrorTooFewLines);
  EXPECT_EQ(result.error.path, path.string());
  // The file has one line, so the second is the first one missing.
  EXPECT_EQ(result.error.line, 2);
}

}  // namespace
}  // namespace pemo
