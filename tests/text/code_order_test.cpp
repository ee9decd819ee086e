#include "text/code_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/validation.h"

namespace pemo {
namespace {

TEST(FirstDifferingCode, ComparesTheCodesOneByOneInTheirOrder) {
  struct Case {
    std::string text;
    std::string original;
    int number;  // 0: the same codes
    std::string code;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"*01Hola*02mundo", "*01Hello*02world", 0, "", ""},
      {"Hola", "Hello", 0, "", ""},
      // Where the letters stand between them does not matter, only the codes' order.
      {"Hola*01 mundo*02", "*01Hello*02world", 0, "", ""},
      {"*01Hola*15mundo", "*01Hello*03world", 2, "*15", "*03"},
      {"*02Hola*01mundo", "*01Hello*02world", 1, "*02", "*01"},
      {"*01Hola", "*01Hello*02", 2, "", "*02"},
      {"*01Hola*02", "*01Hello", 2, "*02", ""},
      // A code cut short by the end of the text is what is left of it.
      {"Hola*0", "Hello*01", 1, "*0", "*01"},
  };
  for (const Case& c : cases) {
    const auto difference = FirstDifferingCode(c.text, c.original);
    if (c.number == 0) {
      EXPECT_FALSE(difference.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(difference.has_value()) << c.text;
    EXPECT_EQ(difference->number, c.number) << c.text;
    EXPECT_EQ(difference->code, c.code) << c.text;
    EXPECT_EQ(difference->original, c.expected) << c.text;
  }
}

TEST(CodeOrderWarning, NamesTheFirstCodeThatDiffersInValueOrOrder) {
  EXPECT_EQ(CodeOrderWarning("*01Hola*15mundo", "*01Hello*03world"),
            "control code 2 is *15 where the original has *03");
  EXPECT_EQ(CodeOrderWarning("*02Hola*01mundo", "*01Hello*02world"),
            "control code 1 is *02 where the original has *01");
  // Bytes that are not printable ASCII are written out, so that no terminal or tooltip shows
  // a game font's byte as something else.
  EXPECT_EQ(CodeOrderWarning("*\x82\x41Hola", "*01Hello"),
            "control code 1 is *\\x82A where the original has *01");
}

TEST(CodeOrderWarning, ComesOnlyWithTheCodesCountedAndWhole) {
  const std::vector<std::pair<std::string, std::string>> silent = {
      {"", "*01Hello"},                         // blank
      {"*02Hi*01", "*02Hi*01"},                 // the original itself
      {"*01Hola*02mundo", "*01Hello*02world"},  // the same codes
      {"Hola*02", "*01Hello*02world"},          // another number: validation says so
      {"*0*12Hola", "*01*02Hello"},             // a code cut short: validation says so
      {"*0\r\nHola*02", "*01Hello*02"},         // a line break inside a code
      {"Hola*02*", "*01Hello*02"},              // a "*" at the end
  };
  for (const auto& [text, original] : silent) {
    EXPECT_EQ(CodeOrderWarning(text, original), "") << text;
  }
}

TEST(CodeOrderWarning, LeavesValidityToTheCount) {
  // Swapped or changed codes are a warning only: the message stays valid.
  EXPECT_TRUE(
      ValidateMessage("*02Hola*01mundo", "*01Hello*02world", TextBlock::kProtagonist).valid());
  EXPECT_TRUE(ValidateMessage("*15Hola", "*03Hello", TextBlock::kProtagonist).valid());
  MessageRow row;
  row.original_message = "*03Hello";
  row.new_message = "*15Hola";
  EXPECT_EQ(CodeOrderWarning(row), "control code 1 is *15 where the original has *03");
}

TEST(CodeDifferenceText, SaysWhichSideHasNoCodeThere) {
  EXPECT_EQ(CodeDifferenceText({3, "", "*03"}),
            "control code 3 is missing: the original has *03 there");
  EXPECT_EQ(CodeDifferenceText({2, "*07", ""}),
            "control code 2 is *07, which the original does not have");
}

}  // namespace
}  // namespace pemo
