// Whether a new message keeps its original's control codes in value and in order. The number of
// codes decides whether a message is valid; one with as many codes as its original but not the
// same ones, or not in the same order, is told which code is the first to differ.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogue/message_table.h"

namespace pemo {

struct CodeDifference {
  int number = 0;             // which code of the two texts, counting from 1
  std::string_view code;      // the text's code there; empty when the text has no more
  std::string_view original;  // the original's code there; empty when the original has no more
};

// The first control code ("*" and the two characters after it, fewer where the text ends) in
// which the text and the original differ, going through the codes of both in their order;
// nothing when they hold the same codes in the same order, wherever their letters stand.
std::optional<CodeDifference> FirstDifferingCode(std::string_view text, std::string_view original);

// "control code 2 is *15 where the original has *03"; bytes that are no printable ASCII are
// written as \xNN.
std::string CodeDifferenceText(const CodeDifference& difference);

// The warning for a new message whose codes are whole and as many as its original's but
// differ from them in value or order, such as "control code 1 is *02 where the original has
// *01"; "" for a blank message, one equal to its original, and one that validation already
// finds fault with in its codes (another number of them, or one cut short).
std::string CodeOrderWarning(std::string_view new_message, std::string_view original);
std::string CodeOrderWarning(const MessageRow& row);

}  // namespace pemo
