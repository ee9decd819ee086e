/*
 * Checks the writing side of the format, from a single number up to a file on disk. BuildTmf turns
 * a message table into the whole file as bytes: the name line, then an empty line or the escaped
 * line, then one numbered line for each row that has text of the wanted kind. Its tests compare
 * those bytes exactly, since numbering, skipped rows and the choice of the escaped form all show
 * there. WriteTmfFile puts the same bytes into a file and returns nullopt on success.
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
    // Filled with '?' so that a byte the writer leaves out differs from the appended line. The end
    // pointer catches a size that is too large or too small, as at 999 and 1000, where the number
    // grows by a digit.
    std::string put(TmfMessageLineSize(c.real_index, c.text), '?');
    char* end = PutTmfMessageLine(put.data(), c.real_index, c.text);
    EXPECT_EQ(end, put.data() + put.size()) << c.real_index;
    EXPECT_EQ(put, appended) << c.real_index;
  }
}

TEST(BuildTmf, TableWithoutNewMessagesGivesTheTwoHeaderLines) {
  // Each row holds a leading number, the original and the new message. The leading number is not
  // the one written to the file, which comes from counting the rows.
  const MessageTable table = MakeTable({{1, "Hello", ""}, {2, "There", ""}});
  EXPECT_EQ(BuildTmf("EXAMPLE1.DOG", table, TmfContent::kNewMessages),
            "Original DOG file: EXAMPLE1.DOG\r\n\r\n");
  // Asking for the originals of an empty table gives the same two lines, so the header does not
  // depend on the rows.
  EXPECT_EQ(BuildTmf("EXAMPLE1.DOG", MessageTable{}, TmfContent::kOriginalMessages),
            "Original DOG file: EXAMPLE1.DOG\r\n\r\n");
}

TEST(BuildTmf, WritesRowsWithNewTextInTableOrder) {
  // A row without new text is left out but still counted, so the numbers run 001, 003, 004. The
  // two leading spaces of the third text follow the separating space, and a new text equal to its
  // original is written too.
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
  // A row with an empty original is not counted, so "First" gets 001 although it is the second
  // row, and what was typed into the empty one is not written here.
  const MessageTable table = MakeTable({
      {1, "", "typed into an empty one"},
      {1, "First", ""},
      {2, "Second", "Zweite"},
  });
  EXPECT_EQ(BuildTmf("FAYE1.DOG", table, TmfContent::kOriginalMessages),
            "Original DOG file: FAYE1.DOG\r\n\r\n001 First\r\n002 Second\r\n");
}

TEST(BuildTmf, RowWithEmptyOriginalIsWrittenAsNumberZero) {
  // The empty original has not moved the count, so its new text goes out under 000 and the next
  // row is 001.
  const MessageTable table = MakeTable({{1, "", "new text"}, {1, "A", "B"}});
  EXPECT_EQ(BuildTmf("X.DOG", table, TmfContent::kNewMessages),
            "Original DOG file: X.DOG\r\n\r\n000 new text\r\n001 B\r\n");
}

TEST(BuildTmf, BytesAreWrittenAsTheyAre) {
  // Every byte but the line breaks stands for itself, the backslash too, while nothing asks
  // for the escaped form.
  std::string text;
  // The counter is an int because a char could not reach 256. The zero byte is among those added,
  // so the text must survive being handled by length.
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n') text += static_cast<char>(b);
  }
  // Byte 80 comes right after 7F here, which UTF-8 does not allow, so nothing asks for the escaped
  // form.
  const MessageTable table = MakeTable({{1, "x", text}});
  EXPECT_EQ(BuildTmf("N\xE9.DOG", table, TmfContent::kNewMessages),
            "Original DOG file: N\xE9.DOG\r\n\r\n001 " + text + "\r\n");
}

TEST(BuildTmf, LineBreaksAndBackslashesAreEscapedUnderTheEscapedLine) {
  // One line break puts the whole file into the escaped form: the backslash in the second row is
  // doubled although that row has no break. The escaped line takes the place of the empty second
  // line.
  const MessageTable table =
      MakeTable({{1, "a", "A\r\nB"}, {1, "b", "c:\\dir"}, {1, "c", "lone\rcr and\nlf"}});
  EXPECT_EQ(BuildTmf("X.DOG", table, TmfContent::kNewMessages), "Original DOG file: X.DOG\r\n" +
                                                                    std::string(kTmfEscapedLine) +
                                                                    "\r\n"
                                                                    "001 A\\r\\nB\r\n"
                                                                    "002 c:\\\\dir\r\n"
                                                                    "003 lone\\rcr and\\nlf\r\n");
}

TEST(BuildTmf, EscapedOnlyWhereALineBreakOrAReadingAsUtf8AsksForIt) {
  const struct {
    const char* name;
    std::string file_name;
    std::string text;
    bool escaped;
  } cases[] = {
      {"ASCII", "X.DOG", "Hola, \\ amigo", false},
      {"the game's Latin-1 letters", "X.DOG", "caf\xE9 d\xE9j\xE0", false},
      {"the game's cp437 letters", "X.DOG", "\x82t\x82", false},
      {"a line break", "X.DOG", "a\nb", true},
      // The game's bytes for "dÃ©jÃ " are UTF-8 for "déjà": a text editor's file would be read so.
      {"bytes that read as UTF-8", "X.DOG", "d\xC3\xA9j\xC3\xA0", true},
      {"a name that reads as UTF-8", "N\xC3\xA9.DOG", "Hola", true},
      {"a name that is not UTF-8", "N\xE9.DOG", "d\xC3\xA9j\xC3\xA0", false},
  };
  for (const auto& c : cases) {
    const MessageTable table = MakeTable({{1, "x", c.text}});
    const std::string bytes = BuildTmf(c.file_name, table, TmfContent::kNewMessages);
    // The line breaks on both sides make the search match a whole line only.
    const std::string line_2 = "\r\n" + std::string(kTmfEscapedLine) + "\r\n";
    // The file is judged as a whole: the same C3 A9 bytes are escaped under the name X.DOG but not
    // under a name with a lone E9, because that byte already keeps the file from reading as UTF-8.
    EXPECT_EQ(bytes.find(line_2) != std::string::npos, c.escaped) << c.name;
  }
}

TEST(BuildTmf, NumbersFromOneThousandAreWrittenInFull) {
  const MessageTable table = test_support::MakeNumberedTable(1234);
  const std::string bytes = BuildTmf("BIG.DOG", table, TmfContent::kNewMessages);
  // The leading line break ties the match to the start of a line, and both lines in one search
  // show that the order holds where the width changes.
  EXPECT_NE(bytes.find("\r\n999 New 999\r\n1000 New 1000\r\n"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("\r\n1234 New 1234\r\n"));
}

TEST(WriteTmfFile, WritesTheFileAndReplacesAnOldOne) {
  TempDir dir;
  const std::string path = (dir.path() / "out.tmf").string();
  // The old content is longer than the new, so a write that did not cut the file would leave a
  // tail behind.
  test_support::WriteBytes(path, "an older and much longer file than the new one will be");
  const MessageTable table = MakeTable({{1, "A", "B"}});
  EXPECT_EQ(WriteTmfFile(path, "EXAMPLE1.DOG", table, TmfContent::kNewMessages), std::nullopt);
  EXPECT_EQ(ReadBytes(path), "Original DOG file: EXAMPLE1.DOG\r\n\r\n001 B\r\n");
}

TEST(WriteTmfFile, FailureIsReportedAndLeavesNoFile) {
  TempDir dir;
  // The directory "missing" is never created, so the file cannot be opened there.
  const std::string path = (dir.path() / "missing" / "out.tmf").string();
  EXPECT_NE(WriteTmfFile(path, "EXAMPLE1.DOG", MessageTable{}, TmfContent::kNewMessages),
            std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace pemo
