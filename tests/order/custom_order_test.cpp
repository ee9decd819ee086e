/*
 * Checks the lookups between positions of the custom order and message numbers, in both
 * directions, and the two number parsers LeadingNumber and WholeNumber. The tables live in memory:
 * WithOrder numbers the messages and lets ReadSmf store the order lines, so the lookups run on
 * cells the reader filled. The two directions judge an entry differently. Position to message
 * wants a whole number that is a message of the table, while message to position is content with
 * the number an entry begins with.
 */
#include "order/custom_order.h"

#include <gtest/gtest.h>

#include "order/smf_reader.h"
#include "table_builder.h"

namespace pemo {
namespace {

using test_support::MakeNumberedTable;

// A table of count messages with the custom order given as its lines.
MessageTable WithOrder(int count, const std::string& lines) {
  MessageTable table = MakeNumberedTable(count);
  // With false the order is not in force, so ReadSmf stores a first entry such as "x" instead of
  // refusing it. The tests of bad entries rely on this; too few lines would still fail.
  const SmfLoadResult result = ReadSmf(lines, table, false);
  EXPECT_TRUE(result.ok);
  return table;
}

TEST(LeadingNumber, IsTheNumberTheTextBeginsWith) {
  const struct {
    std::string_view text;
    int value;
  } cases[] = {
      {"", 0},   {"x", 0},   {"0", 0},   {"7", 7},   {"42", 42},
      {" 3", 3}, {"\t3", 3}, {"3x", 3},  {"3 4", 3}, {"2.5", 2},
      {"-1", 0}, {"+1", 0},  {"007", 7}, {"x3", 0},  {"32767", 32767},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
  }
  // Twenty digits do not fit an int. The exact result is left open, but it must not wrap round to
  // a small or negative number that could pass for a message.
  EXPECT_GT(LeadingNumber("99999999999999999999"), 32767);
}

// Stricter than LeadingNumber: "3x", "2.5" and "3 4" give 3, 2 and 3 there, and nothing here.
TEST(WholeNumber, AcceptsDigitsWithBlanksAroundOnly) {
  const struct {
    std::string_view text;
    std::optional<int> value;
  } cases[] = {
      {"1", 1},
      {"42", 42},
      {" 3 ", 3},
      {"\t3\t", 3},
      {"007", 7},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"x", std::nullopt},
      {"3x", std::nullopt},
      {"2.5", std::nullopt},
      {"-1", std::nullopt},
      {"3 4", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WholeNumber(c.text), c.value) << c.text;
  }
}

TEST(MessageAtCustomPosition, GivesTheMessageListedAtThePosition) {
  const MessageTable table = WithOrder(4, "3\r\n1\r\n4\r\n2\r\n");
  EXPECT_EQ(CustomOrderLength(table), 4);
  EXPECT_EQ(MessageAtCustomPosition(table, 1), 3);
  EXPECT_EQ(MessageAtCustomPosition(table, 2), 1);
  EXPECT_EQ(MessageAtCustomPosition(table, 3), 4);
  EXPECT_EQ(MessageAtCustomPosition(table, 4), 2);
  EXPECT_EQ(MessageAtCustomPosition(table, 0), std::nullopt);
  EXPECT_EQ(MessageAtCustomPosition(table, 5), std::nullopt);
}

TEST(MessageAtCustomPosition, EntryThatIsNoMessageNumberGivesNothing) {
  // With six messages, 0 and 7 lie just outside the range on either side. The fifth line is empty
  // but still takes a position, so " 2 " stands at position 6.
  const MessageTable table = WithOrder(6, "x\r\n0\r\n7\r\n3x\r\n\r\n 2 \r\n");
  for (int position = 1; position <= 5; ++position) {
    EXPECT_EQ(MessageAtCustomPosition(table, position), std::nullopt) << position;
  }
  EXPECT_EQ(MessageAtCustomPosition(table, 6), 2);
  EXPECT_EQ(MessageAtCustomPosition(MakeNumberedTable(3), 1), std::nullopt);  // no order
}

TEST(CustomPositionOfMessage, IsTheLastPositionListingTheMessage) {
  const MessageTable table = WithOrder(5, "3\r\n4\r\n1\r\n2\r\n4\r\n");
  EXPECT_EQ(CustomPositionOfMessage(table, 3), 1);
  EXPECT_EQ(CustomPositionOfMessage(table, 4), 5);  // listed at 2 and 5
  EXPECT_EQ(CustomPositionOfMessage(table, 1), 3);
  EXPECT_EQ(CustomPositionOfMessage(table, 5), std::nullopt);  // listed nowhere
  EXPECT_EQ(CustomPositionOfMessage(table, 0), std::nullopt);
}

TEST(CustomPositionOfMessage, ComparesTheNumericValueOfTheEntries) {
  // The entry "2x" begins with 2, so it counts for message 2 and, as the later one, beats " 2" at
  // position 1.
  const MessageTable table = WithOrder(3, " 2\r\n2x\r\nx\r\n");
  EXPECT_EQ(CustomPositionOfMessage(table, 2), 2);
  EXPECT_EQ(CustomPositionOfMessage(table, 1), std::nullopt);
}

TEST(CustomPositionOfMessage, NothingWhileNoOrderIsLoaded) {
  const MessageTable table = MakeNumberedTable(4);
  for (int message = 1; message <= 4; ++message) {
    EXPECT_EQ(CustomPositionOfMessage(table, message), std::nullopt);
  }
}

TEST(CustomOrder, WalksThePositionsBothWays) {
  // Lines 3, 1, 4, 2: position 1 shows message 3, and message 4 stands at position 3.
  const MessageTable table = WithOrder(4, "3\r\n1\r\n4\r\n2\r\n");
  // The round trip holds because each message is listed exactly once. With a duplicate, the
  // earlier position would come back as the later one.
  for (int position = 1; position <= 4; ++position) {
    const std::optional<int> message = MessageAtCustomPosition(table, position);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(CustomPositionOfMessage(table, *message), position);
  }
}

}  // namespace
}  // namespace pemo
