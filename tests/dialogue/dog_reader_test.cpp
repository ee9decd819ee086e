/*
 * Builds dialogue files in memory, changes one property at a time and checks what LoadDOG makes of
 * them. A load yields header values and a table of rows; a status tells whether the file was
 * complete, stopped early or was no dialogue file, and a stop adds its cause, block and offset.
 * Rows start at TextStart + 1 and run through block 1, block 2, one cutscene and block 4, with the
 * pointer words deciding where blocks 1 and 2 end. Many expected numbers follow from the record
 * sizes of SmallSpec, so a change to its texts moves the offsets in several tests.
 */
#include "dialogue/dog_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/dog_builder/dog_builder.h"

namespace pemo {
namespace {

using ::testing::ElementsAre;

// The bytes come from memory; this path is handed in so that the one in the error can be compared.
constexpr char kPath[] = "/dialogues/TEST.DOG";

// A small file of the game's shape: two protagonist rows, two of the other character, a
// cutscene and the two "talked before" lines.
DogSpec SmallSpec() {
  // One level puts TextStart at 52 + 96 = 148. The records of blocks 1 to 3 then take 12, 12, 16,
  // 16 and 12 bytes, so block 3 ends at offset 216.
  DogSpec spec;
  spec.level_count = 1;
  spec.block1 = {Line(1, "*01Hi."), Line(2, "*02Bye.")};
  spec.block2 = {Line(11, "*11Hello."), Line(12, "*12Go away.")};
  spec.cutscene = {{1, 0, 0}, "c01a.CUT"};
  spec.block4 = {"*13Back?", "*03Yes."};
  return spec;
}

LoadResult Load(const DogSpec& spec, LoadProgress* progress = nullptr) {
  return LoadDOG(BuildDog(spec).bytes, kPath, progress);
}

// Gives the block numbers in table order, so that one comparison covers both the number of rows
// and where each block begins.
std::vector<int> Blocks(const MessageTable& table) {
  std::vector<int> blocks;
  for (const MessageRow& row : table.rows) blocks.push_back(BlockNumber(row.block));
  return blocks;
}

// Copies the texts out of the rows, so the result does not depend on the file buffer.
std::vector<std::string> Originals(const MessageTable& table) {
  std::vector<std::string> texts;
  for (const MessageRow& row : table.rows) texts.push_back(row.original_message.str());
  return texts;
}

// Keeps each step instead of a running sum, so that tests can compare their order and sizes.
// Reaching the maximum is recorded apart from the steps, because a load that stops early must not
// report it.
class RecordingProgress : public LoadProgress {
 public:
  void Advance(double amount) override { steps.push_back(amount); }
  void SetToMaximum() override { reached_maximum = true; }
  std::vector<double> steps;
  bool reached_maximum = false;
};

TEST(DogReader, RowsViewTheFileBufferAndKeepItAlive) {
  auto bytes = std::make_shared<const std::string>(BuildDog(SmallSpec()).bytes);
  // Taken before the pointer is moved away. Moving a shared_ptr leaves the string where it is, so
  // this view still marks the buffer's range inside the block below.
  const std::string_view buffer = *bytes;
  std::vector<MessageRow> rows;
  {
    const LoadResult result = LoadDOG(std::move(bytes), kPath);
    ASSERT_EQ(result.status, LoadStatus::kComplete);
    for (const MessageRow& row : result.table.rows) {
      // An empty text has no bytes whose place in the buffer could be checked.
      if (row.original_message.empty()) continue;
      EXPECT_GE(row.original_message.data(), buffer.data());
      EXPECT_LE(row.original_message.data() + row.original_message.size(),
                buffer.data() + buffer.size());
    }
    rows = result.table.rows;
  }
  // Neither the caller nor the table holds the buffer any more; the copied rows do.
  EXPECT_EQ(rows[0].original_message, "*01Hi.");
  EXPECT_EQ(rows[4].original_message, "c01a.CUT");
}

TEST(DogReader, ReadsTheSampleConversation) {
  const BuiltDog built = BuildDog(ExampleDogSpec());
  const LoadResult result = LoadDOG(built.bytes, kPath);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  EXPECT_EQ(result.header.text_start, 52 + 3 * 96);
  EXPECT_EQ(result.header.length_flags, 8);
  // A pointer word names file offset word + 20, and the limit lies 5 bytes before that. In
  // SmallSpec row 1 ends at 160, so word 1 is 140 and the limit 155: row 1 reaches it, and the one
  // row that follows closes block 1.
  EXPECT_EQ(result.header.block1_limit, built.word1 + 15);
  EXPECT_EQ(result.header.block2_limit, built.word2 + 15);
  EXPECT_EQ(result.header.word3_gap, 4);
  // 5 + 5 + 1 rows; block 3 ends on a multiple of 4, so word 3 stands 4 bytes on and three
  // zeros align the greeting; the reply follows it at once; then three trailing zeros.
  const MessageTable& table = result.table;
  EXPECT_THAT(Blocks(table), ElementsAre(1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4));
  EXPECT_EQ(table.rows[0].original_message, "*01Hello there.*02*03Who are you?*04");
  EXPECT_EQ(table.rows[10].original_message, "c01a.CUT");
  EXPECT_EQ(table.rows[14].original_message, "*28You again? What is it this time?");
  EXPECT_EQ(table.rows[15].original_message, "*09Just passing through.");
  // The 19 rows hold 13 with text, 5 + 5 + 1 + 2; the six empty ones are alignment and trailing
  // zeros.
  EXPECT_EQ(table.real_message_count, 13);
  EXPECT_THAT(table.real_messages_in_block, ElementsAre(5, 5, 1, 2));
  EXPECT_EQ(result.cut_short_offset, -1);
}

TEST(DogReader, NumbersRowsByTheTableRules) {
  DogSpec spec;
  spec.block1 = {Line(1, ""), Line(2, "Hi."), Line(3, ""), Line(4, "Yo.")};
  spec.block2 = {Line(5, "A"), Line(6, "")};
  spec.cutscene = {{9, 8, 7}, "x.CUT"};
  spec.block4 = {"Q?", "AB"};
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  const std::vector<MessageRow>& rows = result.table.rows;
  // Guards the direct access to rows 1 and 6 and makes sure that block 4 has at least one row.
  ASSERT_GE(rows.size(), 8u);

  struct Expected {
    int real_index, index, block, number_in_block, real_number_in_block;
    const char* new_message;
  };
  // index counts all rows and real_index only those with text, both through the whole file; the
  // two numbers in the block restart with each block. An empty row has 0 for its real numbers. The
  // new message starts out filled for the one-character "A" and for the cutscene name, but not for
  // "Hi.".
  const Expected expected[] = {
      {0, 1, 1, 1, 0, ""},  {1, 2, 1, 2, 1, ""}, {0, 3, 1, 3, 0, ""},      {2, 4, 1, 4, 2, ""},
      {3, 5, 2, 1, 1, "A"}, {0, 6, 2, 2, 0, ""}, {4, 7, 3, 1, 1, "x.CUT"},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(rows[i].real_index, expected[i].real_index);
    EXPECT_EQ(rows[i].index, expected[i].index);
    EXPECT_EQ(BlockNumber(rows[i].block), expected[i].block);
    EXPECT_EQ(rows[i].number_in_block, expected[i].number_in_block);
    EXPECT_EQ(rows[i].real_number_in_block, expected[i].real_number_in_block);
    EXPECT_EQ(rows[i].new_message, expected[i].new_message);
    EXPECT_EQ(rows[i].bad, 0);
    EXPECT_TRUE(rows[i].smf_index.empty());
  }
  // The cutscene keeps its three bytes as given; for a spoken line the third one holds the id,
  // here 2.
  EXPECT_EQ(rows[6].control_bytes, (std::array<std::uint8_t, 3>{9, 8, 7}));
  EXPECT_EQ(rows[1].control_bytes, (std::array<std::uint8_t, 3>{0, 0, 2}));

  // Block 4: counting restarts, empty rows carry no real numbers, control bytes are 0, a
  // two-character text is not copied into the new message.
  int block4_number = 0;
  int block4_real = 0;
  for (std::size_t i = 7; i < rows.size(); ++i) {
    const MessageRow& row = rows[i];
    EXPECT_EQ(row.block, TextBlock::kFurther);
    EXPECT_EQ(row.number_in_block, ++block4_number);
    EXPECT_EQ(row.control_bytes, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_TRUE(row.new_message.empty());
    if (row.original_message.empty()) {
      EXPECT_EQ(row.real_index, 0);
      EXPECT_EQ(row.real_number_in_block, 0);
    } else {
      EXPECT_EQ(row.real_number_in_block, ++block4_real);
    }
  }
  EXPECT_EQ(block4_real, 2);
  // Adds up over the blocks: 2 + 1 + 1 + 2.
  EXPECT_EQ(result.table.real_message_count, 6);
  EXPECT_THAT(result.table.real_messages_in_block, ElementsAre(2, 1, 1, 2));
}

TEST(DogReader, BlockTwoStartsCountingAfterAnEmptyBlockOne) {
  DogSpec spec;
  spec.block1 = {Line(1, ""), Line(2, "")};
  spec.block2 = {Line(3, "Hello.")};
  spec.cutscene = {{}, "a.CUT"};
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  // Rows 0 and 1 are the empty ones of block 1. They raise index but no real number, so the first
  // text of the file gets 1 in all three counts checked here.
  const MessageRow& first_of_block2 = result.table.rows[2];
  EXPECT_EQ(first_of_block2.block, TextBlock::kOther);
  EXPECT_EQ(first_of_block2.number_in_block, 1);
  EXPECT_EQ(first_of_block2.real_number_in_block, 1);
  EXPECT_EQ(first_of_block2.real_index, 1);
}

TEST(DogReader, FileOfOnlyEmptyMessagesHasNoRealMessages) {
  DogSpec spec;
  spec.block1 = {Line(1, "")};
  spec.cutscene = {{}, ""};
  spec.block4 = {"", ""};
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  // The rows are there, yet none counts as a message; a real index of 0 marks a row without text.
  EXPECT_EQ(result.table.real_message_count, 0);
  EXPECT_THAT(result.table.real_messages_in_block, ElementsAre(0, 0, 0, 0));
  for (const MessageRow& row : result.table.rows) EXPECT_EQ(row.real_index, 0);
}

TEST(DogReader, OriginalLengthsCountTextBytesOnly) {
  DogSpec spec;
  spec.block1 = {Line(1, "ab")};
  spec.cutscene = {{}, "xyz"};
  spec.trailing_zeros = 5;
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  int total = 0;
  for (const MessageRow& row : result.table.rows) total += row.OriginalLength();
  // "ab" and "xyz" give 2 + 3. The padding inside records adds nothing, and the trailing zeros are
  // rows of length 0.
  EXPECT_EQ(total, 5);
}

TEST(DogReader, LevelCountGivesTextStart) {
  struct Case {
    std::int16_t level_count;
    int text_start;
  };
  // TextStart is 52 + 96 times the magnitude: -2 gives 244, and 340 gives 32,692. A count of 341
  // would give 32,788, above the largest signed 16-bit value.
  for (const Case& c :
       {Case{0, 52}, Case{1, 148}, Case{-2, 244}, Case{340, 32692}, Case{-340, 32692}}) {
    SCOPED_TRACE(c.level_count);
    DogSpec spec = SmallSpec();
    spec.level_count = c.level_count;
    const BuiltDog built = BuildDog(spec);
    const LoadResult result = LoadDOG(built.bytes, kPath);
    ASSERT_EQ(result.status, LoadStatus::kComplete);
    EXPECT_EQ(result.header.text_start, c.text_start);
    EXPECT_EQ(result.table.rows[0].original_message, "*01Hi.");
  }
}

TEST(DogReader, LevelCountStoredAsFfFeMeansTwoLevels) {
  DogSpec spec = SmallSpec();
  spec.level_count = 2;
  std::string bytes = BuildDog(spec).bytes;
  // The count is stored high byte first, so FF FE reads as -2. The file was built for two levels,
  // so only the sign changes and the text still starts at the right place.
  bytes[20] = '\xFF';
  bytes[21] = '\xFE';
  const LoadResult result = LoadDOG(bytes, kPath);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  EXPECT_EQ(result.header.text_start, 244);
}

TEST(DogReader, RejectsWrongMagicOrBankName) {
  struct Case {
    const char* magic;
    const char* bank_name;
  };
  // Magic and bank name must match byte for byte, including case and the three spaces at the end.
  for (const Case& c :
       {Case{"ambk", "Datas   "}, Case{"AMBK", "Datas   "}, Case{"AmBK", "Datas   "},
        Case{"XmBk", "Datas   "}, Case{"AmBk", "Datas  X"}, Case{"AmBk", "DATAS   "},
        Case{"AmBk", "Datasxyz"}, Case{"AmBk", "Sprites "}}) {
    SCOPED_TRACE(std::string(c.magic) + "/" + c.bank_name);
    DogSpec spec = SmallSpec();
    spec.magic = c.magic;
    spec.bank_name = c.bank_name;
    RecordingProgress progress;
    const LoadResult result = Load(spec, &progress);
    EXPECT_EQ(result.status, LoadStatus::kNotDialogueFile);
    EXPECT_EQ(result.error.path, kPath);
    EXPECT_TRUE(result.table.rows.empty());
    EXPECT_EQ(result.table.real_message_count, 0);
    // The file is turned down before any progress is reported, so a caller's progress display has
    // not moved.
    EXPECT_TRUE(progress.steps.empty());
    EXPECT_FALSE(progress.reached_maximum);
  }
}

TEST(DogReader, FilesTooShortForTheBankHeaderAreNotDialogueFiles) {
  const std::string whole = BuildDog(SmallSpec()).bytes;
  // Magic and bank name fill the first 20 bytes. With 19 the file is not recognised; with exactly
  // 20 it is, and the load then stops early instead.
  for (std::size_t size : {0u, 1u, 3u, 4u, 12u, 19u}) {
    SCOPED_TRACE(size);
    const LoadResult result = LoadDOG(whole.substr(0, size), kPath);
    EXPECT_EQ(result.status, LoadStatus::kNotDialogueFile);
    EXPECT_EQ(result.error.path, kPath);
  }
}

TEST(DogReader, StopsOnLevelCountAboveTheLimit) {
  for (std::int16_t level_count : {341, -341, 32767, -32768}) {
    SCOPED_TRACE(level_count);
    DogSpec spec = SmallSpec();
    spec.level_count = 0;
    std::string bytes = BuildDog(spec).bytes;
    // The count is patched into a file built for 0 levels, high byte first. Going through the
    // unsigned type gives the stored bit pattern, such as FE AB for -341. The case -32768 has no
    // positive 16-bit counterpart, so its magnitude has to be worked out in a wider type.
    bytes[20] = static_cast<char>(static_cast<std::uint16_t>(level_count) >> 8);
    bytes[21] = static_cast<char>(static_cast<std::uint16_t>(level_count) & 0xFF);
    RecordingProgress progress;
    const LoadResult result = LoadDOG(bytes, kPath, &progress);
    EXPECT_EQ(result.status, LoadStatus::kStoppedEarly);
    EXPECT_EQ(result.stop_cause, StopCause::kLevelCount);
    EXPECT_EQ(result.error.offset, 20);
    EXPECT_THAT(result.error.reason, ::testing::HasSubstr("level count"));
    EXPECT_TRUE(result.table.rows.empty());
    // The steps add up to 48, the end of the fixed header: the whole header is read before the
    // count is judged, while the error still points at the count's own offset, 20.
    EXPECT_THAT(progress.steps, ElementsAre(20, 22, 6));
    EXPECT_FALSE(progress.reached_maximum);
  }
}

TEST(DogReader, StopsOnPointerWordAboveTheLimit) {
  struct Case {
    std::optional<std::uint16_t> word1, word2;
    std::int64_t offset;
  };
  // 32,753 is the smallest value refused: plus 15 it gives a limit of 32,768, one above the signed
  // 16-bit range. An absent value leaves the word to the builder. When both words are too large,
  // word 1 at offset 42 is the one reported.
  for (const Case& c : {Case{32753, std::nullopt, 42}, Case{65535, std::nullopt, 42},
                        Case{std::nullopt, 32753, 44}, Case{40000, 40000, 42}}) {
    DogSpec spec = SmallSpec();
    spec.word1 = c.word1;
    spec.word2 = c.word2;
    const LoadResult result = Load(spec);
    EXPECT_EQ(result.status, LoadStatus::kStoppedEarly);
    EXPECT_EQ(result.stop_cause, StopCause::kPointerWord);
    EXPECT_EQ(result.error.offset, c.offset);
    EXPECT_THAT(result.error.reason, ::testing::HasSubstr("pointer word"));
    EXPECT_TRUE(result.table.rows.empty());
  }
}

TEST(DogReader, PointerWordAtTheLimitIsRead) {
  // 32,752 is in range; such a block 1 runs past this small file, so reading ends there.
  DogSpec spec = SmallSpec();
  spec.word1 = 32752;
  const LoadResult result = Load(spec);
  EXPECT_EQ(result.status, LoadStatus::kStoppedEarly);
  EXPECT_EQ(result.stop_cause, StopCause::kEndOfFile);
  EXPECT_EQ(result.stop_block, 1);
  EXPECT_EQ(result.header.block1_limit, 32767);
}

TEST(DogReader, RecordReachingBlockOneLimitEndsTheLoopAndOneMoreIsBlockOne) {
  // Rows of 8 bytes from offset 149: the third ends at 172. A limit of 172 (word 157) makes
  // it the last of the loop; the fourth row still belongs to block 1.
  DogSpec spec;
  spec.block1 = {Line(1, "a1"), Line(2, "b2"), Line(3, "c3"), Line(4, "d4"), Line(5, "e5")};
  spec.cutscene = {{}, "z.CUT"};
  // With no block 4 text and this switched off, the cutscene is the last record, so the lists of
  // blocks below end in 3.
  spec.game_block4_layout = false;
  spec.word1 = 157;
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  // Block 2 takes rows only while the one before ended below its own limit. Here d4 ended at 180,
  // so e5 goes to block 2; in the second run block 1 already runs to 188 and block 2 stays empty.
  EXPECT_THAT(Blocks(result.table), ::testing::ElementsAreArray({1, 1, 1, 1, 2, 3}));
  EXPECT_EQ(result.table.rows[3].original_message, "d4");
  EXPECT_EQ(result.table.rows[4].original_message, "e5");
  EXPECT_EQ(result.table.rows[4].number_in_block, 1);

  // One more and the third row ends below the limit: the loop takes a fourth row.
  spec.word1 = 158;
  const LoadResult longer = Load(spec);
  ASSERT_EQ(longer.status, LoadStatus::kComplete);
  EXPECT_THAT(Blocks(longer.table), ::testing::ElementsAreArray({1, 1, 1, 1, 1, 3}));
}

TEST(DogReader, BlockOneLimitAtTextStartGivesOneBlockOneRow) {
  // The limits are 15, 115, 143 and 148, none above TextStart. The loop therefore takes no row,
  // and the one that always follows it is the whole of block 1.
  for (std::uint16_t word1 : {0, 100, 128, 133}) {  // a limit of 148 is TextStart
    SCOPED_TRACE(word1);
    DogSpec spec = SmallSpec();
    spec.word1 = word1;
    const LoadResult result = Load(spec);
    ASSERT_EQ(result.status, LoadStatus::kComplete);
    EXPECT_EQ(result.table.rows[0].block, TextBlock::kProtagonist);
    EXPECT_EQ(result.table.rows[1].block, TextBlock::kOther);
    EXPECT_EQ(result.table.rows[1].original_message, "*02Bye.");
  }
}

TEST(DogReader, EmptyBlockTwoPutsTheCutsceneRightAfterBlockOne) {
  DogSpec spec = SmallSpec();
  spec.block2.clear();
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  // Unlike block 1, block 2 has no row that is read regardless of its limit, so it can be empty.
  EXPECT_EQ(result.table.rows[1].block, TextBlock::kProtagonist);
  EXPECT_EQ(result.table.rows[2].block, TextBlock::kCutscene);
  EXPECT_EQ(result.table.rows[2].original_message, "c01a.CUT");
  EXPECT_EQ(result.table.rows[2].number_in_block, 1);
}

TEST(DogReader, FileEndingRightAfterTheCutsceneHasNoBlockFour) {
  DogSpec spec = SmallSpec();
  spec.game_block4_layout = false;
  spec.block4.clear();
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  EXPECT_EQ(result.table.rows.back().block, TextBlock::kCutscene);
  // Two rows, two rows and the cutscene. Block 4 is optional, and its absence is no early stop.
  EXPECT_EQ(result.table.rows.size(), 5u);
}

TEST(DogReader, EmptyBlockFourRecordAsTheLastByteIsAdded) {
  DogSpec spec = SmallSpec();
  spec.game_block4_layout = false;
  // The last text is a single length byte of 0 at the very end of the file. It is a whole record,
  // so reading must go on up to and including the last byte.
  spec.block4 = {"Hey", ""};
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  EXPECT_THAT(Originals(result.table),
              ElementsAre("*01Hi.", "*02Bye.", "*11Hello.", "*12Go away.", "c01a.CUT", "Hey", ""));
}

TEST(DogReader, ZeroBytesAfterTheCutsceneAreEmptyBlockFourRows) {
  DogSpec spec = SmallSpec();
  spec.game_block4_layout = false;
  spec.block4.clear();
  spec.trailing_zeros = 4;
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  // Each zero is a length byte without text and so a row of its own; four zeros give four rows.
  EXPECT_THAT(Blocks(result.table), ElementsAre(1, 1, 2, 2, 3, 4, 4, 4, 4));
}

TEST(DogReader, BlockFourRecordCutShortEndsTheBlockWithoutIt) {
  DogSpec spec = SmallSpec();
  spec.game_block4_layout = false;
  spec.block4 = {"Hey"};
  // The literal is split because a, b and c are hex digits: written together, they would be taken
  // into the \x escape.
  spec.tail = std::string("\x09") + "abc";  // says 9 bytes, holds 3
  const BuiltDog built = BuildDog(spec);
  RecordingProgress progress;
  const LoadResult result = LoadDOG(built.bytes, kPath, &progress);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  EXPECT_EQ(result.table.rows.back().original_message, "Hey");
  // Points at the length byte of the broken record, 4 bytes before the end. In block 4 a cut
  // record only ends the block, so the load is still complete; in blocks 1 to 3 it would be an
  // early stop.
  EXPECT_EQ(result.cut_short_offset, static_cast<std::int64_t>(built.bytes.size()) - 4);
  EXPECT_TRUE(progress.reached_maximum);
}

TEST(DogReader, FileEndingInsideBlocksOneToThreeStopsThereWithTheRowsSoFar) {
  const DogSpec spec = SmallSpec();
  const BuiltDog built = BuildDog(spec);
  // Record starts: block 1 at 149 and 161, block 2 at 173 and 189, the cutscene at 205.
  struct Case {
    std::size_t size;
    int block;
    std::size_t rows;
    std::int64_t offset;
  };
  // The offset is the start of the record that could not be read, not the end of the file. With
  // 160 bytes the first record, 149 to 160, lacks its last byte and gives no row; with 161 it is
  // whole, and the stop moves to 161. With 216 the cutscene lacks its last byte in the same way.
  for (const Case& c :
       {Case{149, 1, 0, 149}, Case{152, 1, 0, 149}, Case{160, 1, 0, 149}, Case{161, 1, 1, 161},
        Case{180, 2, 2, 173}, Case{200, 2, 3, 189}, Case{208, 3, 4, 205}, Case{216, 3, 4, 205}}) {
    SCOPED_TRACE(c.size);
    RecordingProgress progress;
    const LoadResult result = LoadDOG(built.bytes.substr(0, c.size), kPath, &progress);
    EXPECT_EQ(result.status, LoadStatus::kStoppedEarly);
    EXPECT_EQ(result.stop_cause, StopCause::kEndOfFile);
    EXPECT_EQ(result.stop_block, c.block);
    EXPECT_EQ(result.error.offset, c.offset);
    EXPECT_EQ(result.error.reason, "the file ends inside block " + std::to_string(c.block));
    EXPECT_EQ(result.table.rows.size(), c.rows);
    EXPECT_FALSE(progress.reached_maximum);
  }
  // The whole cutscene record and nothing after it is a complete file.
  EXPECT_EQ(LoadDOG(built.bytes.substr(0, 217), kPath).status, LoadStatus::kComplete);
}

TEST(DogReader, FileEndingInsideTheHeaderStops) {
  const std::string bytes = BuildDog(SmallSpec()).bytes;
  // The sizes run from just after the bank name up to TextStart, one byte before the first record
  // can begin at 149. Block 0 stands for the part before block 1.
  for (std::size_t size : {20u, 30u, 47u, 48u, 100u, 148u}) {
    SCOPED_TRACE(size);
    const LoadResult result = LoadDOG(bytes.substr(0, size), kPath);
    EXPECT_EQ(result.status, LoadStatus::kStoppedEarly);
    EXPECT_EQ(result.stop_cause, StopCause::kEndOfFile);
    EXPECT_EQ(result.stop_block, 0);
    EXPECT_TRUE(result.table.rows.empty());
  }
}

TEST(DogReader, StopsAtTheMessageAfterTheLast32767) {
  DogSpec spec = SmallSpec();
  spec.game_block4_layout = false;
  spec.block4.assign(32767, "x");  // 5 rows before block 4: 32,772 in all
  const BuiltDog built = BuildDog(spec);
  const LoadResult result = LoadDOG(built.bytes, kPath);
  EXPECT_EQ(result.status, LoadStatus::kStoppedEarly);
  EXPECT_EQ(result.stop_cause, StopCause::kTooManyMessages);
  // The rows read before the stop are kept. It is an ASSERT because the next lines look at the
  // last row.
  ASSERT_EQ(result.table.rows.size(), 32767u);
  EXPECT_EQ(result.table.rows.back().index, 32767);
  EXPECT_EQ(result.table.real_message_count, 32767);
  // Row 32,768 is the 32,763rd block-4 record, two bytes each, after block 3 ends at 216.
  EXPECT_EQ(result.error.offset, 217 + 2 * 32762);

  // 5 + 32,762 gives exactly 32,767 rows, which is complete: the limit stops the load only when a
  // further record follows.
  spec.block4.resize(32762);
  EXPECT_EQ(LoadDOG(BuildDog(spec).bytes, kPath).status, LoadStatus::kComplete);
}

TEST(DogReader, ReportsProgressInTheFileOrderOfItsSteps) {
  const BuiltDog built = BuildDog(SmallSpec());
  RecordingProgress progress;
  const LoadResult result = LoadDOG(built.bytes, kPath, &progress);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  // The file has 238 bytes, so a quarter is (238 - 148) / 4 = 22.5. The first four steps add up to
  // 149, where block 1 starts, and each of blocks 1 to 3 adds a quarter. The rest is left to
  // SetToMaximum, so the steps alone do not reach the end.
  const double quarter = static_cast<double>(built.bytes.size() - 148) / 4;
  EXPECT_THAT(progress.steps, ElementsAre(20, 22, 6, 148 - 47, quarter, quarter, quarter));
  EXPECT_TRUE(progress.reached_maximum);
  EXPECT_NE(quarter, static_cast<int>(quarter));  // the quarters are fractional here
}

TEST(DogReader, ProgressAndStopOffsetsOnEarlyStopInBlockTwo) {
  const BuiltDog built = BuildDog(SmallSpec());
  RecordingProgress progress;
  LoadDOG(built.bytes.substr(0, 181), kPath, &progress);
  // The cut falls inside the first record of block 2, so only block 1 earns its quarter: 33 / 4 =
  // 8.25. The quarter is based on the size of the shortened file.
  const double quarter = (181.0 - 148) / 4;
  EXPECT_THAT(progress.steps, ElementsAre(20, 22, 6, 101, quarter));
}

TEST(DogReader, KeepsTheDistanceToPointerWordThree) {
  // Block 3 of SmallSpec ends at offset 216 (data offset 196).
  for (int word3 : {196, 197, 199, 200, 201, 216, 0}) {
    SCOPED_TRACE(word3);
    DogSpec spec = SmallSpec();
    spec.word3 = static_cast<std::uint16_t>(word3);
    const LoadResult result = Load(spec);
    // 197, 199 and 200 lie 1, 3 and 4 bytes after block 3 and are kept. 196 gives 0, 201 gives 5
    // and a word of 0 gives -196; these become 4, so a stray word does not stop the load.
    const int gap = word3 + 20 - 216;
    EXPECT_EQ(result.header.word3_gap, gap >= 1 && gap <= 4 ? gap : 4);
  }
}

TEST(DogReader, KeepsTheLengthFlags) {
  // The flags sit in the high four bits of the byte at offset 8, so 0 and 15 are the ends of their
  // range.
  for (int flags : {0, 8, 15}) {
    DogSpec spec = SmallSpec();
    spec.length_flags = flags;
    EXPECT_EQ(Load(spec).header.length_flags, flags);
  }
}

TEST(DogReader, ReadsEveryByteValueOfATextAsItStands) {
  std::string all_bytes;
  // The counter is an int, as an 8-bit one would never reach 256. The values 1 to 255 also make
  // the longest text that a one-byte length allows.
  for (int b = 1; b < 256; ++b) all_bytes.push_back(static_cast<char>(b));
  DogSpec spec = SmallSpec();
  spec.block2[0].text = all_bytes;
  // The explicit length of 4 keeps the zero byte in front, at which the literal would otherwise
  // end.
  spec.block4[0] = std::string("\0\x7F\x80\xFF", 4);
  const LoadResult result = Load(spec);
  ASSERT_EQ(result.status, LoadStatus::kComplete);
  EXPECT_EQ(result.table.rows[2].original_message, all_bytes);
  EXPECT_EQ(result.table.rows[2].OriginalLength(), 255);
}

}  // namespace
}  // namespace pemo
