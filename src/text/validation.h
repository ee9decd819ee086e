// The validity rules of a new message against its original, with a reason for each failure.
#pragma once

#include <string_view>

#include "dialogue/dog_layout.h"
#include "dialogue/message_table.h"

namespace pemo {

// kMaxMessageLength and kMaxCutsceneNameLength: dialogue/dog_layout.h.

// Why a new message is invalid; kNone when it is valid.
enum class MessageProblem {
  kNone,
  kTooLong,              // longer than a record's length byte can hold
  kCutsceneNameTooLong,  // a cutscene file name longer than the game accepts
  kEndsWithCodeMark,     // the last character is "*"
  kCodeMarkBeforeLast,   // the second character from the end is "*"
  kControlByte,          // a byte below 32, such as the CR or LF of a line break
  kCodeCountDiffers,     // a number of codes other than the original's
  kAdjacentCodeMarks,    // two "*" side by side
  kCodeMarksTwoApart,    // a "*", one character, a "*"
};

struct MessageValidation {
  MessageProblem problem = MessageProblem::kNone;
  bool valid() const { return problem == MessageProblem::kNone; }
};

// The checks in their order; the first that decides ends them. A new message equal to its
// original is valid whatever it holds (unless no record could hold it), and an empty one is
// valid here because it is blank, which the totals count.
MessageValidation ValidateMessage(std::string_view new_message, std::string_view original,
                                  TextBlock block);
MessageValidation ValidateMessage(const MessageRow& row);

// A short English reason, for lines such as "12: ends with \"*\"".
std::string_view ProblemText(MessageProblem problem);

// True for a problem that no dialogue file can store, so that writing must be refused even when
// invalid messages are otherwise accepted.
inline bool CannotBeStored(MessageProblem problem) { return problem == MessageProblem::kTooLong; }

}  // namespace pemo
