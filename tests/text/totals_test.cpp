/*
 * Checks the totals computed for a file about to be written: its size, the length of its new
 * texts, and how many messages are blank or invalid. Rows are added in file order to a table, then
 * the totals are computed from it and a header. File size is the header's text start plus one,
 * plus a record per row whose size depends on the row's block and new text. Editing a row and
 * computing again must give fresh figures, as nothing is carried over.
 */
#include "text/totals.h"

#include <gtest/gtest.h>

#include <string>

namespace pemo {
namespace {

// Appends a row numbered as the reader numbers it, with the new message given.
void AddRow(MessageTable& table, TextBlock block, std::string original, std::string new_message,
            int bad = 0) {
  MessageRow row;
  // Numbers start at one, so the size is read before the row is added.
  row.index = static_cast<int>(table.rows.size()) + 1;
  row.block = block;
  row.original_message = std::move(original);
  row.new_message = std::move(new_message);
  row.bad = bad;
  // Rows with an empty original get no real number and leave the counter alone, so real numbers
  // run without gaps across such rows. The check reads the row's own field because the parameter
  // has been moved from.
  if (!row.original_message.empty()) row.real_index = ++table.real_message_count;
  table.rows.push_back(std::move(row));
}

DialogueHeader Header(int text_start = 52) {
  DialogueHeader header;
  header.text_start = text_start;
  return header;
}

// The first two blocks fit n + 1 rounded up to a multiple of four, plus four: 3 gives 8, 4 gives
// 12 and 0 gives 8. Cutscene names take n + 4 and further texts n + 1.
TEST(NewFileTotals, RecordSizesFollowTheBlockShapes) {
  MessageTable table;
  AddRow(table, TextBlock::kProtagonist, "abc", "xyz");    // 8
  AddRow(table, TextBlock::kProtagonist, "abcd", "wxyz");  // 12
  AddRow(table, TextBlock::kOther, "", "");                // 8
  AddRow(table, TextBlock::kCutscene, "CUT", "CUT");       // 7
  AddRow(table, TextBlock::kFurther, "", "");              // 1
  const NewFileTotals totals = ComputeNewFileTotals(table, Header());
  // The sum of the new texts alone, 3 + 4 + 0 + 3 + 0, without terminators or padding.
  EXPECT_EQ(totals.new_text_size, 10);
  EXPECT_EQ(totals.new_file_size, 53 + 8 + 12 + 8 + 7 + 1);
  EXPECT_EQ(totals.blank_message_count, 0);
}

// Rows are changed one at a time and the changes add up, so each expected size is the base plus
// the differences so far: +4, 0, +5 and -2.
TEST(NewFileTotals, LongerNewMessagesGrowTheFileByTheirRecords) {
  MessageTable table;
  AddRow(table, TextBlock::kProtagonist, "abc", "xyz");
  AddRow(table, TextBlock::kOther, "abc", "xyz");
  AddRow(table, TextBlock::kCutscene, "CUT", "CUT");
  AddRow(table, TextBlock::kFurther, "abc", "xyz");
  const DialogueHeader header = Header(244);
  const std::int64_t base = ComputeNewFileTotals(table, header).new_file_size;
  EXPECT_EQ(base, 245 + 8 + 8 + 7 + 4);

  table.rows[0].new_message = "wxyz";  // 3 to 4 characters: 8 to 12 bytes
  EXPECT_EQ(ComputeNewFileTotals(table, header).new_file_size, base + 4);
  table.rows[1].new_message = "";  // still 8 bytes
  EXPECT_EQ(ComputeNewFileTotals(table, header).new_file_size, base + 4);
  table.rows[2].new_message = "CUTSCENE";  // n + 4
  EXPECT_EQ(ComputeNewFileTotals(table, header).new_file_size, base + 4 + 5);
  table.rows[3].new_message = "x";  // n + 1
  EXPECT_EQ(ComputeNewFileTotals(table, header).new_file_size, base + 4 + 5 - 2);
}

// Compares the totals with the layout computed directly, for each gap from 1 to 4. The empty
// further texts before, between and after the two filled ones take part in the layout as well.
TEST(NewFileTotals, FileSizeIsTheWritersLayout) {
  MessageTable table;
  AddRow(table, TextBlock::kProtagonist, "Hello", "Hola");
  AddRow(table, TextBlock::kProtagonist, "There", "Alli");
  AddRow(table, TextBlock::kOther, "Yes", "Si");
  AddRow(table, TextBlock::kCutscene, "CUT1", "CUT1");
  for (const char* text : {"", "", "", "", "Hi again", "", "Oh, you", "", ""}) {
    AddRow(table, TextBlock::kFurther, text, text);
  }
  DialogueHeader header = Header();
  for (int gap = 1; gap <= 4; ++gap) {
    header.word3_gap = gap;
    const NewFileTotals totals = ComputeNewFileTotals(table, header);
    EXPECT_EQ(totals.new_file_size, ComputeDogLayout(header, table.rows).file_size) << gap;
    EXPECT_EQ(totals.layout.file_size, totals.new_file_size);
  }
}

TEST(NewFileTotals, BlankMessagesAreThoseWithAnOriginalAndNoNewText) {
  MessageTable table;
  AddRow(table, TextBlock::kProtagonist, "", "");     // empty original: not blank
  AddRow(table, TextBlock::kProtagonist, "one", "");  // blank, Real A/A 1
  AddRow(table, TextBlock::kOther, "two", "dos");     // 2
  AddRow(table, TextBlock::kOther, "three", "");      // blank, 3
  AddRow(table, TextBlock::kCutscene, "CUT", "CUT");  // 4
  AddRow(table, TextBlock::kFurther, "", "");         // empty original
  AddRow(table, TextBlock::kFurther, "five", "");     // blank, 5
  const NewFileTotals totals = ComputeNewFileTotals(table, Header());
  EXPECT_EQ(totals.blank_message_count, 3);

  // Filling the three blank rows brings the count to 0, although rows 0 and 5 still have no new
  // text: their originals are empty.
  table.rows[1].new_message = "uno";
  table.rows[3].new_message = "tres";
  table.rows[6].new_message = "cinco";
  EXPECT_EQ(ComputeNewFileTotals(table, Header()).blank_message_count, 0);
}

// The count comes from the rows' bad field: clearing it gives 0 while the texts stay the same.
TEST(InvalidMessages, CountFollowsTheBadCells) {
  MessageTable table;
  for (int i = 1; i <= 12; ++i) {
    const bool bad = i == 3 || i == 5 || i == 12;
    AddRow(table, TextBlock::kProtagonist, "m" + std::to_string(i), "n", bad ? 1 : 0);
  }
  EXPECT_EQ(ComputeNewFileTotals(table, Header()).invalid_message_count, 3);

  for (MessageRow& row : table.rows) row.bad = 0;
  EXPECT_EQ(ComputeNewFileTotals(table, Header()).invalid_message_count, 0);
}

// With no rows the size is the text start plus one, 148 + 1 = 149, and the counts are zero.
TEST(NewFileTotals, EmptyTableIsTheFixedPartAlone) {
  const MessageTable table;
  const NewFileTotals totals = ComputeNewFileTotals(table, Header(148));
  EXPECT_EQ(totals.new_file_size, 149);
  EXPECT_EQ(totals.new_text_size, 0);
  EXPECT_EQ(totals.blank_message_count, 0);
  EXPECT_EQ(totals.invalid_message_count, 0);
}

}  // namespace
}  // namespace pemo
