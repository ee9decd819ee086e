#include "layout/message_checks.h"

#include <gtest/gtest.h>

#include "layout_texts.h"

namespace pemo {
namespace {

using layout_texts::Option;
using layout_texts::Subtitle;

struct Row {
  TextBlock block;
  std::string original;
  std::string new_message;
  int id = 0;  // the record's line id, its 2nd and 3rd control bytes
};

// Rows in file order, numbered as the reader numbers them.
MessageTable Table(const std::vector<Row>& rows) {
  MessageTable table;
  int number_in_block = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].block != rows[i - 1].block) number_in_block = 0;
    MessageRow row;
    row.index = static_cast<int>(i) + 1;
    row.real_index = row.index;
    row.block = rows[i].block;
    row.real_number_in_block = ++number_in_block;
    row.original_message = rows[i].original;
    row.new_message = rows[i].new_message;
    row.control_bytes = {0, static_cast<std::uint8_t>(rows[i].id >> 8),
                         static_cast<std::uint8_t>(rows[i].id & 0xFF)};
    table.rows.push_back(std::move(row));
  }
  return table;
}

constexpr TextBlock k1 = TextBlock::kProtagonist;
constexpr TextBlock k2 = TextBlock::kOther;
constexpr TextBlock k3 = TextBlock::kCutscene;
constexpr TextBlock k4 = TextBlock::kFurther;

TEST(MessageChecks, EachRowIsShownAsItsPlaceInTheFileSays) {
  const MessageTable table = Table({
      {k1, "Excuse me Bob.*03", "Pardon Bob.*03", 0},  // the opening line
      {k1, "I think I'll browse.", "Je regarde.", 9},  // an option
      {k1, "Bye.", "Salut.", 12},                      // an option
      {k1, "Howdy Bob.*02", "Salut Bob.*02", 0},       // read as Bob's, never shown
      {k2, "Hi.", "Salut.", 1},
      {k3, "c01a.CUT", "c01a.CUT"},
      {k4, "Hello again.", "Re-bonjour."},  // the greeting
      {k4, "0", "0"},                       // the reply, not spoken
  });
  const std::vector<std::optional<LineKind>> expected = {
      LineKind::kSpoken, LineKind::kOption, LineKind::kOption, std::nullopt,
      LineKind::kSpoken, std::nullopt,      LineKind::kSpoken, std::nullopt,
  };
  for (std::size_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(MessageLineKind(table, row), expected[row]) << "row " << row;
  }
  EXPECT_EQ(MessageLineKind(table, 99), std::nullopt);

  // An opening line and a reply that start with "0" are not spoken; translated, they are.
  const MessageTable spoken = Table({
      {k1, "0", "Bonjour.", 0},
      {k1, "Bye.", "Salut.", 1},
      {k1, "Hello.", "0", 0},
      {k4, "Hi again.", "Re."},
      {k4, "0", "Me revoila."},
  });
  EXPECT_EQ(MessageLineKind(spoken, 0), LineKind::kSpoken);
  EXPECT_EQ(MessageLineKind(spoken, 4), LineKind::kSpoken);
  // A last record of block 1 with an id of its own is the other character's line of that id.
  const MessageTable own_id = Table({{k1, "Yes.", "Oui.", 1}, {k1, "No.", "Non.", 2}});
  EXPECT_EQ(MessageLineKind(own_id, 0), LineKind::kOption);
  EXPECT_EQ(MessageLineKind(own_id, 1), LineKind::kSpoken);
}

TEST(MessageChecks, TheRulesOfAMessageComeBeforeItsLayout) {
  const LayoutTarget german = LayoutTargetFor(GameLanguage::kGerman);
  const MessageTable table = Table({
      {k1, "Hi.", "Hallo.", 0},
      {k1, "Yes*01", Option(5) + "*01", 1},  // an option of 5 lines
      {k1, "Yes*01", Option(5), 2},          // and a code short
      {k1, "No", Subtitle(9), 3},            // 9 subtitle lines
      {k1, "Bye", "Tschuess", 0},
      {k2, "*01Yes", "*01" + Option(5), 4},  // spoken only
      {k2, "Yes", "", 5},                    // blank
      {k3, "c.CUT", Subtitle(1)},            // never shown
  });
  using K = LayoutIssueKind;
  const struct {
    std::size_t row;
    MessageProblem problem;
    std::vector<K> layout;
    std::string reason;
  } cases[] = {
      {0, MessageProblem::kNone, {}, ""},
      {1,
       MessageProblem::kNone,
       {K::kTooManyOptionLines},
       "the option needs 5 lines; the panel shows at most 4"},
      {2, MessageProblem::kCodeCountDiffers, {}, "0 control codes, the original has 1"},
      // An option is spoken once picked: its first problem is told.
      {3,
       MessageProblem::kNone,
       {K::kTooManySubtitleLines, K::kTooManyOptionLines},
       "segment 1 needs 9 subtitle lines; the game keeps 8"},
      {5, MessageProblem::kNone, {}, ""},
      {6, MessageProblem::kNone, {}, ""},
      {7, MessageProblem::kNone, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const MessageCheck check = CheckMessage(table, c.row, german);
    EXPECT_EQ(check.problem, c.problem);
    std::vector<K> kinds;
    for (const LayoutIssue& issue : check.layout) kinds.push_back(issue.kind);
    EXPECT_EQ(kinds, c.layout);
    EXPECT_EQ(check.Valid(), c.reason.empty());
    EXPECT_EQ(CheckReason(table.rows[c.row], check), c.reason);
  }
}

TEST(MessageChecks, WarningsLeaveAMessageValid) {
  // With the letter E an option is never wrapped: past the screen's edge it is cut.
  const MessageTable table =
      Table({{k1, "Hi.", "Hi.", 0}, {k1, "Yes", Option(2), 1}, {k1, "Bye", "Bye", 0}});
  const MessageCheck check = CheckMessage(table, 1, LayoutTargetFor(GameLanguage::kEnglish));
  EXPECT_TRUE(check.Valid());
  EXPECT_EQ(check.LayoutProblem(), nullptr);
  EXPECT_EQ(LayoutWarnings(check),
            std::vector<std::string>{"the option is 410 px wide: with the letter E the game "
                                     "never wraps an option and cuts it at the screen's edge "
                                     "(320 px)"});
  EXPECT_EQ(CheckReason(table.rows[1], check), "");
}

TEST(MessageChecks, AnUnchangedOriginalIsToldOnlyAsTheOriginal) {
  const LayoutTarget french = LayoutTargetFor(GameLanguage::kFrench);
  const MessageTable table = Table({
      {k1, "0", "0", 0},              // the opening line, not spoken
      {k1, Option(5), Option(5), 1},  // unchanged
      {k1, "Bye", "Bye", 0},          // never shown
      {k2, Subtitle(9), "", 2},       // blank
  });
  // The game has always shown the originals so: the checks say nothing of them.
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    EXPECT_TRUE(CheckMessage(table, row, french).layout.empty()) << row;
  }
  // What the game makes of each original, problems too, as the game shows it.
  using K = LayoutIssueKind;
  const auto kinds = [&](std::size_t row) {
    std::vector<K> found;
    for (const LayoutIssue& issue : OriginalLayoutIssues(table, row, french)) {
      found.push_back(issue.kind);
    }
    return found;
  };
  EXPECT_EQ(kinds(0), std::vector<K>{});
  EXPECT_EQ(kinds(1), std::vector<K>{K::kTooManyOptionLines});
  EXPECT_EQ(kinds(2), std::vector<K>{});
  EXPECT_EQ(kinds(3), std::vector<K>{K::kTooManySubtitleLines});
  EXPECT_EQ(kinds(9), std::vector<K>{});
}

}  // namespace
}  // namespace pemo
