/*
 * Checks how a message table becomes TMF text, from the number format through a single message
 * line to the whole text and the file on disk. Rows made by MakeTable hold an original and a new
 * text, and the TmfContent argument picks which of the two is written. BuildTmf returns the bytes
 * and WriteTmfFile puts the same bytes into a file, so both are compared with full literals, CRLF
 * line ends included.
 */
#include "tmf/tmf_writer.h"

#include <gtest/gtest.h>

#include "table_builder.h"

namespace pemo {
namespace {

using test_support::MakeTable;
using test_support::ReadBytes;
using test_support::TempDir;

TEST(TmfNumber, PadsToThreeDigitsAndWritesLargerNumbersInFull) {
  // 999 is the last number that fits three digits and 1000 the first that does not, so the pair
  // catches both a missing pad and a cut digit.
  const struct {
    int real_index;
    const char* expected;
  } cases[] = {
      {0, "000"},   {1, "001"},     {7, "007"},     {42, "042"},      {123, "123"},
      {999, "999"}, {1000, "1000"}, {1234, "1234"}, {32767, "32767"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TmfNumber(c.real_index), c.expected) << c.real_index;
  }
}

// The line written in place into a buffer sized for it is the line appended to a string.
TEST(PutTmfMessageLine, WritesTheAppendedLineInTheRoomItsSizeGives) {
  const struct {
    int real_index;
    std::string text;
  } cases[] = {
      {-3, "before the first"},
      {0, ""},
      {0, "zero"},
      {5, "*01Hello"},
      {99, "x"},
      {999, "last short"},
      {1000, "yes"},
      {1427, ""},
      {32767, "the largest number"},
  };
  for (const auto& c : cases) {
    std::string appended;
    AppendTmfMessageLine(appended, c.real_index, c.text);
    // Filling with '?' makes any byte the writer skips show up in the comparison with the appended
    // line.
    std::string put(TmfMessageLineSize(c.real_index, c.text), '?');
    char* end = PutTmfMessageLine(put.data(), c.real_index, c.text);
    // The returned pointer must land exactly at the end of the buffer: earlier means the size was
    // too large, later means the write ran past it.
    EXPECT_EQ(end, put.data() + put.size()) << c.real_index;
    EXPECT_EQ(put, appended) << c.real_index;
  }
}

TEST(BuildTmf, TableWithoutNewMessagesGivesTheTwoHeaderLines) {
  const MessageTable table = MakeTable({{1, "Hello", ""}, {2, "There", ""}});
  EXPECT_EQ(BuildTmf("EXAMPLE1.DOG", table, TmfContent::kNewMessages),
            "Original DOG file: EXAMPLE1.DOG\r\n\r\n");
  EXPECT_EQ(BuildTmf("EXAMPLE1.DOG", MessageTable{}, TmfContent::kOriginalMessages),
            "Original DOG file: EXAMPLE1.DOG\r\n\r\n");
}

TEST(BuildTmf, WritesRowsWithNewTextInTableOrder) {
  // The written number counts the rows that have an original; it is not the first field. "Third"
  // carries 2 here but is the third such row, so it comes out as 003. "Second" has no new text and
  // gets no line, yet it still uses up 002. The two leading blanks of "  Dritte" follow the
  // separating blank, which makes three after the number.
  const MessageTable table = MakeTable({
      {1, "First", "Erste"},
      {1, "Second", ""},
      {2, "Third", "  Dritte mit *01Code"},
      {3, "CUT1", "CUT1"},
  });
  EXPECT_EQ(BuildTmf("EXAMPLE1.DOG", table, TmfContent::kNewMessages),
            "Original DOG file: EXAMPLE1.DOG\r\n"
            "\r\n"
            "001 Erste\r\n"
            "003   Dritte mit *01Code\r\n"
            "004 CUT1\r\n");
}

TEST(BuildTmf, OriginalsAreWrittenWhateverTheNewMessagesHold) {
  // The row without an original is left out and takes no number, so "First" is 001.
  const MessageTable table = MakeTable({
      {1, "", "typed into an empty one"},
      {1, "First", ""},
      {2, "Second", "Zweite"},
  });
  EXPECT_EQ(BuildTmf("FAYE1.DOG", table, TmfContent::kOriginalMessages),
            "Original DOG file: FAYE1.DOG\r\n\r\n001 First\r\n002 Second\r\n");
}

TEST(BuildTmf, RowWithEmptyOriginalIsWrittenAsNumberZero) {
  const MessageTable table = MakeTable({{1, "", "new text"}, {1, "A", "B"}});
  EXPECT_EQ(BuildTmf("X.DOG", table, TmfContent::kNewMessages),
            "Original DOG file: X.DOG\r\n\r\n000 new text\r\n001 B\r\n");
}

TEST(BuildTmf, BytesAreWrittenAsTheyAre) {
  // Every byte but CR stands for itself; a CR in a message is written too (it would end the
  // line when read back, as it always has).
  std::string text;
  // The counter is an int because an unsigned char could not reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) {
    if (b != '\r') text += static_cast<char>(b);
  }
  const MessageTable table = MakeTable({{1, "x", text}});
  EXPECT_EQ(BuildTmf("N\xE9.DOG", table, TmfContent::kNewMessages),
            "Original DOG file: N\xE9.DOG\r\n\r\n001 " + text + "\r\n");
}

TEST(BuildTmf, NumbersFromOneThousandAreWrittenInFull) {
  const MessageTable table = test_support::MakeNumberedTable(1234);
  const std::string bytes = BuildTmf("BIG.DOG", table, TmfContent::kNewMessages);
  // Searching for both lines as one piece also proves that they are neighbours and that 999 gets
  // no fourth digit.
  EXPECT_NE(bytes.find("\r\n999 New 999\r\n1000 New 1000\r\n"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("\r\n1234 New 1234\r\n"));
}

TEST(WriteTmfFile, WritesTheFileAndReplacesAnOldOne) {
  TempDir dir;
  const std::string path = (dir.path() / "out.tmf").string();
  // The old content has 54 bytes and the new one 42, so a write that did not cut the file would
  // leave 12 old bytes at the end.
  test_support::WriteBytes(path, "an older and much longer file than the new one will be");
  const MessageTable table = MakeTable({{1, "A", "B"}});
  EXPECT_EQ(WriteTmfFile(path, "EXAMPLE1.DOG", table, TmfContent::kNewMessages), std::nullopt);
  EXPECT_EQ(ReadBytes(path), "Original DOG file: EXAMPLE1.DOG\r\n\r\n001 B\r\n");
}

TEST(WriteTmfFile, FailureIsReportedAndLeavesNoFile) {
  TempDir dir;
  // The directory "missing" is not created, so the file cannot be opened for writing.
  const std::string path = (dir.path() / "missing" / "out.tmf").string();
  EXPECT_NE(WriteTmfFile(path, "EXAMPLE1.DOG", MessageTable{}, TmfContent::kNewMessages),
            std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace pemo
