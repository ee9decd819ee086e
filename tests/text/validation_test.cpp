/*
 * Pins down the verdict ValidateMessage gives on an edited message, judged against its original
 * and its block. The order of the checks is part of the contract, since a message that breaks
 * several rules must come back with one particular problem. Overall length comes first, then
 * equality with the original, which lets an unchanged message through, and then the rules on
 * cutscene names, "*" codes and control bytes. The last tests cover the overload that takes a row
 * and the text of each problem.
 */
#include "text/validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pemo {
namespace {

// One call and the problem it must give. The original counts in two ways: a message equal to it
// passes, and the new message must have as many "*" marks as it has.
struct ValidationCase {
  // A string built from a plain literal stops at the first NUL, so the row with a NUL byte passes
  // its length of 3.
  std::string new_message;
  std::string original;
  TextBlock block;
  MessageProblem problem;
};

TEST(ValidateMessage, AppliesTheChecksInTheirOrder) {
  using P = MessageProblem;
  constexpr TextBlock k1 = TextBlock::kProtagonist;
  // The spacing rules show only when the number of marks agrees. "**1ab" has two marks like
  // "*01*02ab", so the count passes and the marks at 0 and 1 decide; in "*1*ab" they stand at 0
  // and 2. Two whole codes put them three apart, which is accepted.
  const std::vector<ValidationCase> cases = {
      // An unchanged message is valid whatever it holds, even a broken code or a line break.
      {"ab*", "ab*", k1, P::kNone},
      {"a\r\nb", "a\r\nb", k1, P::kNone},
      {"**1", "**1", TextBlock::kFurther, P::kNone},
      // Empty is valid here: it is blank, which the totals count.
      {"", "*01Hello*04", k1, P::kNone},
      {"*", "x", k1, P::kEndsWithCodeMark},
      {"ab*", "abc", k1, P::kEndsWithCodeMark},
      {"ab*c", "*01c", k1, P::kCodeMarkBeforeLast},
      {"*a", "*01", k1, P::kCodeMarkBeforeLast},
      // A "*" at the end decides before the control byte is looked at.
      {"a\r\n*", "*01a", k1, P::kEndsWithCodeMark},
      {"a\r\nb", "ab", k1, P::kControlByte},
      {"a\tb", "ab", k1, P::kControlByte},
      {std::string("a\0b", 3), "ab", k1, P::kControlByte},
      {"*01Hola*02*03mundo\r\n\namigo*04", "*01Hello*02*03world*04", k1, P::kControlByte},
      {"Hola", "*01Hola", k1, P::kCodeCountDiffers},
      {"*01Hola mundo*04", "*01Hello*02*03world*04", k1, P::kCodeCountDiffers},
      {"**1ab", "*01*02ab", k1, P::kAdjacentCodeMarks},
      {"a**1b", "*01*02ab", k1, P::kAdjacentCodeMarks},
      {"*1*ab", "*01*02ab", k1, P::kCodeMarksTwoApart},
      {"a*1*bc", "*01*02ab", k1, P::kCodeMarksTwoApart},
      // Two whole codes side by side are neither adjacent marks nor marks two apart.
      {"*01*02ab", "*03*04cd", k1, P::kNone},
      {"*01Hola*02*03mundo*04", "*01Hello*02*03world*04", k1, P::kNone},
      {"a", "b", k1, P::kNone},
      {"\xE1\xFF", "ab", TextBlock::kOther, P::kNone},
      // Bytes of the code's two characters may be anything but "*" and control bytes.
      {"*\x80\xFFz", "*01a", k1, P::kNone},
  };
  for (const ValidationCase& c : cases) {
    const MessageValidation result = ValidateMessage(c.new_message, c.original, c.block);
    EXPECT_EQ(result.problem, c.problem) << "new: " << c.new_message << " original: " << c.original;
    EXPECT_EQ(result.valid(), c.problem == P::kNone);
  }
}

TEST(ValidateMessage, MessageLongerThanALengthByteIsInvalidEvenWhenUnchanged) {
  const std::string longest(kMaxMessageLength, 'a');
  const std::string too_long(kMaxMessageLength + 1, 'a');
  // The original "b" differs from both messages, so equality cannot be what lets the longest one
  // pass.
  EXPECT_TRUE(ValidateMessage(longest, "b", TextBlock::kProtagonist).valid());
  EXPECT_EQ(ValidateMessage(too_long, "b", TextBlock::kProtagonist).problem,
            MessageProblem::kTooLong);
  EXPECT_EQ(ValidateMessage(too_long, too_long, TextBlock::kFurther).problem,
            MessageProblem::kTooLong);
  // Being invalid and being impossible to store are separate questions: an overlong cutscene name
  // is a problem, yet it can be stored.
  EXPECT_TRUE(CannotBeStored(MessageProblem::kTooLong));
  EXPECT_FALSE(CannotBeStored(MessageProblem::kCutsceneNameTooLong));
  EXPECT_FALSE(CannotBeStored(MessageProblem::kNone));
}

TEST(ValidateMessage, CutsceneNameLongerThanTwentyIsInvalidUnlessUnchanged) {
  const std::string twenty(kMaxCutsceneNameLength, 'c');
  const std::string twenty_one(kMaxCutsceneNameLength + 1, 'c');
  EXPECT_TRUE(ValidateMessage(twenty, "CUT1", TextBlock::kCutscene).valid());
  EXPECT_EQ(ValidateMessage(twenty_one, "CUT1", TextBlock::kCutscene).problem,
            MessageProblem::kCutsceneNameTooLong);
  EXPECT_TRUE(ValidateMessage(twenty_one, twenty_one, TextBlock::kCutscene).valid());
  // The name limit belongs to the cutscene block; the same text is an ordinary message in these
  // three.
  for (TextBlock block : {TextBlock::kProtagonist, TextBlock::kOther, TextBlock::kFurther}) {
    EXPECT_TRUE(ValidateMessage(twenty_one, "CUT1", block).valid());
  }
  // A long name with a broken code is reported for its length first.
  EXPECT_EQ(ValidateMessage(twenty_one + "*", "CUT1", TextBlock::kCutscene).problem,
            MessageProblem::kCutsceneNameTooLong);
}

TEST(ValidateMessage, RowFormReadsTheRowsCells) {
  MessageRow row;
  row.block = TextBlock::kCutscene;
  row.original_message = "CUT1";
  // One character past the cutscene limit, so the verdict also shows that the block was read from
  // the row.
  row.new_message = std::string(21, 'x');
  EXPECT_EQ(ValidateMessage(row).problem, MessageProblem::kCutsceneNameTooLong);
  row.new_message = "CUT2";
  EXPECT_TRUE(ValidateMessage(row).valid());
}

TEST(ProblemText, NamesEveryProblem) {
  // The list is written out by hand, so a new MessageProblem value is checked here only once it is
  // added.
  for (MessageProblem problem :
       {MessageProblem::kTooLong, MessageProblem::kCutsceneNameTooLong,
        MessageProblem::kEndsWithCodeMark, MessageProblem::kCodeMarkBeforeLast,
        MessageProblem::kControlByte, MessageProblem::kCodeCountDiffers,
        MessageProblem::kAdjacentCodeMarks, MessageProblem::kCodeMarksTwoApart}) {
    EXPECT_FALSE(ProblemText(problem).empty());
    EXPECT_NE(ProblemText(problem), ProblemText(MessageProblem::kNone));
  }
}

}  // namespace
}  // namespace pemo
