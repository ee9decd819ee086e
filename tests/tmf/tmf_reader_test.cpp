#include "tmf/tmf_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "table_builder.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

using test_support::MakeTable;
using test_support::TempDir;

constexpr char kHeader[] = "Original DOG file: EXAMPLE1.DOG\r\n\r\n";

std::vector<std::string> NewMessages(const MessageTable& table) {
  std::vector<std::string> texts;
  for (const MessageRow& row : table.rows) texts.push_back(row.new_message);
  return texts;
}

// Three messages, then a row with an empty original, then two more messages and another empty one.
MessageTable SampleTable() {
  // Only rows with an original are numbered: rows[0] to rows[2] have keys 1 to 3, rows[4] and
  // rows[5] have 4 and 5, and rows[3] and rows[6] share key 0. The expectations below depend on
  // this layout.
  return MakeTable({
      {1, "One", "Eins"},
      {1, "Two", ""},
      {2, "Three", "Drei"},
      {2, "", ""},
      {2, "Four", "Vier"},
      {4, "Five", ""},
      {4, "", "kept"},
  });
}

TEST(SplitTmfLines, CrEndsALineAndTakesAFollowingLf) {
  // A last piece without a line end is still a line, but a line end at the close adds no empty
  // one. In "a\r\r\n" the first CR ends "a" and the second, with its LF, ends an empty line.
  const struct {
    std::string bytes;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\r\n", {"a\nb"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\r\r\n", {"a", ""}},
      {"a\n\r\n", {"a\n"}},
      {"\r\n", {""}},
      {"\n", {"\n"}},
      {"a\r\n\nb", {"a", "\nb"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitTmfLines(c.bytes), c.lines) << ::testing::PrintToString(c.bytes);
  }
}

TEST(ParseTmfMessageLine, KeyFromTheFirstThreeCharactersTextFromTheFifth) {
  // Normally three characters give the key, the fourth is skipped whatever it is, and the text
  // follows: "  7xhello" is 7 and "hello". Reading stops at the first character that is no digit,
  // so "1a2" is 1 and "abc" is 0. Four or more digits up to a space or the end of the line are
  // taken whole, while "1234x t" falls back to 123 and "x t". A number too large for int becomes
  // INT_MAX.
  const struct {
    std::string_view line;
    int key;
    std::string_view text;
  } cases[] = {
      {"001 text", 1, "text"},
      {"012 x", 12, "x"},
      {"123 abc", 123, "abc"},
      {"001   spaced", 1, "  spaced"},
      {"005", 5, ""},
      {"005 ", 5, ""},
      {"5", 5, ""},
      {"", 0, ""},
      {"000 zero", 0, "zero"},
      {"abc def", 0, "def"},
      {"-12 minus", 0, "minus"},
      {" 12 x", 12, "x"},
      {"  7xhello", 7, "hello"},
      {"\t5  x", 5, "x"},
      {"1a2 t", 1, "t"},
      {"12", 12, ""},
      {"001\tTab", 1, "Tab"},
      // Four or more digits before the first space: the number written in full.
      {"1000 a", 1000, "a"},
      {"1234 text", 1234, "text"},
      {"1234  two spaces", 1234, " two spaces"},
      {"1234", 1234, ""},
      {"1234 ", 1234, ""},
      {"32767 last", 32767, "last"},
      {"0012 x", 12, "x"},
      {"0000 zero", 0, "zero"},
      {"99999999999999 huge", INT_MAX, "huge"},
      // Digits not followed by a space read as before.
      {"1234x t", 123, "x t"},
      {"12345abc", 123, "5abc"},
  };
  for (const auto& c : cases) {
    const TmfMessageLine parsed = ParseTmfMessageLine(c.line);
    EXPECT_EQ(parsed.key, c.key) << c.line;
    EXPECT_EQ(parsed.text, c.text) << c.line;
  }
}

TEST(MergeTmf, LinesReplaceTheNewMessagesOfTheirRowsAndOthersStay) {
  MessageTable table = SampleTable();
  const TmfLoadResult result = MergeTmf(std::string(kHeader) +
                                            "002 Zwei\r\n005 F\xFC"
                                            "nf\r\n",
                                        "EXAMPLE1.DOG", table);
  EXPECT_EQ(result.status, TmfLoadStatus::kMerged);
  EXPECT_EQ(result.error.reason, "");
  EXPECT_EQ(result.message_lines, 2);
  EXPECT_EQ(result.rows_set, 2);
  EXPECT_EQ(NewMessages(table),
            (std::vector<std::string>{"Eins", "Zwei", "Drei", "", "Vier", "F\xFCnf", "kept"}));
  for (const MessageRow& row : table.rows) {
    EXPECT_EQ(CellText(row, Column::kNewLength), std::to_string(row.new_message.size()));
  }
}

TEST(MergeTmf, FileForAnotherDialogueFileIsRefusedAndChangesNothing) {
  // The comparison is exact, down to letter case and a trailing space. Without the space after the
  // colon only 18 characters precede the name, so reading from character 20 loses its "E" and
  // finds "XAMPLE1.DOG".
  const struct {
    std::string first_line;
    std::string named;
  } cases[] = {
      {"Original DOG file: FAYE1.DOG", "FAYE1.DOG"},
      {"Original DOG file: example1.dog", "example1.dog"},
      {"Original DOG file: EXAMPLE1.DOG ", "EXAMPLE1.DOG "},
      {"Original DOG file:EXAMPLE1.DOG", "XAMPLE1.DOG"},
      {"short", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    MessageTable table = SampleTable();
    const TmfLoadResult result =
        MergeTmf(c.first_line + "\r\n\r\n001 changed\r\n", "EXAMPLE1.DOG", table);
    EXPECT_EQ(result.status, TmfLoadStatus::kOtherDialogueFile) << c.first_line;
    EXPECT_EQ(result.named_file, c.named);
    EXPECT_EQ(result.error.what, FileFailure::kBadContent);
    EXPECT_EQ(result.error.line, 1);
    EXPECT_EQ(NewMessages(table), NewMessages(SampleTable()));
  }
}

TEST(MergeTmf, OnlyTheNameFromCharacterTwentyIsCompared) {
  MessageTable table = SampleTable();
  // "Anything at all, 19" is 19 characters long, so the name still starts at character 20.
  const TmfLoadResult result =
      MergeTmf("Anything at all, 19EXAMPLE1.DOG\r\n\r\n001 A\r\n", "EXAMPLE1.DOG", table);
  ASSERT_EQ(result.status, TmfLoadStatus::kMerged);
  EXPECT_EQ(table.rows[0].new_message, "A");
}

TEST(MergeTmf, FileEndingBeforeItsSecondLineChangesNothing) {
  for (const std::string bytes :
       {"", "Original DOG file: EXAMPLE1.DOG", "Original DOG file: EXAMPLE1.DOG\r\n",
        "Original DOG file: EXAMPLE1.DOG\r"}) {
    MessageTable table = SampleTable();
    const TmfLoadResult result = MergeTmf(bytes, "EXAMPLE1.DOG", table);
    EXPECT_EQ(result.status, TmfLoadStatus::kEndsBeforeSecondLine)
        << ::testing::PrintToString(bytes);
    EXPECT_NE(result.error.reason, "");
    // The line the file lacks: an empty file has no first line.
    EXPECT_EQ(result.error.line, bytes.empty() ? 1 : 2);
    EXPECT_EQ(NewMessages(table), NewMessages(SampleTable()));
  }
}

TEST(MergeTmf, HeaderLinesAloneLoadAndChangeNothing) {
  const std::string header_and_line_two = "Original DOG file: EXAMPLE1.DOG\r\nno line end";
  for (const std::string& bytes : {std::string(kHeader), header_and_line_two}) {
    MessageTable table = SampleTable();
    const TmfLoadResult result = MergeTmf(bytes, "EXAMPLE1.DOG", table);
    EXPECT_EQ(result.status, TmfLoadStatus::kMerged);
    EXPECT_EQ(result.message_lines, 0);
    EXPECT_EQ(NewMessages(table), NewMessages(SampleTable()));
  }
}

TEST(MergeTmf, SecondLineIsNeverAMessage) {
  MessageTable table = SampleTable();
  MergeTmf("Original DOG file: EXAMPLE1.DOG\r\n001 not a message\r\n", "EXAMPLE1.DOG", table);
  EXPECT_EQ(table.rows[0].new_message, "Eins");
}

TEST(MergeTmf, KeyZeroSetsEveryRowWithAnEmptyOriginal) {
  // A blank line after the header is not neutral: it parses as key 0 with no text and so clears
  // the rows without an original, here the "kept" in rows[6].
  const struct {
    std::string line;
    std::string text;
  } cases[] = {
      {"000 leer", "leer"},
      {"xyz leer", "leer"},
      {"", ""},
      {"000", ""},
  };
  for (const auto& c : cases) {
    MessageTable table = SampleTable();
    MergeTmf(kHeader + c.line + "\r\n", "EXAMPLE1.DOG", table);
    EXPECT_EQ(table.rows[3].new_message, c.text) << c.line;
    EXPECT_EQ(table.rows[6].new_message, c.text) << c.line;
    EXPECT_EQ(table.rows[0].new_message, "Eins");
  }
}

TEST(MergeTmf, NumberAloneEmptiesItsMessage) {
  MessageTable table = SampleTable();
  MergeTmf(std::string(kHeader) + "004\r\n", "EXAMPLE1.DOG", table);
  EXPECT_EQ(table.rows[4].new_message, "");
  EXPECT_EQ(table.rows[4].NewLength(), 0);
}

TEST(MergeTmf, LastLineOfAKeyWinsAndUnknownKeysAreIgnored) {
  MessageTable table = SampleTable();
  const TmfLoadResult result = MergeTmf(
      std::string(kHeader) + "001 first\r\n999 nobody\r\n001 second\r\n1234 nobody either\r\n",
      "EXAMPLE1.DOG", table);
  // message_lines counts repeats and keys without a row as well; rows_set counts a row once
  // however many lines name it.
  EXPECT_EQ(result.message_lines, 4);
  EXPECT_EQ(result.rows_set, 1);
  EXPECT_EQ(table.rows[0].new_message, "second");
}

TEST(MergeTmf, LoneLfIsPartOfTheTextAndLoneCrEndsTheLine) {
  MessageTable table = SampleTable();
  MergeTmf(std::string(kHeader) + "001 a\nb\r002 c\r\n", "EXAMPLE1.DOG", table);
  EXPECT_EQ(table.rows[0].new_message, "a\nb");
  EXPECT_EQ(table.rows[1].new_message, "c");
}

TEST(MergeTmf, FileOfOriginalsGivesTheOriginalsAsNewMessages) {
  MessageTable table = SampleTable();
  const std::string originals = BuildTmf("EXAMPLE1.DOG", table, TmfContent::kOriginalMessages);
  MergeTmf(originals, "EXAMPLE1.DOG", table);
  for (const MessageRow& row : table.rows) {
    if (row.real_index > 0) {
      EXPECT_EQ(row.new_message, row.original_message);
    }
  }
  // A file of originals has no line for rows without one; a key 0 line would have overwritten this
  // text.
  EXPECT_EQ(table.rows[6].new_message, "kept");
}

TEST(MergeTmf, SavedNewMessagesReadBackOntoTheirRowsInLargeTables) {
  // Real A/A numbers past 999 must come back to their own rows.
  MessageTable saved = test_support::MakeNumberedTable(32767);
  // The index is one less than the number. By the three-digit rule, "1234 message 1234" would have
  // key 123 and land in rows[122].
  saved.rows[1233].new_message = "message 1234";
  saved.rows[233].new_message = "message 234";
  saved.rows[5].new_message.clear();
  const std::string bytes = BuildTmf("BIG.DOG", saved, TmfContent::kNewMessages);

  MessageTable loaded = test_support::MakeNumberedTable(32767);
  // A text that no saved row holds shows which rows the merge really set.
  for (MessageRow& row : loaded.rows) row.new_message = "stale";
  const TmfLoadResult result = MergeTmf(bytes, "BIG.DOG", loaded);
  ASSERT_EQ(result.status, TmfLoadStatus::kMerged);
  // One short of 32767, because the emptied rows[5] has no line.
  EXPECT_EQ(result.message_lines, 32766);
  EXPECT_EQ(loaded.rows[1233].new_message, "message 1234");
  EXPECT_EQ(loaded.rows[233].new_message, "message 234");
  EXPECT_EQ(loaded.rows[5].new_message, "stale");  // not written, so not named
  loaded.rows[5].new_message.clear();
  EXPECT_EQ(NewMessages(loaded), NewMessages(saved));
}

TEST(MergeTmf, WritingThenReadingGivesEveryNewMessageBack) {
  // Generated tables: texts of any bytes but CR (which ends a line), some rows with empty
  // originals, some new messages empty.
  std::mt19937 random(20261222);
  for (int round = 0; round < 50; ++round) {
    std::vector<test_support::TestRow> given_rows;
    const int count = 1 + static_cast<int>(random() % 1500);
    for (int i = 0; i < count; ++i) {
      auto text = [&random] {
        std::string t(random() % 12, ' ');
        for (char& c : t) {
          // A CR is drawn again because it would split the message into two lines.
          do {
            c = static_cast<char>(random() % 256);
          } while (c == '\r');
        }
        return t;
      };
      // Spreads the rows in order over blocks 1 to 4; i / count alone would be 0 for each row.
      const int block = 1 + i * 4 / count;
      // The "o" keeps an original from coming out empty by chance, so about one row in ten has
      // none.
      std::string original = random() % 10 == 0 ? std::string() : "o" + text();
      // Rows without an original get no new message: they share key 0, so a file could not give
      // each its own text back.
      given_rows.push_back({block, original, original.empty() ? std::string() : text()});
    }
    const MessageTable saved = MakeTable(given_rows);
    // The copy keeps the originals, and so the keys. Its new messages are cleared because an empty
    // one is not in the file and would leave the old text standing.
    MessageTable loaded = saved;
    for (MessageRow& row : loaded.rows) row.new_message.clear();
    const std::string bytes = BuildTmf("R.DOG", saved, TmfContent::kNewMessages);
    ASSERT_EQ(MergeTmf(bytes, "R.DOG", loaded).status, TmfLoadStatus::kMerged);
    ASSERT_EQ(NewMessages(loaded), NewMessages(saved)) << "round " << round;
  }
}

TEST(LoadTmfFile, ReadsAFileOnDiskAndReportsOneThatCannotBeRead) {
  TempDir dir;
  const std::filesystem::path path = dir.path() / "work.tmf";
  test_support::WriteBytes(path, std::string(kHeader) + "003 Three again\r\n");
  MessageTable table = SampleTable();
  EXPECT_EQ(LoadTmfFile(path.string(), "EXAMPLE1.DOG", table).status, TmfLoadStatus::kMerged);
  EXPECT_EQ(table.rows[2].new_message, "Three again");

  MessageTable untouched = SampleTable();
  EXPECT_EQ(LoadTmfFile((dir.path() / "none.tmf").string(), "EXAMPLE1.DOG", untouched).status,
            TmfLoadStatus::kCannotOpen);
  EXPECT_EQ(LoadTmfFile(dir.path().string(), "EXAMPLE1.DOG", untouched).status,
            TmfLoadStatus::kCannotOpen);
  EXPECT_EQ(NewMessages(untouched), NewMessages(SampleTable()));
}

}  // namespace
}  // namespace pemo

namespace pemo {
namespace {

// Rows with empty originals, all of key 0, and one message row.
MessageTable ManyEmptyOriginals(int empty_rows) {
  // A single key 0 line is copied into each of these rows, so their number multiplies what a small
  // file can cost.
  std::vector<test_support::TestRow> rows(static_cast<std::size_t>(empty_rows),
                                          test_support::TestRow{4, "", "kept"});
  rows.push_back({1, "One", "Eins"});
  return MakeTable(rows);
}

// A damaged file is refused before any row changes, whatever its lines would cost.
TEST(MergeTmf, LinesNoMessageCanBeAndTextBeyondTheBoundAreRefused) {
  // Four bytes go to "000 ", so the line is exactly as long as allowed: 65531 bytes of text in
  // 65535.
  const std::string longest_text(kMaxTmfLineLength - 4, 'x');
  const struct {
    const char* name;
    std::string lines;
    int empty_rows;
    TmfLoadStatus expected;
    const char* message_part;
  } cases[] = {
      {"longest line", "000 " + longest_text + "\r\n", 4, TmfLoadStatus::kMerged, ""},
      {"one byte longer", "000 " + longest_text + "x\r\n", 4, TmfLoadStatus::kTooLarge,
       "Line 3 is 65536 bytes long"},
      {"long line after good ones",
       "001 Uno\r\n000 " + std::string(20 << 10, 'y') + std::string(50 << 10, 'y') + "\r\n", 1,
       TmfLoadStatus::kTooLarge, "Line 4 is 71684"},
      {"long line of no row", "999 " + std::string(1 << 20, 'z') + "\r\n", 1,
       TmfLoadStatus::kTooLarge, "longer than any message can be (65535 bytes)"},
      {"one line into every empty row", "000 " + longest_text + "\r\n", 2000,
       TmfLoadStatus::kTooLarge, "bytes of text into the messages"},
      {"a short line into every empty row", "000 short\r\n", 2000, TmfLoadStatus::kMerged, ""},
  };
  for (const auto& c : cases) {
    MessageTable table = ManyEmptyOriginals(c.empty_rows);
    const std::vector<std::string> before = NewMessages(table);
    const TmfLoadResult result = MergeTmf(kHeader + c.lines, "EXAMPLE1.DOG", table);
    EXPECT_EQ(result.status, c.expected) << c.name;
    EXPECT_NE(result.error.reason.find(c.message_part), std::string::npos)
        << c.name << ": " << result.error.reason;
    if (c.expected == TmfLoadStatus::kTooLarge) {
      // Even the good "001 Uno" before the long line must not have been applied.
      EXPECT_EQ(NewMessages(table), before) << c.name;
    } else {
      EXPECT_NE(NewMessages(table), before) << c.name;
    }
  }
}

TEST(MaxMergedTextSize, GrowsWithTheFileAndNeverWraps) {
  // The floor of 1 MiB lets a small file fill many rows.
  EXPECT_GE(MaxMergedTextSize(0), std::size_t{1} << 20);
  EXPECT_GT(MaxMergedTextSize(10 << 20), std::size_t{10} << 20);
  // The result stops at the largest value; wrapped round, it would give a huge file a tiny bound.
  EXPECT_EQ(MaxMergedTextSize(SIZE_MAX), SIZE_MAX);
}

}  // namespace
}  // namespace pemo
