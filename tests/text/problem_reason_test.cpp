/*
 * Checks the sentence that tells why a new message is refused, with an empty string meaning no
 * objection. The verdict depends on the new message, the original's code count and the text block.
 * Since one message can break several rules, the cases also fix which reason is given first. A
 * second form takes the three inputs from a table row.
 */
#include "text/problem_reason.h"

#include <gtest/gtest.h>

#include <string>

namespace pemo {
namespace {

struct ReasonCase {
  const char* new_message;
  const char* original;
  TextBlock block;
  std::string reason;
};

// Positions count from one. "*01a*" also has one code too many, yet the unfinished mark at the end
// is what gets reported. The "a**1b*02" and "a*1*b*02" cases have three asterisks like their
// original, so the count agrees and the malformed code is named. The cutscene name has 17 letters
// plus ".CUT", 21 in all.
TEST(ProblemReason, SaysWhichRuleFailsAndWhere) {
  const ReasonCase cases[] = {
      {"Hola", "Hello", TextBlock::kProtagonist, ""},
      {"", "Hello", TextBlock::kProtagonist, ""},
      {"*01a*", "*01b", TextBlock::kProtagonist,
       "a code mark '*' without its two characters at the end"},
      {"*01a*0", "*01b", TextBlock::kProtagonist,
       "a code mark '*' with only one of its two characters at the end"},
      {"abc\tdef", "abcdef", TextBlock::kProtagonist,
       "a tab (byte 9) at position 4: the game's font has no such character"},
      {"ab\x01", "ab", TextBlock::kOther,
       "a control byte (byte 1) at position 3: the game's font has no such character"},
      {"ab\ncd", "ab", TextBlock::kOther,
       "a line feed (byte 10) at position 3: the game's font has no such character"},
      {"a*01b*02", "a*01b*02c*03", TextBlock::kProtagonist, "2 control codes, the original has 3"},
      {"a*01b", "ab", TextBlock::kFurther, "1 control code, the original has 0"},
      {"a**1b*02", "*01*02*03", TextBlock::kProtagonist,
       "two code marks '*' side by side at position 2: a control code is '*' and two characters"},
      {"a*1*b*02", "*01*02*03", TextBlock::kProtagonist,
       "a control code at position 2 cut short by another '*'"},
      {"abcdefghijklmnopq.CUT", "c.CUT", TextBlock::kCutscene,
       "cutscene name of 21 characters: the game takes at most 20"},
  };
  for (const ReasonCase& c : cases) {
    EXPECT_EQ(ProblemReason(c.new_message, c.original, c.block), c.reason) << c.new_message;
  }
}

// The limit is inclusive: 255 bytes pass and 256 do not.
TEST(ProblemReason, LengthAndLineBreaks) {
  EXPECT_EQ(ProblemReason(std::string(256, 'a'), "b", TextBlock::kProtagonist),
            "256 bytes: the game takes at most 255");
  EXPECT_EQ(ProblemReason(std::string(255, 'a'), "b", TextBlock::kProtagonist), "");
  // Too long is said even for a copy of the original, which no record could hold either.
  EXPECT_EQ(ProblemReason(std::string(300, 'a'), std::string(300, 'a'), TextBlock::kFurther),
            "300 bytes: the game takes at most 255");
  const std::string line_break = ProblemReason("ab\r\ncd", "abcd", TextBlock::kProtagonist);
  // Only the start of the sentence is fixed here; searching backwards from position 0 can match
  // nowhere else.
  EXPECT_EQ(line_break.rfind("a line break at position 3: ", 0), 0u) << line_break;
  // The explicit length of 3 keeps the zero byte and the "b" in the string; without it the text
  // would end after "a".
  EXPECT_EQ(ProblemReason(std::string("a\0b", 3), "ab", TextBlock::kProtagonist),
            "a zero byte at position 2: the game's font has no such character");
}

TEST(ProblemReason, ReadsTheRow) {
  MessageRow row;
  row.original_message = "*01Hi";
  row.new_message = "Hola";
  // The original has one code and the new message none, so the reason shows that both texts were
  // read from the row, each in its own role.
  EXPECT_EQ(ProblemReason(row), "0 control codes, the original has 1");
}

}  // namespace
}  // namespace pemo
