/*
 * Holds an image of a TMF file, patched one row at a time, against the bytes BuildTmf writes for
 * the whole table. The writer is the reference: a test builds the image, changes a row's new
 * message in the table, calls UpdateRow for that row and compares Bytes with a full build. The
 * table has to change before the call, which gets only the table and a row index.
 */
#include "tmf/tmf_image.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "table_builder.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

using test_support::MakeTable;
using test_support::TestRow;

std::string Built(const MessageTable& table) {
  return BuildTmf("EXAMPLE1.DOG", table, TmfContent::kNewMessages);
}

TEST(TmfImage, BuildsWhatTheWriterWrites) {
  const MessageTable table =
      MakeTable({{1, "Hello", "Hola"}, {1, "", ""}, {4, "Bye", ""}, {4, "", "stray"}});
  TmfImage image;
  EXPECT_FALSE(image.Built());
  image.Build("EXAMPLE1.DOG", table);
  EXPECT_TRUE(image.Built());
  EXPECT_EQ(image.Bytes(), Built(table));
}

TEST(TmfImage, PatchedLinesGiveTheFileBuiltFromEveryRow) {
  // Lines appear, disappear, grow and shrink; rows from 1000 on carry longer numbers.
  std::vector<TestRow> rows;
  // Blocks 1 to 3 get 400 rows each (row 399 gives 1, row 400 gives 2); the new messages start
  // empty.
  for (int i = 0; i < 1200; ++i) rows.push_back({1 + i / 400, "m" + std::to_string(i), ""});
  MessageTable table = MakeTable(rows);
  TmfImage image;
  image.Build("EXAMPLE1.DOG", table);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick_row(0, static_cast<int>(table.rows.size()) - 1);
  std::uniform_int_distribution<int> pick_length(0, 12);
  for (int step = 0; step < 500; ++step) {
    const int row = pick_row(random);
    table.rows[row].new_message =
        std::string(pick_length(random), static_cast<char>('a' + step % 26));
    image.UpdateRow(table, row);
    // Stops at the first mismatch, since later steps patch the same image.
    ASSERT_EQ(image.Bytes(), Built(table)) << "after step " << step << " on row " << row;
  }
}

TEST(TmfImage, AMessageThatAsksForTheEscapedFormChangesTheWholeFile) {
  // A line break, or bytes that would read as UTF-8, turn escaping on for every line (a
  // backslash elsewhere is then written twice); taking them out again turns it off.
  MessageTable table = MakeTable({{1, "a", "C:\\x"}, {1, "b", "Hola"}, {1, "c", "caf\xE9"}});
  TmfImage image;
  image.Build("EXAMPLE1.DOG", table);
  const struct {
    int row;
    std::string text;
    bool escaped;
  } steps[] = {
      {1, "Ho\r\nla", true},  {1, "Hola", false}, {2, "d\xC3\xA9j\xC3\xA0", true},
      {2, "d\xC3\xA9", true}, {0, "C:x", true},   {2, "", false},
      {1, "a\nb", true},
  };
  // Steps build on each other. "C:x" in row 0 stays escaped because row 2 still holds UTF-8; only
  // emptying row 2 turns escaping off.
  for (const auto& step : steps) {
    table.rows[static_cast<std::size_t>(step.row)].new_message = step.text;
    image.UpdateRow(table, step.row);
    ASSERT_EQ(image.Bytes(), Built(table)) << step.text;
    EXPECT_EQ(image.Bytes().find(kTmfEscapedLine) != std::string::npos, step.escaped) << step.text;
  }
}

TEST(TmfImage, ClearedImageIsBuiltAnewAndIgnoresUpdates) {
  MessageTable table = MakeTable({{1, "Hello", "Hola"}});
  TmfImage image;
  // Before Build an update is ignored and does not build the image.
  image.UpdateRow(table, 0);
  EXPECT_FALSE(image.Built());
  image.Build("EXAMPLE1.DOG", table);
  image.Clear();
  EXPECT_FALSE(image.Built());
  EXPECT_TRUE(image.Bytes().empty());
  image.Build("EXAMPLE1.DOG", table);
  image.UpdateRow(table, 5);  // no such row: nothing changes
  EXPECT_EQ(image.Bytes(), Built(table));
}

}  // namespace
}  // namespace pemo
