/*
 * Checks the dialogue writer at two levels: CreateDOG, which builds a file in memory from source
 * bytes, a header and message rows, and CreateDogFile, which goes from a source path to a target
 * path. Most in-memory tests start from LevelFreeSource, where the text start is fixed, so
 * expected offsets and sizes can be worked out by hand. The file tests load a built example with
 * LoadDOG, change the new messages of its rows and write the result inside a TempDir. Refusals are
 * told apart by error_kind, while the wording of a reason is matched by substring at most.
 */
#include "dialogue/dog_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "dialogue/dog_layout.h"
#include "dialogue/dog_reader.h"
#include "files/file_io.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A row whose original is its new message: only a message of the game's takes a new one.
MessageRow Row(TextBlock block, std::string new_message, std::array<std::uint8_t, 3> cc = {}) {
  MessageRow row;
  row.block = block;
  // Copied before the next line moves from new_message. In the other order the original would hold
  // whatever the move leaves behind, and the writer refuses new text in a row whose original is
  // empty.
  row.original_message = new_message;
  row.new_message = std::move(new_message);
  row.control_bytes = cc;
  return row;
}

// A source file with no levels: TextStart 52, block 1 from offset 53.
struct Source {
  std::string bytes;
  // Has to describe the same file as bytes, because CreateDOG refuses a pair that does not match.
  DialogueHeader header;
};

// The flags go into both the built file and the hand-made header, so the two agree whichever value
// a test picks.
Source LevelFreeSource(int length_flags = 8) {
  DogSpec spec;
  spec.level_count = 0;
  spec.length_flags = length_flags;
  spec.block1 = {Line(1, "a")};
  spec.cutscene = {{}, "b"};
  Source source;
  source.bytes = BuildDog(spec).bytes;
  // Offset 52 still belongs to the fixed part, which is therefore 53 bytes long, and the first
  // record starts right behind it.
  source.header.text_start = 52;
  source.header.length_flags = length_flags;
  return source;
}

// Takes ints so that values above 127, such as 0xEC, can be listed without a narrowing error; each
// becomes one char.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// The file without its 53 fixed bytes. It suits only files built on LevelFreeSource, and substr
// throws if the file is shorter than that.
std::string Records(const std::string& file) { return file.substr(53); }

// Owns a folder for the length of one test. The destructor removes it with its contents, also when
// a failed ASSERT returns early.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    path_ = fs::temp_directory_path() / ("pemo-dog-writer-" + std::to_string(seed()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    // With an error_code, remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The stream closes when the function returns, so the bytes are in the file before the caller
// reads it. Binary mode keeps them unconverted.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) { return ReadFileBytes(path).bytes; }

// Records of blocks 1 and 2 are three control bytes, a length byte, the text and one to four zeros
// up to a multiple of 4. The cutscene record has the same head but no padding, and a plain record
// is just a length byte and its text.
TEST(DogWriter, WritesTheThreeRecordShapes) {
  const Source source = LevelFreeSource();
  const std::vector<MessageRow> rows = {
      Row(TextBlock::kProtagonist, "", {1, 2, 3}),
      Row(TextBlock::kProtagonist, "abcd", {4, 5, 6}),
      Row(TextBlock::kOther, "abcdefg", {7, 8, 9}),
      Row(TextBlock::kCutscene, "c.CUT", {10, 11, 12}),
      Row(TextBlock::kFurther, "", {13, 14, 15}),  // plain records carry no control bytes
      Row(TextBlock::kFurther, "xy"),
  };
  const CreateDogResult result = CreateDOG(source.bytes, source.header, rows);
  ASSERT_TRUE(result.ok()) << result.error;
  // By size: the empty message takes 4 + 4 zeros = 8 bytes, "abcd" takes 4 + 4 + 4 zeros = 12, so
  // a text that already ends on a multiple of 4 still gets a full four zeros, and "abcdefg" takes
  // 4 + 7 + 1 = 12. The single zero after "c.CUT" is the empty plain record, whose control bytes
  // 13, 14, 15 are dropped.
  const std::string expected = Bytes({1, 2, 3, 0, 0, 0, 0, 0}) + Bytes({4, 5, 6, 4}) + "abcd" +
                               Bytes({0, 0, 0, 0}) + Bytes({7, 8, 9, 7}) + "abcdefg" + Bytes({0}) +
                               Bytes({10, 11, 12, 5}) + "c.CUT" + Bytes({0}) + Bytes({2}) + "xy";
  EXPECT_EQ(Records(result.bytes), expected);
}

TEST(DogWriter, CopiesTheFixedPartAndRebuildsLengthAndPointerWords) {
  DogSpec spec = ExampleDogSpec();
  const std::string source = BuildDog(spec).bytes;
  LoadResult loaded = LoadDOG(source, "x");
  ASSERT_EQ(loaded.status, LoadStatus::kComplete);
  std::vector<MessageRow> rows = loaded.table.rows;
  // Four more characters lengthen a padded record by exactly four bytes, so later records move
  // while the padding stays the same. Empty rows stay empty, since text in them would be refused.
  for (MessageRow& row : rows) {
    if (!row.original_message.empty()) row.new_message = row.original_message.str() + "++++";
  }
  const CreateDogResult result = CreateDOG(source, loaded.header, rows);
  ASSERT_TRUE(result.ok()) << result.error;
  const std::size_t text_start = static_cast<std::size_t>(loaded.header.text_start);
  // Bytes 8 to 11 hold the length word and bytes 42 to 47 the three pointer words. The three
  // comparisons cover everything else up to and including text_start, which is why the last count
  // is text_start - 47.
  EXPECT_EQ(result.bytes.substr(0, 8), source.substr(0, 8));
  EXPECT_EQ(result.bytes.substr(12, 30), source.substr(12, 30));
  EXPECT_EQ(result.bytes.substr(48, text_start - 47), source.substr(48, text_start - 47));
  const DogLayout layout = ComputeDogLayout(loaded.header, rows);
  // The casts to an unsigned byte matter where char is signed: a byte of 0x80 or more would
  // otherwise be sign-extended and overwrite the higher bits.
  const std::uint32_t length_word = static_cast<std::uint8_t>(result.bytes[8]) << 24 |
                                    static_cast<std::uint8_t>(result.bytes[9]) << 16 |
                                    static_cast<std::uint8_t>(result.bytes[10]) << 8 |
                                    static_cast<std::uint8_t>(result.bytes[11]);
  // The top four bits carry the flags and the lower 28 the file size minus 12.
  EXPECT_EQ(length_word >> 28, 8u);
  EXPECT_EQ(length_word & 0x0FFFFFFF, result.bytes.size() - 12);
  const auto word = [&](std::size_t at) {
    return static_cast<std::uint8_t>(result.bytes[at]) << 8 |
           static_cast<std::uint8_t>(result.bytes[at + 1]);
  };
  // Compared with the layout computed from the same rows; the next test pins the words to numbers
  // worked out by hand.
  EXPECT_EQ(word(42), layout.word1);
  EXPECT_EQ(word(44), layout.word2);
  EXPECT_EQ(word(46), layout.word3);
}

// Both expected words are above 255 and have two different bytes, so a swapped byte order would
// show.
TEST(DogWriter, PointerWordsAreBigEndian) {
  const Source source = LevelFreeSource();
  // The row before the last of block 1 ends at 512 (260 + 200 bytes after 52): word 1 is 492.
  // Block 3 ends at 300: word 3 is 284, four bytes on.
  std::vector<MessageRow> rows = {
      Row(TextBlock::kProtagonist, std::string(255, 'a')),
      Row(TextBlock::kProtagonist, std::string(195, 'b')),
      Row(TextBlock::kProtagonist, std::string(3, 'c')),  // 513..520
  };
  const CreateDogResult first = CreateDOG(source.bytes, source.header, rows);
  ASSERT_TRUE(first.ok());
  // 512 - 20 = 492, which is 0x01EC.
  EXPECT_EQ(first.bytes.substr(42, 2), Bytes({0x01, 0xEC}));

  // The blocks take 8, 228 and 12 bytes after offset 52, so the last byte is at 300. The cutscene
  // record adds no padding to its 4 + 8 bytes.
  rows = {Row(TextBlock::kProtagonist, ""), Row(TextBlock::kOther, std::string(220, 'o')),
          Row(TextBlock::kCutscene, "c01a.CUT")};
  const CreateDogResult third = CreateDOG(source.bytes, source.header, rows);
  ASSERT_TRUE(third.ok());
  // Offsets count from 0, so a last byte at 300 means a size of 301.
  EXPECT_EQ(third.bytes.size(), 301u);
  // 300 - 16 = 284, which is 0x011C.
  EXPECT_EQ(third.bytes.substr(46, 2), Bytes({0x01, 0x1C}));
}

TEST(DogWriter, BankLengthWordHoldsSizeMinusTwelveAndTheFlags) {
  // 8 + 4 bytes of blocks 1 and 3 end at 64; three empty rows align the greeting at 68.
  std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, ""), Row(TextBlock::kCutscene, "")};
  // An empty plain record is a single zero byte, so these three rows take three bytes.
  for (int i = 0; i < 3; ++i) rows.push_back(Row(TextBlock::kFurther, ""));
  // The size adds up as 53 + 8 + 4 + 3 = 68, then 273 * 256 = 69888 and a last record of 44, which
  // gives 70000. That is more than 16 bits can hold, so the upper half of the length word is used
  // too.
  for (int i = 0; i < 273; ++i) rows.push_back(Row(TextBlock::kFurther, std::string(255, 'x')));
  rows.push_back(Row(TextBlock::kFurther, std::string(43, 'y')));
  struct Case {
    int flags;
    std::string bytes;
  };
  // 70000 - 12 = 69988 = 0x11164. The flags fill the top half of the first byte, so 8 gives 0x80
  // and 15 gives 0xF0 with the rest unchanged.
  for (const Case& c :
       {Case{0, Bytes({0x00, 0x01, 0x11, 0x64})}, Case{8, Bytes({0x80, 0x01, 0x11, 0x64})},
        Case{15, Bytes({0xF0, 0x01, 0x11, 0x64})}}) {
    SCOPED_TRACE(c.flags);
    const Source source = LevelFreeSource(c.flags);
    // Checks the arithmetic of the rows first, so a mistake there is not taken for a wrong length
    // word.
    ASSERT_EQ(ComputeDogLayout(source.header, rows).file_size, 70000);
    const CreateDogResult result = CreateDOG(source.bytes, source.header, rows);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.bytes.size(), 70000u);
    EXPECT_EQ(result.bytes.substr(8, 4), c.bytes);
  }
}

// The length is stored in one byte, so 255 is the longest message a record can describe.
TEST(DogWriter, RefusesAMessageLongerThan255BytesNamingIt) {
  const Source source = LevelFreeSource();
  std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, "ok"),
                                  Row(TextBlock::kOther, std::string(256, 'x')),
                                  Row(TextBlock::kCutscene, "c")};
  rows[0].real_index = 1;
  rows[0].index = 1;
  rows[1].real_index = 2;
  rows[1].index = 2;
  CreateDogResult result = CreateDOG(source.bytes, source.header, rows);
  EXPECT_EQ(result.error_kind, CreateDogError::kMessageTooLong);
  EXPECT_THAT(result.error.reason, HasSubstr("Message 2 "));
  EXPECT_THAT(result.error.reason, HasSubstr("256 bytes"));
  EXPECT_TRUE(result.bytes.empty());

  // A message without a "Real A/A" is named by its row.
  rows[1].real_index = 0;
  result = CreateDOG(source.bytes, source.header, rows);
  EXPECT_THAT(result.error.reason, HasSubstr("row 2 "));

  // The original still has 256 bytes here, which shows that the limit applies to the new message
  // alone.
  rows[1].new_message.resize(255);
  EXPECT_TRUE(CreateDOG(source.bytes, source.header, rows).ok());
}

TEST(DogWriter, RefusesANewMessageInARowWithoutAnOriginal) {
  // Such text would give the file more messages than the game's: every later one moves.
  const Source source = LevelFreeSource();
  std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, "ok"),
                                  Row(TextBlock::kProtagonist, ""), Row(TextBlock::kCutscene, "c")};
  rows[1].index = 2;
  // Set after Row has made both texts empty, so the original stays empty while the new message is
  // not.
  rows[1].new_message = "stray";
  const CreateDogResult result = CreateDOG(source.bytes, source.header, rows);
  EXPECT_EQ(result.error_kind, CreateDogError::kTextWithoutMessage);
  EXPECT_THAT(result.error.reason, HasSubstr("row 2 is empty in the original file"));
  EXPECT_TRUE(result.bytes.empty());

  // An empty row is fine as long as it stays empty.
  rows[1].new_message.clear();
  EXPECT_TRUE(CreateDOG(source.bytes, source.header, rows).ok());
}

TEST(DogWriter, RefusesPointerWordsBeyondTheirRange) {
  const Source source = LevelFreeSource();
  std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, "a")};
  for (int i = 0; i < 125; ++i) rows.push_back(Row(TextBlock::kOther, std::string(255, 'o')));
  rows.push_back(Row(TextBlock::kCutscene, "c"));
  // Block 2 ends at 52 + 8 + 125 * 260 = 32560: word 2 is 32540 and the editor reads it back.
  ASSERT_TRUE(CreateDOG(source.bytes, source.header, rows).ok());
  // One more full record puts word 2 at 32800, beyond the 32,752 the reader takes.
  rows.insert(rows.begin() + 1, Row(TextBlock::kOther, std::string(255, 'o')));
  const CreateDogResult result = CreateDOG(source.bytes, source.header, rows);
  EXPECT_EQ(result.error_kind, CreateDogError::kPointerWordRange);
  EXPECT_THAT(result.error.reason, HasSubstr("pointer word 2"));
}

TEST(DogWriter, RefusesASourceThatNoLongerMatches) {
  const Source source = LevelFreeSource();
  const std::vector<MessageRow> rows = {Row(TextBlock::kProtagonist, "a"),
                                        Row(TextBlock::kCutscene, "b")};
  // 52 bytes are one short of the fixed part, because the byte at offset 52 is missing.
  CreateDogResult result = CreateDOG(source.bytes.substr(0, 52), source.header, rows);
  EXPECT_EQ(result.error_kind, CreateDogError::kSourceChanged);
  DialogueHeader other = source.header;
  // The bytes were built with their text at 52, so a header that says 148 belongs to another file.
  other.text_start = 148;
  result = CreateDOG(source.bytes, other, rows);
  EXPECT_EQ(result.error_kind, CreateDogError::kSourceChanged);
  EXPECT_EQ(CreateDOG("", source.header, rows).error_kind, CreateDogError::kSourceChanged);
}

// With no rows there are no records, and the result ends at the text start.
TEST(DogWriter, WritesAnEmptyTableAsTheFixedPartAlone) {
  const Source source = LevelFreeSource();
  const CreateDogResult result = CreateDOG(source.bytes, source.header, {});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.bytes.size(), 53u);
}

TEST(DogWriterFile, WritesTheNewFileAndLeavesNoTemporaryBehind) {
  TempDir dir;
  const std::string source = dir.File("A.DOG");
  WriteFile(source, BuildDog(ExampleDogSpec()).bytes);
  LoadResult loaded = LoadDOG(ReadFile(source), source);
  std::vector<MessageRow> rows = loaded.table.rows;
  // With each original as its new message the writer has to reproduce the source byte for byte.
  for (MessageRow& row : rows) row.new_message = row.original_message;
  const std::string target = dir.File("New A.DOG");
  const CreateDogResult result = CreateDogFile(source, target, loaded.header, rows);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(ReadFile(target), ReadFile(source));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  // The source and the target; a temporary file left behind would make it three.
  EXPECT_EQ(files, 2);
}

TEST(DogWriterFile, WritingOverALargerFileLeavesExactlyTheNewContent) {
  TempDir dir;
  const std::string source = dir.File("A.DOG");
  WriteFile(source, BuildDog(ExampleDogSpec()).bytes);
  const std::string target = dir.File("B.DOG");
  // Far larger than the new content, so bytes of the old file left at the end would show in the
  // size.
  WriteFile(target, std::string(100000, '\x55'));
  LoadResult loaded = LoadDOG(ReadFile(source), source);
  std::vector<MessageRow> rows = loaded.table.rows;
  for (MessageRow& row : rows) {
    if (!row.original_message.empty()) row.new_message = "x";
  }
  ASSERT_TRUE(CreateDogFile(source, target, loaded.header, rows).ok());
  const std::string written = ReadFile(target);
  EXPECT_EQ(static_cast<std::int64_t>(written.size()),
            ComputeDogLayout(loaded.header, rows).file_size);
  EXPECT_EQ(written, CreateDOG(ReadFile(source), loaded.header, rows).bytes);
}

TEST(DogWriterFile, WritingOverTheSourceGivesTheSameFileAsWritingElsewhere) {
  TempDir dir;
  const std::string source = dir.File("A.DOG");
  WriteFile(source, BuildDog(ExampleDogSpec()).bytes);
  LoadResult loaded = LoadDOG(ReadFile(source), source);
  std::vector<MessageRow> rows = loaded.table.rows;
  for (MessageRow& row : rows) {
    // The prefix changes the length of every message that is not empty, so the result differs from
    // the source being overwritten.
    row.new_message =
        row.original_message.empty() ? "" : "Translated " + row.original_message.str();
  }
  const std::string elsewhere = dir.File("B.DOG");
  // This write has to come first: the second one replaces the source that both are made from.
  ASSERT_TRUE(CreateDogFile(source, elsewhere, loaded.header, rows).ok());
  ASSERT_TRUE(CreateDogFile(source, source, loaded.header, rows).ok());
  EXPECT_EQ(ReadFile(source), ReadFile(elsewhere));
}

TEST(DogWriterFile, FailuresLeaveTheTargetAsItWas) {
  TempDir dir;
  const std::string source = dir.File("A.DOG");
  WriteFile(source, BuildDog(ExampleDogSpec()).bytes);
  LoadResult loaded = LoadDOG(ReadFile(source), source);
  std::vector<MessageRow> rows = loaded.table.rows;
  const std::string target = dir.File("B.DOG");
  WriteFile(target, "previous");

  // 300 bytes do not fit the length byte, so the call fails on the content, and the error still
  // names the target path.
  rows[3].new_message.assign(300, 'x');
  CreateDogResult result = CreateDogFile(source, target, loaded.header, rows);
  EXPECT_EQ(result.error_kind, CreateDogError::kMessageTooLong);
  EXPECT_EQ(result.error.what, FileFailure::kCannotStore);
  EXPECT_EQ(result.error.path, target);
  EXPECT_EQ(ReadFile(target), "previous");
  // Makes the rows valid again, so the calls below fail on their paths. Row 3 must have an
  // original for this, or its text would be refused.
  rows[3].new_message = "fine";

  result = CreateDogFile(dir.File("missing.DOG"), target, loaded.header, rows);
  EXPECT_EQ(result.error_kind, CreateDogError::kCannotReadSource);
  EXPECT_EQ(result.error.what, FileFailure::kCannotRead);
  EXPECT_EQ(result.error.path, dir.File("missing.DOG"));
  EXPECT_EQ(ReadFile(target), "previous");

  // Missing parent folders are not created for the caller.
  result = CreateDogFile(source, dir.File("no/such/dir/B.DOG"), loaded.header, rows);
  EXPECT_EQ(result.error_kind, CreateDogError::kCannotWriteTarget);
  EXPECT_EQ(result.error.what, FileFailure::kCannotWrite);
  EXPECT_EQ(result.error.path, dir.File("no/such/dir/B.DOG"));
  EXPECT_FALSE(result.error.reason.empty());

  // The target is an existing folder, which a file cannot replace.
  result = CreateDogFile(source, dir.path().string(), loaded.header, rows);
  EXPECT_EQ(result.error_kind, CreateDogError::kCannotWriteTarget);
}

}  // namespace
}  // namespace pemo
