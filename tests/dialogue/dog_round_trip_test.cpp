// Files of the game's shape, written back unchanged or translated, and read again by the
// editor and by the game's own rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogue/dog_layout.h"
#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"
#include "game_view.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo {
namespace {

using testing::GameCutsceneName;
using testing::GameLine;
using testing::GameOtherLines;
using testing::GameProtagonistLines;
using testing::GameTalkedBefore;
using testing::WordAt;

struct Shape {
  // The name is passed to SCOPED_TRACE, so a failure inside a loop over the shapes says which file
  // caused it.
  std::string name;
  DogSpec spec;
};

// The order counts: later tests take the sample as element 0 and the "c1.CUT" file as element 1,
// so new shapes belong at the end. The shapes differ in the sign and size of the level count, in
// whether block 2 exists and in how many lines block 4 holds.
std::vector<Shape> GameShapes() {
  std::vector<Shape> shapes;
  shapes.push_back({"sample", ExampleDogSpec()});

  // The names are 6, 7, 8 and 9 bytes long, so the cutscene record ends at each remainder modulo
  // four and whatever follows block 3 is tried at every alignment.
  for (const char* cutscene : {"c1.CUT", "c01.CUT", "c01a.CUT", "c01ab.CUT"}) {
    DogSpec spec;
    spec.level_count = 2;
    spec.block1 = {Line(1, "*01Yes."), Line(2, "*02No, thanks."), Line(3, "*03Bye.")};
    spec.block2 = {Line(7, "*11Well?"), Line(8, "*12Suit yourself.")};
    spec.cutscene = {{1, 0, 2}, cutscene};
    spec.block4 = {"*13Oh, it's you.", "*04Hi."};
    spec.trailing_zeros = 2;
    shapes.push_back({std::string("cutscene ") + cutscene, spec});
  }
  // Greetings of 6 to 9 bytes alternate between even and odd lengths. GameTalkedBefore skips a
  // byte only when the reply would otherwise start at an odd distance from offset 20, so both the
  // skipping and the plain case occur.
  for (const char* greeting : {"*13Hm.", "*13Hmm.", "*13Hmmm.", "*13Hmmmm."}) {
    DogSpec spec;
    // The game view uses the absolute value, so -2 levels take as much room as 2 and block 1 is
    // read from 20 + 32 + 2 * 96 = 244.
    spec.level_count = -2;
    spec.block1 = {Line(1, "*01Ahoy!"), Line(2, "")};
    spec.block2 = {Line(3, "*21Ahoy yourself."), Line(4, "A"), Line(5, "")};
    spec.cutscene = {{0, 0, 0}, "c02b.CUT"};
    spec.block4 = {greeting, "*05Likewise."};
    shapes.push_back({std::string("greeting ") + greeting, spec});
  }
  {
    DogSpec spec;
    spec.level_count = 0;
    spec.block1 = {Line(1, "*01Only line.")};
    spec.cutscene = {{}, "c03.CUT"};
    spec.block4 = {"*02Again?", "*03Again.", "*04And once more."};
    spec.trailing_zeros = 1;
    shapes.push_back({"one protagonist row, no block 2", spec});
  }
  {
    DogSpec spec;
    spec.level_count = 12;
    // The fillers give block 1 messages of 3 to 62 bytes and block 2 messages of 3 to 91, for
    // example 3 + 88 at i = 8. Both runs pass through every remainder modulo four, so each amount
    // of padding between records comes up.
    for (int i = 0; i < 30; ++i) {
      spec.block1.push_back(Line(static_cast<std::uint16_t>(i + 1),
                                 "*0" + std::to_string(i % 10) + std::string(i * 7 % 60, 'r')));
      spec.block2.push_back(Line(static_cast<std::uint16_t>(i + 100),
                                 "*2" + std::to_string(i % 10) + std::string(i * 11 % 90, 'o')));
    }
    spec.cutscene = {{3, 0, 1}, "c10.CUT"};
    spec.block4 = {"*31Back so soon?", "*09Couldn't stay away."};
    spec.trailing_zeros = 3;
    shapes.push_back({"game-sized", spec});
  }
  return shapes;
}

// The source bytes stay beside the parsed result because CreateDOG needs both: the fixed part is
// copied from the bytes, the rest is built from the header and rows.
struct Loaded {
  std::string bytes;
  LoadResult result;
};

Loaded Load(const DogSpec& spec) {
  Loaded loaded;
  loaded.bytes = BuildDog(spec).bytes;
  loaded.result = LoadDOG(loaded.bytes, "x.DOG");
  return loaded;
}

using Translation = std::function<std::string(const MessageRow&)>;

// Works on a copy and sets only new_message. An empty original stays empty and never reaches fn:
// an empty row in block 4 stands for a single zero byte, and turning it into text with Longer
// would put a new message in front of or between the lines the game reads.
std::vector<MessageRow> Translated(const std::vector<MessageRow>& rows, const Translation& fn) {
  std::vector<MessageRow> out = rows;
  for (MessageRow& row : out) {
    row.new_message = row.original_message.empty() ? std::string() : fn(row);
  }
  return out;
}

std::string Unchanged(const MessageRow& row) { return row.original_message.str(); }
std::string Longer(const MessageRow& row) { return row.original_message.str() + " (tr)"; }
// Drops the first byte, so "*01Yes." becomes "01Yes.". A one-byte message becomes "Z" instead,
// because dropping its only byte would turn a message into an empty row.
std::string Shorter(const MessageRow& row) {
  return row.original_message.size() > 1 ? row.original_message.str().substr(1) : "Z";
}
// One byte is enough to cross a padding boundary: a 7-byte text fills 5 + 7 = 12 bytes of a record
// exactly, while 8 bytes make 13 and push the next record on to 16.
std::string OneByteMore(const MessageRow& row) { return row.original_message.str() + "."; }

// The whole file is compared, so padding, pointer words and the zero bytes held as empty rows must
// all be reproduced from the header and the rows.
TEST(DogRoundTrip, UnchangedGameShapedFileIsWrittenByteIdentical) {
  for (const Shape& shape : GameShapes()) {
    SCOPED_TRACE(shape.name);
    const Loaded loaded = Load(shape.spec);
    ASSERT_EQ(loaded.result.status, LoadStatus::kComplete);
    const std::vector<MessageRow> rows = Translated(loaded.result.table.rows, Unchanged);
    const CreateDogResult written = CreateDOG(loaded.bytes, loaded.result.header, rows);
    ASSERT_TRUE(written.ok()) << written.error;
    EXPECT_EQ(written.bytes, loaded.bytes);
  }
}

TEST(DogRoundTrip, WrittenFileReadsBackToTheSameRows) {
  for (const Translation& translation : {Translation(Longer), Translation(Shorter),
                                         Translation(OneByteMore), Translation(Unchanged)}) {
    for (const Shape& shape : GameShapes()) {
      SCOPED_TRACE(shape.name);
      const Loaded loaded = Load(shape.spec);
      const std::vector<MessageRow> rows = Translated(loaded.result.table.rows, translation);
      const CreateDogResult written = CreateDOG(loaded.bytes, loaded.result.header, rows);
      ASSERT_TRUE(written.ok()) << written.error;
      const LoadResult again = LoadDOG(written.bytes, "y.DOG");
      ASSERT_EQ(again.status, LoadStatus::kComplete);

      // The non-empty messages come back in their blocks, in order, with their control bytes;
      // only the zero bytes between the two "talked before" lines may differ in number.
      const auto non_empty = [](const std::vector<MessageRow>& all, bool use_new) {
        std::vector<std::tuple<int, std::string, std::array<std::uint8_t, 3>>> kept;
        for (const MessageRow& row : all) {
          const std::string text = use_new ? row.new_message : row.original_message.str();
          if (!text.empty()) kept.emplace_back(BlockNumber(row.block), text, row.control_bytes);
        }
        return kept;
      };
      // The text just read is an original message on one side and was a new message on the other,
      // hence the differing flags.
      EXPECT_EQ(non_empty(again.table.rows, false), non_empty(rows, true));
      EXPECT_EQ(again.table.real_messages_in_block, loaded.result.table.real_messages_in_block);

      // Rows of blocks 1 to 3 come back one for one, empty ones included.
      std::size_t before_block4 = 0;
      // Block 4 comes last in the row list, so the first kFurther row marks the end of the rows
      // that must match one for one.
      while (before_block4 < rows.size() && rows[before_block4].block != TextBlock::kFurther) {
        ++before_block4;
      }
      // Stops the test before the loop could index past the rows that were read again.
      ASSERT_GE(again.table.rows.size(), before_block4);
      for (std::size_t i = 0; i < before_block4; ++i) {
        EXPECT_EQ(again.table.rows[i].block, rows[i].block) << "row " << i + 1;
        EXPECT_EQ(again.table.rows[i].original_message, rows[i].new_message) << "row " << i + 1;
      }

      // And the file read again, written unchanged, is the same file.
      const CreateDogResult rewritten =
          CreateDOG(written.bytes, again.header, Translated(again.table.rows, Unchanged));
      ASSERT_TRUE(rewritten.ok());
      EXPECT_EQ(rewritten.bytes, written.bytes);
    }
  }
}

// Each cycle uses the previous output as its source and adds the five bytes of " (tr)" to every
// non-empty message. A row that slipped from one block to the next on a write would add up over
// the cycles and show in the counts.
TEST(DogRoundTrip, BlockOneKeepsItsRowsOverRepeatedWrites) {
  const Loaded loaded = Load(ExampleDogSpec());
  std::string bytes = loaded.bytes;
  LoadResult current = loaded.result;
  for (int cycle = 0; cycle < 4; ++cycle) {
    SCOPED_TRACE(cycle);
    const CreateDogResult written =
        CreateDOG(bytes, current.header, Translated(current.table.rows, Longer));
    ASSERT_TRUE(written.ok());
    bytes = written.bytes;
    current = LoadDOG(bytes, "x.DOG");
    ASSERT_EQ(current.status, LoadStatus::kComplete);
    EXPECT_EQ(current.table.real_messages_in_block[0], 5);
    EXPECT_EQ(current.table.real_messages_in_block[1], 5);
    // Rows 4 and 5, counted from zero, lie on either side of the border between blocks 1 and 2,
    // which is where a shifted border would show first.
    EXPECT_EQ(current.table.rows[4].block, TextBlock::kProtagonist);
    EXPECT_EQ(current.table.rows[5].block, TextBlock::kOther);
  }
}

// The game finds every line of a translated file where it looks for it.
TEST(DogRoundTrip, GameReadsTheTranslatedLinesWhereItLooks) {
  for (const Translation& translation :
       {Translation(Longer), Translation(Shorter), Translation(OneByteMore)}) {
    for (const Shape& shape : GameShapes()) {
      SCOPED_TRACE(shape.name);
      const Loaded loaded = Load(shape.spec);
      const std::vector<MessageRow> rows = Translated(loaded.result.table.rows, translation);
      const CreateDogResult written = CreateDOG(loaded.bytes, loaded.result.header, rows);
      ASSERT_TRUE(written.ok());

      std::vector<GameLine> expected;
      std::string cutscene;
      std::vector<std::string> block4;
      for (const MessageRow& row : rows) {
        if (row.block == TextBlock::kProtagonist || row.block == TextBlock::kOther) {
          // The game's line id is the last two control bytes with the high byte first, the same
          // two bytes GameReadRecords reads. Control bytes {1, 0, 2} would give id 2; the first
          // byte plays no part in this comparison.
          expected.push_back({row.control_bytes[1] << 8 | row.control_bytes[2], row.new_message});
        } else if (row.block == TextBlock::kCutscene) {
          cutscene = row.new_message;
        } else if (!row.new_message.empty()) {
          // Empty rows are left out, so the first two entries are the greeting and the reply
          // whatever zero bytes surround them.
          block4.push_back(row.new_message);
        }
      }
      const auto protagonist = GameProtagonistLines(written.bytes);
      const auto other = GameOtherLines(written.bytes);
      ASSERT_TRUE(protagonist && other);
      // The two lists are joined before comparing, so this checks the order, ids and texts of all
      // lines but not the point where the game divides them.
      std::vector<GameLine> game = *protagonist;
      game.insert(game.end(), other->begin(), other->end());
      ASSERT_EQ(game.size(), expected.size());
      for (std::size_t i = 0; i < game.size(); ++i) {
        EXPECT_EQ(game[i].id, expected[i].id) << "line " << i;
        EXPECT_EQ(game[i].text, expected[i].text) << "line " << i;
      }
      EXPECT_EQ(GameCutsceneName(written.bytes), cutscene);
      // GameTalkedBefore reads two lines, so a third line such as "*04And once more." is left out
      // of the comparison.
      ASSERT_GE(block4.size(), 2u);
      EXPECT_EQ(GameTalkedBefore(written.bytes), std::make_pair(block4[0], block4[1]));
    }
  }
}

// Growing or shrinking the greeting flips the parity of the reply's position. With "*13Oh, it's
// you." of 16 bytes the reply starts 18 bytes after the greeting's length byte, one of them
// skipped; a 17-byte greeting also gives 18 but with nothing skipped, and an 18-byte one gives 20.
// The writer has to adjust the zero bytes to match.
TEST(DogRoundTrip, ChangingTheGreetingByOneKeepsTheReplyWhereTheGameReadsIt) {
  for (const Shape& shape : GameShapes()) {
    for (int delta : {-1, 1, 2, 3}) {
      SCOPED_TRACE(shape.name + " " + std::to_string(delta));
      const Loaded loaded = Load(shape.spec);
      std::vector<MessageRow> rows = Translated(loaded.result.table.rows, Unchanged);
      // These point into rows, so rows must not grow or shrink until the last comparison has used
      // them.
      MessageRow* greeting = nullptr;
      MessageRow* reply = nullptr;
      for (MessageRow& row : rows) {
        if (row.block != TextBlock::kFurther || row.new_message.empty()) continue;
        if (greeting == nullptr) {
          greeting = &row;
        } else if (reply == nullptr) {
          reply = &row;
        }
      }
      ASSERT_TRUE(greeting && reply);
      if (delta < 0) {
        greeting->new_message.pop_back();
      } else {
        greeting->new_message.append(static_cast<std::size_t>(delta), '!');
      }
      const CreateDogResult written = CreateDOG(loaded.bytes, loaded.result.header, rows);
      ASSERT_TRUE(written.ok());
      // ComputeDogLayout works out positions without writing, and the writer's output must have
      // exactly the size it predicts.
      EXPECT_EQ(static_cast<std::int64_t>(written.bytes.size()),
                ComputeDogLayout(loaded.result.header, rows).file_size);
      EXPECT_EQ(GameTalkedBefore(written.bytes),
                std::make_pair(greeting->new_message, reply->new_message));
    }
  }
}

// The new name is six bytes longer than the old one, so block 3 ends six bytes later and word 3
// has to move by the same amount to keep its gap of 2.
TEST(DogRoundTrip, LongerCutsceneNameKeepsTheDistanceToPointerWordThree) {
  const Shape shape = GameShapes()[1];  // cutscene "c1.CUT": word 3 two bytes after block 3
  const Loaded loaded = Load(shape.spec);
  const int gap = loaded.result.header.word3_gap;
  EXPECT_EQ(gap, 2);
  std::vector<MessageRow> rows = Translated(loaded.result.table.rows, Unchanged);
  for (MessageRow& row : rows) {
    if (row.block == TextBlock::kCutscene) row.new_message = "c1longer.CUT";
  }
  const CreateDogResult written = CreateDOG(loaded.bytes, loaded.result.header, rows);
  ASSERT_TRUE(written.ok());
  const LoadResult again = LoadDOG(written.bytes, "x.DOG");
  EXPECT_EQ(again.header.word3_gap, gap);
  EXPECT_EQ(GameCutsceneName(written.bytes), "c1longer.CUT");
  EXPECT_EQ(GameTalkedBefore(written.bytes),
            std::make_pair(std::string("*13Oh, it's you."), std::string("*04Hi.")));
}

// When word 3 of the source points to a place that gives no usable gap, the reader reports 4 and
// the writer builds word 3 from that. Even unchanged rows therefore do not give the source bytes
// back here.
TEST(DogRoundTrip, UnknownDistanceToPointerWordThreeBecomesFour) {
  DogSpec spec = GameShapes()[0].spec;
  spec.word3 = 10;  // far before block 3
  const Loaded loaded = Load(spec);
  ASSERT_EQ(loaded.result.status, LoadStatus::kComplete);
  EXPECT_EQ(loaded.result.header.word3_gap, 4);
  const CreateDogResult written = CreateDOG(loaded.bytes, loaded.result.header,
                                            Translated(loaded.result.table.rows, Unchanged));
  ASSERT_TRUE(written.ok());
  const BuiltDog built = BuildDog(spec);
  // Pointer words count from offset 20, so the absolute position, four bytes past the end of block
  // 3, is reduced by 20.
  EXPECT_EQ(WordAt(written.bytes, 46), built.end_of_block3 + 4 - 20);
}

}  // namespace
}  // namespace pemo
