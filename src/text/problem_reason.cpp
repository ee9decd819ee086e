/*
 * Words the verdict of ValidateMessage for a translator, adding the size, count or position that
 * belongs to it. The validator alone decides which rule is broken; the helpers here search the
 * message again only to find the place to report. The row overload passes its fields to the other
 * one, so both give the same text.
 */
#include "text/problem_reason.h"

#include <cstddef>

#include "dialogue/dog_layout.h"
#include "text/control_codes.h"

namespace pemo {
namespace {

constexpr char kCodeMark = '*';

std::string CodeCount(int count) {
  return std::to_string(count) + (count == 1 ? " control code" : " control codes");
}

// The first byte below 32 and how a translator knows it.
std::string ControlByteReason(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Without the cast, bytes from 128 up would be negative where char is signed and would count
    // as below 32.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 32) continue;
    const std::string at = " at position " + std::to_string(i + 1);
    // RebuildControlCodes leaves CR LF LF where a typed break found no run of codes. Its CR comes
    // first, so the translator reads about one line break and not about a carriage return and two
    // line feeds.
    if (byte == 13 && i + 1 < text.size() && text[i + 1] == '\n') {
      return "a line break" + at + ": the game's messages have none (each group of control " +
             "codes of the original makes one line break, and there are no more groups)";
    }
    std::string name;
    switch (byte) {
      case 0:
        name = "a zero byte";
        break;
      case 9:
        name = "a tab (byte 9)";
        break;
      case 10:
        name = "a line feed (byte 10)";
        break;
      case 13:
        name = "a carriage return (byte 13)";
        break;
      default:
        name = "a control byte (byte " + std::to_string(byte) + ")";
        break;
    }
    return name + at + ": the game's font has no such character";
  }
  // Reached only when no byte is below 32, so there is no position to give.
  return "a control byte: the game's font has no such character";
}

// Where the first "*" stands that the next one follows at the given distance.
std::size_t CodeMarksAt(std::string_view text, std::size_t distance) {
  // Adding the distance to i, rather than taking it from the size, keeps a text shorter than the
  // distance from wrapping around. The result counts from 1, so 0 can mean that no such pair
  // exists: "a**b" at distance 1 gives 2.
  for (std::size_t i = 0; i + distance < text.size(); ++i) {
    if (text[i] == kCodeMark && text[i + distance] == kCodeMark) return i + 1;
  }
  return 0;
}

}  // namespace

std::string ProblemReason(std::string_view new_message, std::string_view original,
                          TextBlock block) {
  const MessageProblem problem = ValidateMessage(new_message, original, block).problem;
  const std::size_t n = new_message.size();
  // Each case that is handled returns, so a problem without a case of its own falls through to the
  // general ProblemText below.
  switch (problem) {
    case MessageProblem::kNone:
      return {};
    case MessageProblem::kTooLong:
      return std::to_string(n) + " bytes: the game takes at most " +
             std::to_string(kMaxMessageLength);
    case MessageProblem::kCutsceneNameTooLong:
      return "cutscene name of " + std::to_string(n) + " characters: the game takes at most " +
             std::to_string(kMaxCutsceneNameLength);
    case MessageProblem::kEndsWithCodeMark:
      return "a code mark '*' without its two characters at the end";
    case MessageProblem::kCodeMarkBeforeLast:
      return "a code mark '*' with only one of its two characters at the end";
    case MessageProblem::kControlByte:
      return ControlByteReason(new_message);
    case MessageProblem::kCodeCountDiffers:
      // Both sides are counted by the same function, which counts "*" characters, so a code cut
      // short weighs the same in either number.
      return CodeCount(CountControlCodes(new_message)) + ", the original has " +
             std::to_string(CountControlCodes(original));
    case MessageProblem::kAdjacentCodeMarks:
      return "two code marks '*' side by side at position " +
             std::to_string(CodeMarksAt(new_message, 1)) + ": a control code is '*' and two " +
             "characters";
    case MessageProblem::kCodeMarksTwoApart:
      // A code spans three characters, so a "*" two places after another falls on the last
      // character of that code: "ab*c*" reports position 3.
      return "a control code at position " + std::to_string(CodeMarksAt(new_message, 2)) +
             " cut short by another '*'";
  }
  return std::string(ProblemText(problem));
}

std::string ProblemReason(const MessageRow& row) {
  return ProblemReason(row.new_message, row.original_message, row.block);
}

}  // namespace pemo
