/*
 * Decides how the game shows a row, if at all, and checks the layout only of text it does show.
 * LineKindWith holds the rules of place and takes the text apart from the row, so that the new
 * message and the original are each judged by their own wording. CheckMessage applies the text
 * rules first, and CheckReason and LayoutWarnings read the result it fills. A row number past the
 * table gives an empty result.
 */
#include "layout/message_checks.h"

#include <algorithm>

#include "text/problem_reason.h"

namespace pemo {
namespace {

// The game's sign that a line which may stand empty is not to be spoken.
bool NeverSpoken(const std::string& text) { return !text.empty() && text.front() == '0'; }

// Both bytes must be 0; control byte 0 is not looked at.
bool HasIdZero(const MessageRow& row) {
  return row.control_bytes[1] == 0 && row.control_bytes[2] == 0;
}

constexpr int kReplyInBlock4 = 2;

// How the game shows the row when it holds text.
std::optional<LineKind> LineKindWith(const MessageTable& table, std::size_t row,
                                     const std::string& text) {
  if (row >= table.rows.size()) return std::nullopt;
  const MessageRow& cells = table.rows[row];
  if (cells.block == TextBlock::kProtagonist) {
    // The size is tested first, so the next row is read only when there is one.
    const bool last_of_block =
        row + 1 == table.rows.size() || table.rows[row + 1].block != TextBlock::kProtagonist;
    // This comes before the opening line's test: when row 0 is the block's only record and has id
    // 0, it counts as the last and is not shown.
    if (last_of_block) {
      // Read as the other character's first record; one with an id of its own would be his.
      if (HasIdZero(cells)) return std::nullopt;
      return LineKind::kSpoken;
    }
    if (row == 0 && HasIdZero(cells)) {
      // An empty text does not start with "0", so it still counts as spoken.
      if (NeverSpoken(text)) return std::nullopt;
      return LineKind::kSpoken;
    }
  }
  if (cells.block == TextBlock::kFurther && cells.real_number_in_block == kReplyInBlock4 &&
      NeverSpoken(text)) {
    return std::nullopt;
  }
  return LineKindOf(cells.block);
}

}  // namespace

std::optional<LineKind> MessageLineKind(const MessageTable& table, std::size_t row) {
  if (row >= table.rows.size()) return std::nullopt;
  return LineKindWith(table, row, table.rows[row].new_message);
}

std::vector<LayoutIssue> CheckMessageLayout(const MessageTable& table, std::size_t row,
                                            const LayoutTarget& target) {
  if (row >= table.rows.size()) return {};
  const MessageRow& cells = table.rows[row];
  if (cells.new_message.empty() || cells.new_message == cells.original_message) return {};
  const std::optional<LineKind> kind = MessageLineKind(table, row);
  if (!kind) return {};
  return CheckLayout(cells.new_message, cells.original_message, *kind, target);
}

std::vector<LayoutIssue> OriginalLayoutIssues(const MessageTable& table, std::size_t row,
                                              const LayoutTarget& target) {
  if (row >= table.rows.size()) return {};
  const std::string original = table.rows[row].original_message.str();
  if (original.empty()) return {};
  // The kind is taken from the original's own text: an opening line whose original starts with "0"
  // has no issues here, even if its new message would be spoken.
  const std::optional<LineKind> kind = LineKindWith(table, row, original);
  if (!kind) return {};
  return LayoutIssues(original, LayOutText(original, *kind, target), target);
}

const LayoutIssue* MessageCheck::LayoutProblem() const {
  const auto found = std::find_if(layout.begin(), layout.end(),
                                  [](const LayoutIssue& issue) { return !issue.warning(); });
  // The pointer leads into this check's own vector, so it lasts only while the check lives and its
  // layout is unchanged.
  return found == layout.end() ? nullptr : &*found;
}

MessageCheck CheckMessage(const MessageTable& table, std::size_t row, const LayoutTarget& target) {
  MessageCheck check;
  if (row >= table.rows.size()) return check;
  check.problem = ValidateMessage(table.rows[row]).problem;
  // When a text rule is broken the layout stays empty, so LayoutWarnings has nothing to tell
  // either.
  if (check.problem == MessageProblem::kNone) check.layout = CheckMessageLayout(table, row, target);
  return check;
}

std::string CheckReason(const MessageRow& row, const MessageCheck& check) {
  // The reason is worked out from the row, not from the check, so the row must be the one checked.
  if (check.problem != MessageProblem::kNone) return ProblemReason(row);
  if (const LayoutIssue* problem = check.LayoutProblem()) return problem->reason;
  return {};
}

std::vector<std::string> LayoutWarnings(const MessageCheck& check) {
  std::vector<std::string> warnings;
  for (const LayoutIssue& issue : check.layout) {
    if (issue.warning()) warnings.push_back(issue.reason);
  }
  return warnings;
}

}  // namespace pemo
