/*
 * Decides whether a new message may stand in for its original by running a fixed chain of checks
 * and returning the first problem found. The order matters: the length limit comes before the
 * shortcut for unchanged text, and the later checks may read the last byte because empty text has
 * already returned. The row overload only unpacks its fields, and nothing is kept between calls.
 */
#include "text/validation.h"

#include <algorithm>
#include <cstddef>

#include "text/control_codes.h"

namespace pemo {
namespace {

constexpr char kCodeMark = '*';

bool HasControlByte(std::string_view text) {
  // Where char is signed, bytes from 128 up would be negative without the cast and would count as
  // below 32.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// "*" at position i and again at i + distance, anywhere in the text.
bool HasCodeMarksAt(std::string_view text, std::size_t distance) {
  // Adding to i, rather than subtracting from size(), avoids unsigned wrap-around when the text is
  // shorter than distance. For "*a*" and distance 2, only i = 0 is tried, and it matches.
  for (std::size_t i = 0; i + distance < text.size(); ++i) {
    if (text[i] == kCodeMark && text[i + distance] == kCodeMark) return true;
  }
  return false;
}

}  // namespace

MessageValidation ValidateMessage(std::string_view new_message, std::string_view original,
                                  TextBlock block) {
  const std::size_t n = new_message.size();
  // Checked before anything else: no record can hold this, not even an equal original.
  if (n > static_cast<std::size_t>(kMaxMessageLength)) return {MessageProblem::kTooLong};
  if (new_message == original) return {};
  if (n == 0) return {};
  if (block == TextBlock::kCutscene && n > static_cast<std::size_t>(kMaxCutsceneNameLength)) {
    return {MessageProblem::kCutsceneNameTooLong};
  }
  if (new_message[n - 1] == kCodeMark) return {MessageProblem::kEndsWithCodeMark};
  // In "ab*c" n is 4 and the mark at index 2 is refused. The test of n keeps n - 2 from wrapping
  // for a one-byte message.
  if (n > 1 && new_message[n - 2] == kCodeMark) return {MessageProblem::kCodeMarkBeforeLast};
  if (HasControlByte(new_message)) return {MessageProblem::kControlByte};
  if (CountControlCodes(original) != CountControlCodes(new_message)) {
    return {MessageProblem::kCodeCountDiffers};
  }
  if (n > 1 && HasCodeMarksAt(new_message, 1)) return {MessageProblem::kAdjacentCodeMarks};
  if (n > 2 && HasCodeMarksAt(new_message, 2)) return {MessageProblem::kCodeMarksTwoApart};
  return {};
}

MessageValidation ValidateMessage(const MessageRow& row) {
  return ValidateMessage(row.new_message, row.original_message, row.block);
}

std::string_view ProblemText(MessageProblem problem) {
  switch (problem) {
    case MessageProblem::kNone:
      return "valid";
    case MessageProblem::kTooLong:
      return "longer than 255 bytes";
    case MessageProblem::kCutsceneNameTooLong:
      return "cutscene file name longer than 20 characters";
    case MessageProblem::kEndsWithCodeMark:
      return "ends with \"*\"";
    case MessageProblem::kCodeMarkBeforeLast:
      return "\"*\" before the last character";
    case MessageProblem::kControlByte:
      return "holds a control byte such as a line break";
    case MessageProblem::kCodeCountDiffers:
      return "number of control codes differs from the original";
    case MessageProblem::kAdjacentCodeMarks:
      return "two \"*\" side by side";
    case MessageProblem::kCodeMarksTwoApart:
      return "control code cut short by another \"*\"";
  }
  return "invalid";
}

}  // namespace pemo
