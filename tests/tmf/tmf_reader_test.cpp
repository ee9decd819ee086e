#include "tmf/tmf_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "table_builder.h"
#include "text/utf8.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

using test_support::MakeTable;
using test_support::TempDir;

constexpr char kHeader[] = "Original DOG file: EXAMPLE1.DOG\r\n\r\n";

// Returns the new messages in row order, rows with empty originals included, so that one
// comparison shows a change in any row.
std::vector<std::string> NewMessages(const MessageTable& table) {
  std::vector<std::string> texts;
  for (const MessageRow& row : table.rows) texts.push_back(row.new_message);
  return texts;
}

// Three messages, then a row with an empty original, then two more messages and another empty one.
MessageTable SampleTable() {
  // Only rows with an original are numbered, so messages 1 to 5 stand at indexes 0, 1, 2, 4 and 5.
  // Index 3 and index 6 have no number, and "kept" at index 6 shows whether a merge touches such a
  // row.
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
  // A line end at the very end of the bytes opens no further line: "a\r\n" is one line,
  // "a\r\n\r\n" is two. In "a\r\r\n" the first CR ends "a" and the second takes the LF, which
  // leaves one empty line. An LF without a CR before it stays in the text.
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
  // The short form has a fixed width: in "  7xhello" the first three characters give 7, the fourth
  // is dropped whatever it is, and "hello" follows. Further spaces belong to the text. "12345abc"
  // has no space after its digits, so it falls back to this form: key 123, the 4 dropped, text
  // "5abc". A number too large for an int stops at INT_MAX instead of overflowing.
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
  // Counts the message lines read, while rows_set counts the rows that took a text.
  EXPECT_EQ(result.message_lines, 2);
  EXPECT_EQ(result.rows_set, 2);
  EXPECT_EQ(NewMessages(table),
            (std::vector<std::string>{"Eins", "Zwei", "Drei", "", "Vier", "F\xFCnf", "kept"}));
  // The length cell must agree with the text in the rows the file set as well as in those it left
  // alone.
  for (const MessageRow& row : table.rows) {
    EXPECT_EQ(CellText(row, Column::kNewLength), std::to_string(row.new_message.size()));
  }
}

TEST(MergeTmf, FileForAnotherDialogueFileIsRefusedAndChangesNothing) {
  // The name runs from character twenty to the end of the line and is not trimmed, so a trailing
  // space makes it another name. Without the space after the colon everything moves up by one and
  // the name loses its E. A first line too short to reach character twenty names nothing.
  const struct {
    std::string first_line;
    std::string named;
  } cases[] = {
      {"Original DOG file: FAYE1.DOG", "FAYE1.DOG"},
      {"Original DOG file: EXAMPLE1.DOGX", "EXAMPLE1.DOGX"},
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

TEST(MergeTmf, TheNameIsComparedIgnoringLetterCase) {
  // The file system may spell the name otherwise than the file was written for.
  MessageTable table = SampleTable();
  const TmfLoadResult result =
      MergeTmf("Original DOG file: example1.dog\r\n\r\n001 A\r\n", "EXAMPLE1.DOG", table);
  ASSERT_EQ(result.status, TmfLoadStatus::kMerged);
  // The result reports the name as the file spells it, not as the caller passed it.
  EXPECT_EQ(result.named_file, "example1.dog");
  EXPECT_EQ(table.rows[0].new_message, "A");
}

TEST(MergeTmf, OnlyTheNameFromCharacterTwentyIsCompared) {
  MessageTable table = SampleTable();
  // "Anything at all, 19" is exactly 19 characters long, so the name still begins at the
  // twentieth.
  const TmfLoadResult result =
      MergeTmf("Anything at all, 19EXAMPLE1.DOG\r\n\r\n001 A\r\n", "EXAMPLE1.DOG", table);
  ASSERT_EQ(result.status, TmfLoadStatus::kMerged);
  EXPECT_EQ(table.rows[0].new_message, "A");
}

TEST(MergeTmf, FileEndingBeforeItsSecondLineChangesNothing) {
  // A line end after the first line does not make a second one, whether it is CR LF or a lone CR.
  // The empty file gets this status too, not the one for another dialogue file, because it has no
  // first line to compare.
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
  // A second line without a line end still counts as present, so this file loads.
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
  // The line has the form of a message for row 0, which must nevertheless keep "Eins".
  MergeTmf("Original DOG file: EXAMPLE1.DOG\r\n001 not a message\r\n", "EXAMPLE1.DOG", table);
  EXPECT_EQ(table.rows[0].new_message, "Eins");
}

TEST(MergeTmf, LinesNamingNoMessageAreWarningsAndSetNothing) {
  // 000 and a line without a number once went to every row whose original is empty, of which a
  // game file has hundreds: such rows are no messages, and no line reaches them.
  const struct {
    std::string line;
    TmfLineProblem problem;
    std::string text;
  } cases[] = {
      {"000 leer", TmfLineProblem::kNoSuchMessage, "there is no message 000"},
      {"000", TmfLineProblem::kNoSuchMessage, "there is no message 000"},
      {"037 nobody", TmfLineProblem::kNoSuchMessage, "there is no message 037"},
      {"1234 nobody either", TmfLineProblem::kNoSuchMessage, "there is no message 1234"},
      {"xyz leer", TmfLineProblem::kNoNumber, "does not begin with a message number"},
      {"-1 minus", TmfLineProblem::kNoNumber, "does not begin with a message number"},
  };
  for (const auto& c : cases) {
    MessageTable table = SampleTable();
    const TmfLoadResult result =
        MergeTmf(kHeader + std::string("001 Uno\r\n") + c.line + "\r\n", "EXAMPLE1.DOG", table);
    ASSERT_EQ(result.status, TmfLoadStatus::kMerged) << c.line;
    ASSERT_EQ(result.warnings.size(), 1u) << c.line;
    EXPECT_EQ(result.warnings[0].line, 4) << c.line;
    // "000" and "xyz" both parse to key 0, but the problem tells them apart: a number was written
    // that no message has, or no number was written at all.
    EXPECT_EQ(result.warnings[0].problem, c.problem) << c.line;
    EXPECT_EQ(TmfLineWarningText(result.warnings[0]), c.text) << c.line;
    EXPECT_EQ(result.rows_set, 1);
    EXPECT_EQ(NewMessages(table),
              (std::vector<std::string>{"Uno", "", "Drei", "", "Vier", "", "kept"}))
        << c.line;
  }
}

TEST(MergeTmf, EmptyLinesAreSkippedWithoutAWord) {
  MessageTable table = SampleTable();
  const TmfLoadResult result =
      MergeTmf(std::string(kHeader) + "\r\n001 Uno\r\n\r\n\r\n", "EXAMPLE1.DOG", table);
  // An empty line also parses to key 0, yet it must give no warning and must not reach row 3,
  // whose original is empty.
  EXPECT_TRUE(result.warnings.empty());
  EXPECT_EQ(table.rows[0].new_message, "Uno");
  EXPECT_EQ(table.rows[3].new_message, "");
}

TEST(MergeTmf, NumberAloneEmptiesItsMessage) {
  MessageTable table = SampleTable();
  // Message 4 is at index 4 because the unnumbered row 3 comes before it. A line with an empty
  // text clears the message, whereas a message without a line keeps what it had.
  MergeTmf(std::string(kHeader) + "004\r\n", "EXAMPLE1.DOG", table);
  EXPECT_EQ(table.rows[4].new_message, "");
  EXPECT_EQ(table.rows[4].NewLength(), 0);
}

TEST(MergeTmf, LastLineOfAKeyWinsAndEachEarlierOneIsAWarning) {
  MessageTable table = SampleTable();
  const TmfLoadResult result = MergeTmf(std::string(kHeader) +
                                            "001 first\r\n999 nobody\r\n001 second\r\n"
                                            "002 Zwei\r\n001 third\r\n",
                                        "EXAMPLE1.DOG", table);
  // All five lines count, the overridden ones and 999 too, but only messages 1 and 2 are set, each
  // counted once.
  EXPECT_EQ(result.message_lines, 5);
  EXPECT_EQ(result.rows_set, 2);
  EXPECT_EQ(table.rows[0].new_message, "third");
  // Both earlier lines of message 001 name line 7, the one taken.
  ASSERT_EQ(result.warnings.size(), 3u);
  // Warnings come in the order of the lines in the file, so the one for 999 stands between the two
  // for message 001.
  EXPECT_EQ(result.warnings[0].line, 3);
  EXPECT_EQ(TmfLineWarningText(result.warnings[0]),
            "message 001 is given again on line 7, which is taken");
  EXPECT_EQ(result.warnings[1].line, 4);
  EXPECT_EQ(result.warnings[1].problem, TmfLineProblem::kNoSuchMessage);
  EXPECT_EQ(result.warnings[2].line, 5);
  EXPECT_EQ(TmfLineWarningText(result.warnings[2]),
            "message 001 is given again on line 7, which is taken");
}

TEST(MergeTmf, LoneLfIsPartOfTheTextAndLoneCrEndsTheLine) {
  MessageTable table = SampleTable();
  // The CR after "b" has no LF and still ends the line; otherwise "002 c" would become part of
  // message 1.
  MergeTmf(std::string(kHeader) + "001 a\nb\r002 c\r\n", "EXAMPLE1.DOG", table);
  EXPECT_EQ(table.rows[0].new_message, "a\nb");
  EXPECT_EQ(table.rows[1].new_message, "c");
}

TEST(MergeTmf, AFileInUnicodeTakesTheLettersOfTheFontAndNamesThoseItLacks) {
  // What a text editor saves: UTF-8 with or without a byte order mark, or UTF-16.
  const std::string lines =
      "Original DOG file: EXAMPLE1.DOG\r\n\r\n"
      "001 D\xC3\xA9j\xC3\xA0 vu\r\n"
      "002 \xE2\x80\x9EZwei\xE2\x80\x9C\r\n"
      "003 \xD0\x96\r\n";
  // The mark FF FE announces the low byte first, the order in which the loop below appends the two
  // bytes.
  std::string utf16 = "\xFF\xFE";
  // One 16-bit unit for each character is enough because the text has none above U+FFFF; such a
  // character would need a surrogate pair here.
  for (const std::u32string text = *DecodeUtf8(lines); const char32_t c : text) {
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
  }
  const struct {
    const char* name;
    std::string bytes;
    std::string note;
  } cases[] = {
      {"UTF-8", lines, "read as UTF-8"},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + lines,
       "read as UTF-8 (it starts with a byte order mark)"},
      {"UTF-16", utf16, "read as UTF-16"},
  };
  for (const auto& c : cases) {
    MessageTable table = SampleTable();
    // The last argument names the font whose bytes the Unicode letters are turned into.
    const TmfLoadResult result = MergeTmf(c.bytes, "EXAMPLE1.DOG", table, CodePage::kRegular);
    ASSERT_EQ(result.status, TmfLoadStatus::kMerged) << c.name;
    EXPECT_EQ(result.encoding_note, c.note) << c.name;
    EXPECT_EQ(table.rows[0].new_message, "D\xE9j\xE0 vu") << c.name;
    EXPECT_EQ(table.rows[1].new_message, "\"Zwei\"") << c.name;
    // Message 1 gives no warning because the font has its accented letters. Message 2 is set too,
    // but with plain quotes in place of the typographic ones, and is therefore reported.
    ASSERT_EQ(result.letter_warnings.size(), 1u) << c.name;
    EXPECT_EQ(result.letter_warnings[0].real_index, 2) << c.name;
    EXPECT_EQ(result.letter_warnings[0].line, 4) << c.name;
    EXPECT_EQ(TmfLetterWarningTexts(result.letter_warnings[0], CodePage::kRegular),
              std::vector<std::string>{"\u201C\u201E\u201D (U+201E DOUBLE LOW-9 QUOTATION MARK) "
                                       "became \u201C\"\u201D, \u201C\u201C\u201D (U+201C LEFT "
                                       "DOUBLE QUOTATION MARK) became \u201C\"\u201D"})
        << c.name;
    // The letter the font cannot draw: the message keeps what it held, and is named.
    EXPECT_EQ(table.rows[2].new_message, "Drei") << c.name;
    // One letter that cannot be drawn holds back the whole message, so only two of the three lines
    // set a row.
    ASSERT_EQ(result.not_taken.size(), 1u) << c.name;
    EXPECT_EQ(result.not_taken[0].line, 5);
    EXPECT_EQ(result.not_taken[0].real_index, 3);
    EXPECT_EQ(TmfNotTakenText(result.not_taken[0], CodePage::kRegular),
              "the game's regular font cannot draw \u201C\u0416\u201D (U+0416 CYRILLIC CAPITAL "
              "LETTER ZHE); not taken");
    EXPECT_EQ(result.rows_set, 2);
  }
  // The same letters for another font.
  MessageTable table = SampleTable();
  const TmfLoadResult cyrillic = MergeTmf(lines, "EXAMPLE1.DOG", table, CodePage::kCyrillic);
  // With the Cyrillic font it is message 1 that is held back, for its accented Latin letters,
  // while message 3 now becomes the single byte 0x86.
  EXPECT_TRUE(cyrillic.not_taken.size() == 1 && cyrillic.not_taken[0].real_index == 1);
  EXPECT_EQ(table.rows[2].new_message, "\x86");
}

TEST(MergeTmf, TheGamesBytesStayWhatTheyAre) {
  // Latin-1 letters, which are no UTF-8, and bytes that would be UTF-8 under the escaped line.
  MessageTable table = SampleTable();
  // The last two bytes alone would read as an accented e, but the Latin-1 letters before them make
  // the file as a whole malformed UTF-8, so its bytes are taken unchanged.
  MergeTmf(std::string(kHeader) + "001 D\xE9j\xE0 \xC3\xA9\r\n", "EXAMPLE1.DOG", table);
  EXPECT_EQ(table.rows[0].new_message, "D\xE9j\xE0 \xC3\xA9");
  // Here the only letter is well-formed UTF-8, and the escaped second line alone makes the file
  // count as game bytes.
  const TmfLoadResult result = MergeTmf(
      "Original DOG file: EXAMPLE1.DOG\r\n" + std::string(kTmfEscapedLine) + "\r\n001 \xC3\xA9\r\n",
      "EXAMPLE1.DOG", table);
  EXPECT_EQ(result.encoding, TmfEncoding::kGameBytes);
  EXPECT_EQ(table.rows[0].new_message, "\xC3\xA9");
}

TEST(MergeTmf, EscapedLinesGiveTheirLineBreaksBack) {
  MessageTable table = SampleTable();
  // The doubled backslashes are C++ spelling: the file holds a backslash and an r, not a CR.
  // Reading turns a double backslash into one, and leaves "\q", which is no known escape, with its
  // backslash.
  MergeTmf("Original DOG file: EXAMPLE1.DOG\r\n" + std::string(kTmfEscapedLine) +
               "\r\n001 A\\r\\nB\r\n002 C:\\\\x \\q\r\n",
           "EXAMPLE1.DOG", table);
  EXPECT_EQ(table.rows[0].new_message, "A\r\nB");
  EXPECT_EQ(table.rows[1].new_message, "C:\\x \\q");
  // Without the escaped line the same line is taken as it stands, as files always were.
  MergeTmf(std::string(kHeader) + "001 A\\r\\nB\r\n", "EXAMPLE1.DOG", table);
  EXPECT_EQ(table.rows[0].new_message, "A\\r\\nB");
}

TEST(MergeTmf, FileOfOriginalsGivesTheOriginalsAsNewMessages) {
  MessageTable table = SampleTable();
  const std::string originals = BuildTmf("EXAMPLE1.DOG", table, TmfContent::kOriginalMessages);
  MergeTmf(originals, "EXAMPLE1.DOG", table);
  // Rows without a number have no line in the file, so they are left out here; the last row shows
  // that their new message survives.
  for (const MessageRow& row : table.rows) {
    if (row.real_index > 0) {
      EXPECT_EQ(row.new_message, row.original_message);
    }
  }
  EXPECT_EQ(table.rows[6].new_message, "kept");
}

TEST(MergeTmf, SavedNewMessagesReadBackOntoTheirRowsInLargeTables) {
  // Real A/A numbers past 999 must come back to their own rows.
  MessageTable saved = test_support::MakeNumberedTable(32767);
  // Messages 1234 and 234 would be mixed up with others if only three digits counted: "1234" read
  // in the short form would go to message 123.
  saved.rows[1233].new_message = "message 1234";
  saved.rows[233].new_message = "message 234";
  // An empty new message gets no line, which leaves 32766 lines for 32767 messages.
  saved.rows[5].new_message.clear();
  const std::string bytes = BuildTmf("BIG.DOG", saved, TmfContent::kNewMessages);

  MessageTable loaded = test_support::MakeNumberedTable(32767);
  // A filler in each row shows which rows the file really sets, since a row that is missed keeps
  // "stale".
  for (MessageRow& row : loaded.rows) row.new_message = "stale";
  const TmfLoadResult result = MergeTmf(bytes, "BIG.DOG", loaded);
  ASSERT_EQ(result.status, TmfLoadStatus::kMerged);
  EXPECT_EQ(result.message_lines, 32766);
  EXPECT_EQ(loaded.rows[1233].new_message, "message 1234");
  EXPECT_EQ(loaded.rows[233].new_message, "message 234");
  EXPECT_EQ(loaded.rows[5].new_message, "stale");  // not written, so not named
  // Clears the one expected difference so that the whole tables can be compared.
  loaded.rows[5].new_message.clear();
  EXPECT_EQ(NewMessages(loaded), NewMessages(saved));
}

TEST(MergeTmf, WritingThenReadingGivesEveryNewMessageBack) {
  // Generated tables: texts of any bytes, line breaks and backslashes and what reads as UTF-8
  // among them, some rows with empty originals, some new messages empty.
  std::mt19937 random(20261222);
  for (int round = 0; round < 50; ++round) {
    std::vector<test_support::TestRow> given_rows;
    const int count = 1 + static_cast<int>(random() % 1500);
    for (int i = 0; i < count; ++i) {
      // Builds up to 11 pieces. About one in four is a line break, a backslash form or a UTF-8
      // letter, which single random bytes would seldom form. Even rounds draw the other bytes
      // below 128, odd rounds from all 256 values.
      auto text = [&random, round] {
        static const std::string_view kPieces[] = {"\r\n", "\r", "\n", "\\", "\\r", "\xC3\xA9"};
        std::string t;
        for (std::size_t n = random() % 12; n > 0; --n) {
          if (random() % 4 == 0) {
            t += kPieces[random() % std::size(kPieces)];
          } else {
            t += static_cast<char>(random() % (round % 2 == 0 ? 128 : 256));
          }
        }
        return t;
      };
      // Spreads the rows over blocks 1 to 4 in rising order: with 10 rows, indexes 0 to 2 fall in
      // block 1 and 3 to 4 in block 2.
      const int block = 1 + i * 4 / count;
      // The leading "o" keeps an original from being empty when text() returns nothing, so only
      // the one-in-ten draw makes rows without a number.
      std::string original = random() % 10 == 0 ? std::string() : "o" + text();
      // A row with an empty original must have an empty new message here: no line could carry a
      // text back to it, and the final comparison would fail.
      given_rows.push_back({block, original, original.empty() ? std::string() : text()});
    }
    const MessageTable saved = MakeTable(given_rows);
    MessageTable loaded = saved;
    // Empty messages are not written, so the rows must start out empty to match the saved ones.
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
  // A directory exists but cannot be read as a file, and is reported like a missing one.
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
  // These rows come first and in block 4, yet the row added after them is message 1, because rows
  // with empty originals take no number.
  std::vector<test_support::TestRow> rows(static_cast<std::size_t>(empty_rows),
                                          test_support::TestRow{4, "", "kept"});
  rows.push_back({1, "One", "Eins"});
  return MakeTable(rows);
}

// A damaged file is refused before any row changes, whatever its lines would cost.
TEST(MergeTmf, LinesNoMessageCanBeAndTextBeyondTheBoundAreRefused) {
  // The bound holds for the text after the number: 4 + 65535 bytes pass, and one more gives the
  // 65540 that the refusal names.
  const std::string longest_text(kMaxTmfLineLength, 'x');
  const struct {
    const char* name;
    std::string lines;
    int empty_rows;
    TmfLoadStatus expected;
    const char* message_part;
  } cases[] = {
      {"longest message", "001 " + longest_text + "\r\n", 4, TmfLoadStatus::kMerged, ""},
      {"one byte longer", "001 " + longest_text + "x\r\n", 4, TmfLoadStatus::kTooLarge,
       "Line 3 is 65540 bytes long"},
      {"long line after good ones",
       "001 Uno\r\n000 " + std::string(20 << 10, 'y') + std::string(50 << 10, 'y') + "\r\n", 1,
       TmfLoadStatus::kTooLarge, "Line 4 is 71684"},
      {"long line of no row", "999 " + std::string(1 << 20, 'z') + "\r\n", 1,
       TmfLoadStatus::kTooLarge, "longer than any message can be (65535 bytes)"},
  };
  // The third case puts a good line before the bad one: "001 Uno" must not be applied either, so
  // lengths have to be checked before the first row is set. Its bad line is 4 + 20480 + 51200 =
  // 71684 bytes long. The last case shows that a long line is refused even when no row has its
  // number.
  for (const auto& c : cases) {
    MessageTable table = ManyEmptyOriginals(c.empty_rows);
    const std::vector<std::string> before = NewMessages(table);
    const TmfLoadResult result = MergeTmf(kHeader + c.lines, "EXAMPLE1.DOG", table);
    EXPECT_EQ(result.status, c.expected) << c.name;
    // The empty part of the merged case is found in any string, so this checks the reason only for
    // refusals.
    EXPECT_NE(result.error.reason.find(c.message_part), std::string::npos)
        << c.name << ": " << result.error.reason;
    if (c.expected == TmfLoadStatus::kTooLarge) {
      EXPECT_EQ(NewMessages(table), before) << c.name;
    } else {
      EXPECT_NE(NewMessages(table), before) << c.name;
    }
  }
}

TEST(MaxMergedTextSize, GrowsWithTheFileAndNeverWraps) {
  // Even an empty file is allowed 1 MiB of text.
  EXPECT_GE(MaxMergedTextSize(0), std::size_t{1} << 20);
  EXPECT_GT(MaxMergedTextSize(10 << 20), std::size_t{10} << 20);
  // Near the top of the range the sum stops at SIZE_MAX; wrapping round would turn the largest
  // file into one with a tiny bound.
  EXPECT_EQ(MaxMergedTextSize(SIZE_MAX), SIZE_MAX);
}

}  // namespace
}  // namespace pemo
