// The letters, digits and letter case of the scripts the game's fonts draw, as a search for words
// sees them.
#include "text/word_letters.h"

#include <gtest/gtest.h>

#include <string>

namespace pemo {
namespace {

TEST(WordLetters, LettersOfEveryScriptAndTheirMarks) {
  for (const char32_t letter : std::u32string(U"aZéßœΩάжЁשׁ\u05B8")) {
    EXPECT_TRUE(IsWordLetter(letter)) << static_cast<unsigned>(letter);
  }
  for (const char32_t other : std::u32string(U" '-*\"0.,!?\u00D7\uF741")) {
    EXPECT_FALSE(IsWordLetter(other)) << static_cast<unsigned>(other);
  }
  EXPECT_TRUE(IsDigitCharacter(U'7'));
  EXPECT_FALSE(IsDigitCharacter(U'x'));
}

TEST(WordLetters, FoldingAndCase) {
  EXPECT_EQ(FoldCase(U"ÉtÉ ΣΊΣΥΦΟΣ Ёлка"), U"été σίσυφοσ ёлка");
  EXPECT_TRUE(HasUpperCase(U"McKay"));
  EXPECT_FALSE(HasUpperCase(U"שלום"));
  EXPECT_TRUE(HasLowerCase(U"McKay"));
  EXPECT_FALSE(HasLowerCase(U"ZORK-1"));
}

}  // namespace
}  // namespace pemo
