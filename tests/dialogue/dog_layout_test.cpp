/*
 * Checks the sizes and pointer words that ComputeDogLayout derives from a header and a list of
 * rows, without writing a file except in the last test, which compares them with the output of
 * CreateDOG. The layout runs through the rows in block order, starting at TextStart, and a
 * position here is the offset of the last byte used so far. Pointer words count from offset 20,
 * hence the "- 20" in the expected values, and the file size is the last position plus 1.
 */
#include "dialogue/dog_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo {
namespace {

// Sets only what these tests measure: the original message stays empty, so the text length comes
// from the new message.
MessageRow Row(TextBlock block, std::string new_message) {
  MessageRow row;
  row.block = block;
  row.new_message = std::move(new_message);
  return row;
}

// Leaves word3_gap at its default; the tests that use this header unchanged expect word 3 to stand
// 4 bytes after block 3.
DialogueHeader Header(int text_start) {
  DialogueHeader header;
  header.text_start = text_start;
  header.length_flags = 8;
  return header;
}

TEST(DogLayout, RecordSizesFollowTheThreeShapes) {
  struct Case {
    TextBlock block;
    int length;
    std::int64_t size;
  };
  // Blocks 1 and 2 take 5 bytes plus the text, rounded up to a multiple of 4: length 3 gives 8,
  // length 4 gives 9 and so 12, length 255 gives exactly 260. The cutscene takes 4 bytes plus the
  // text and block 4 takes 1 plus the text, both without rounding.
  const Case cases[] = {
      {TextBlock::kProtagonist, 0, 8},  {TextBlock::kProtagonist, 3, 8},
      {TextBlock::kProtagonist, 4, 12}, {TextBlock::kProtagonist, 5, 12},
      {TextBlock::kOther, 7, 12},       {TextBlock::kOther, 8, 16},
      {TextBlock::kOther, 255, 260},    {TextBlock::kCutscene, 0, 4},
      {TextBlock::kCutscene, 7, 11},    {TextBlock::kFurther, 0, 1},
      {TextBlock::kFurther, 255, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(BlockNumber(c.block)) + "/" + std::to_string(c.length));
    EXPECT_EQ(DogRecordSize(c.block, c.length), c.size);
  }
}

TEST(DogLayout, EmptyTableIsTheFixedPartAlone) {
  // With no rows all three blocks end at TextStart, 148: words 1 and 2 are 148 - 20, word 3 is 4
  // more, and the size is 148 + 1. The two -1 values mean "no such row".
  const DogLayout layout = ComputeDogLayout(Header(148), {});
  EXPECT_EQ(layout.file_size, 149);
  EXPECT_EQ(layout.word1, 128);
  EXPECT_EQ(layout.word2, 128);
  EXPECT_EQ(layout.word3, 132);
  EXPECT_EQ(layout.talk_pad_begin, -1);
  EXPECT_EQ(layout.first_too_long, -1);
}

TEST(DogLayout, PointerWordOneEndsAtTheRowBeforeTheLastOfBlockOne) {
  std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, "abc")};
  EXPECT_EQ(ComputeDogLayout(Header(52), rows).word1, 32);  // a single row: TextStart - 20
  rows.push_back(Row(TextBlock::kProtagonist, "abcd"));
  EXPECT_EQ(ComputeDogLayout(Header(52), rows).word1, 52 + 8 - 20);
  rows.push_back(Row(TextBlock::kProtagonist, ""));
  rows.push_back(Row(TextBlock::kOther, "x"));
  const DogLayout layout = ComputeDogLayout(Header(52), rows);
  // Word 1 leaves out the last row of block 1, here the empty one of 8 bytes, while word 2 takes
  // in all rows of blocks 1 and 2: 52 and 68.
  EXPECT_EQ(layout.word1, 52 + 8 + 12 - 20);
  EXPECT_EQ(layout.word2, 52 + 8 + 12 + 8 + 8 - 20);
}

TEST(DogLayout, PointerWordThreeKeepsTheLoadedDistance) {
  const std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, "a"),
                                        Row(TextBlock::kCutscene, "c.CUT")};
  // Block 3 ends at 52 + 8 + 9 = 69.
  for (int gap : {-1, 0, 1, 2, 3, 4, 5, 40}) {
    SCOPED_TRACE(gap);
    DialogueHeader header = Header(52);
    header.word3_gap = gap;
    // Only distances 1 to 4 are kept and others become 4: a gap of 2 gives 69 + 2 - 20 = 51, a gap
    // of 40 gives 69 + 4 - 20 = 53.
    const int kept = gap >= 1 && gap <= 4 ? gap : 4;
    EXPECT_EQ(ComputeDogLayout(header, rows).word3, 69 + kept - 20);
  }
}

TEST(DogLayout, FindsTheGreetingAndReplyAndThePadBetween) {
  // Block 3 ends at 52 + 8 + 4 = 64, so word 3 names 68: three empty rows align the greeting.
  std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, ""), Row(TextBlock::kCutscene, "")};
  for (int i = 0; i < 3; ++i) rows.push_back(Row(TextBlock::kFurther, ""));
  rows.push_back(Row(TextBlock::kFurther, "Hi"));  // 68..70: ends on data offset 50, even
  rows.push_back(Row(TextBlock::kFurther, ""));
  rows.push_back(Row(TextBlock::kFurther, ""));
  rows.push_back(Row(TextBlock::kFurther, "Yo"));
  rows.push_back(Row(TextBlock::kFurther, ""));
  DogLayout layout = ComputeDogLayout(Header(52), rows);
  // Rows 6 and 7, the empty ones between greeting and reply, form a range whose end is not
  // included. Their two bytes are replaced by the single pad byte at 71, so "Yo" starts at 72.
  EXPECT_EQ(layout.talk_pad_begin, 6);
  EXPECT_EQ(layout.talk_pad_end, 8);
  EXPECT_EQ(layout.talk_pad_bytes, 1);
  EXPECT_EQ(layout.file_size, 71 + 1 + 3 + 1);

  rows[5].new_message = "Hey";  // ends on an odd data offset: the reply follows at once
  layout = ComputeDogLayout(Header(52), rows);
  EXPECT_EQ(layout.talk_pad_bytes, 0);
  // The total stays 76: the greeting grew by one byte and the pad byte went away.
  EXPECT_EQ(layout.file_size, 72 + 3 + 1);

  // A non-empty row before the offset word 3 names is not the greeting.
  rows[2].new_message = "A";
  layout = ComputeDogLayout(Header(52), rows);
  // "A" takes 65 and 66 and pushes the greeting from 68 to 69. It is still found, as the first row
  // with text from 68 on.
  EXPECT_EQ(layout.talk_pad_begin, 6);
}

TEST(DogLayout, NoReplyMeansNoPadReplacement) {
  std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, ""), Row(TextBlock::kCutscene, ""),
                                  Row(TextBlock::kFurther, ""),     Row(TextBlock::kFurther, ""),
                                  Row(TextBlock::kFurther, ""),     Row(TextBlock::kFurther, "Hi"),
                                  Row(TextBlock::kFurther, ""),     Row(TextBlock::kFurther, "")};
  const DogLayout layout = ComputeDogLayout(Header(52), rows);
  EXPECT_EQ(layout.talk_pad_begin, -1);
  // Without a reply the empty rows after the greeting stay as they are, one byte each.
  EXPECT_EQ(layout.file_size, 65 + 3 + 3 + 2);
}

TEST(DogLayout, FlagsTheFirstMessageTooLong) {
  std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, std::string(255, 'a')),
                                  Row(TextBlock::kOther, std::string(256, 'b')),
                                  Row(TextBlock::kFurther, std::string(300, 'c'))};
  // The length is stored in one byte, so 255 still fits and 256 does not. The result is the index
  // of the first such row, counted from 0, and the longer row 2 is not reported.
  EXPECT_EQ(ComputeDogLayout(Header(52), rows).first_too_long, 1);
}

TEST(DogLayout, PointerWordsBeyondWhatTheReaderTakesDoNotFit) {
  std::vector<MessageRow> rows(260, Row(TextBlock::kOther, std::string(255, 'x')));
  rows.insert(rows.begin(), Row(TextBlock::kProtagonist, "a"));
  // 260 rows of 260 bytes put word 2 at 52 + 8 + 67,600 - 20 = 67,640. With 99 of them left after
  // the resize it is 25,780, which fits.
  const DogLayout layout = ComputeDogLayout(Header(52), rows);
  EXPECT_GT(layout.word2, kMaxPointerWord);
  EXPECT_FALSE(layout.PointerWordsFit());
  rows.resize(100);
  EXPECT_TRUE(ComputeDogLayout(Header(52), rows).PointerWordsFit());
}

// The size the counters show is the size of the file that is written, whatever the state of
// the new messages, blank ones included.
TEST(DogLayout, FileSizeIsTheSizeOfTheWrittenFile) {
  const std::string source = BuildDog(ExampleDogSpec()).bytes;
  LoadResult loaded = LoadDOG(source, "EXAMPLE1.DOG");
  ASSERT_EQ(loaded.status, LoadStatus::kComplete);
  std::vector<MessageRow> rows = loaded.table.rows;
  // Holds rows by reference, so each call sees the edits made up to then, and these add up from
  // call to call. A failed ASSERT leaves only this lambda, and the later checks still run.
  const auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    const CreateDogResult written = CreateDOG(source, loaded.header, rows);
    ASSERT_TRUE(written.ok()) << written.error;
    EXPECT_EQ(ComputeDogLayout(loaded.header, rows).file_size,
              static_cast<std::int64_t>(written.bytes.size()));
  };
  check("as loaded, with blank new messages");
  for (MessageRow& row : rows) row.new_message = row.original_message;
  check("unchanged");
  EXPECT_EQ(ComputeDogLayout(loaded.header, rows).file_size,
            static_cast<std::int64_t>(source.size()));
  // The sample's rows 0 to 4 are block 1, 5 to 9 block 2, 10 the cutscene, 14 the greeting and 15
  // the reply; the indexes below rely on that order.
  rows[0].new_message += "x";
  rows[7].new_message.pop_back();
  check("block 1 longer, block 2 shorter");
  rows[10].new_message = "c01ab.CUT";
  check("longer cutscene name");
  rows[14].new_message += "!";
  check("greeting one longer");
  rows[15].new_message.clear();
  check("reply blank");
}

}  // namespace
}  // namespace pemo
