// The checks of a dialogue message as the game will take it: the rules of a new message against
// its original first, then what the game cannot lay out of it, as the message's place in its file
// says the game shows it. The window, the list and every command check a message through here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/message_table.h"
#include "layout/layout_checks.h"
#include "text/validation.h"

namespace pemo {

// How the game shows the row's message, by its place in the file: the protagonist's lines are
// options (and spoken once picked), but for his opening line (his first record, with id 0),
// which is spoken, and the last record of his block, which the game reads as the other
// character's record with id 0 and never shows. The opening line and the reply to a "talked
// before" greeting (the second message of block 4) are never spoken while they start with "0".
// Every other line is spoken; the cutscene file name is never shown. Nothing: not shown.
std::optional<LineKind> MessageLineKind(const MessageTable& table, std::size_t row);

// What the game cannot show of the row's new message (CheckLayout, as MessageLineKind shows it):
// none for a blank one, one the game never shows, or one still equal to its original, which the
// game has always shown so (OriginalLayoutIssues tells those).
std::vector<LayoutIssue> CheckMessageLayout(const MessageTable& table, std::size_t row,
                                            const LayoutTarget& target);

// What the game cannot show of the row's original, as the game shows it: every issue, problems
// too, though an unchanged original stays valid (the game has always shown it so).
std::vector<LayoutIssue> OriginalLayoutIssues(const MessageTable& table, std::size_t row,
                                              const LayoutTarget& target);

struct MessageCheck {
  MessageProblem problem = MessageProblem::kNone;  // the first rule of ValidateMessage broken
  std::vector<LayoutIssue> layout;  // problems and warnings, once the rules above pass

  // The first problem of the layout, or null.
  const LayoutIssue* LayoutProblem() const;
  bool Valid() const { return problem == MessageProblem::kNone && LayoutProblem() == nullptr; }
};

MessageCheck CheckMessage(const MessageTable& table, std::size_t row, const LayoutTarget& target);

// Why the message is invalid, in words (ProblemReason, or the layout's reason); "" when valid.
std::string CheckReason(const MessageRow& row, const MessageCheck& check);

// The reasons of the layout's warnings, in order.
std::vector<std::string> LayoutWarnings(const MessageCheck& check);

}  // namespace pemo
