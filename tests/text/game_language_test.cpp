// The archive's languages: option codes, version letters and the font each selects.
#include "text/game_language.h"

#include <gtest/gtest.h>

namespace pemo {
namespace {

// Each row is looked up by code, and the language found must lead to the row's letter and font and
// back from the letter. Letters are case sensitive: 'G' is German and 'g' is Greek.
TEST(GameLanguage, CodesLettersAndFontsBelongTogether) {
  struct Case {
    const char* code;
    char letter;
    CodePage page;
  };
  const Case cases[] = {
      {"en", 'E', CodePage::kRegular},  {"fr", 'F', CodePage::kRegular},
      {"de", 'G', CodePage::kRegular},  {"it", 'I', CodePage::kRegular},
      {"es", 'S', CodePage::kRegular},  {"el", 'g', CodePage::kGreek},
      {"ru", 'R', CodePage::kCyrillic}, {"he", 'H', CodePage::kHebrew},
  };
  // A language added to the list without a row here fails at this line.
  ASSERT_EQ(std::size(cases), std::size(kAllGameLanguages));
  for (const Case& c : cases) {
    const std::optional<GameLanguage> language = LanguageFromCode(c.code);
    // Stops the test on an unknown code, since the lines below dereference the result.
    ASSERT_TRUE(language.has_value()) << c.code;
    EXPECT_EQ(LanguageCode(*language), c.code);
    EXPECT_EQ(LanguageLetter(*language), c.letter);
    EXPECT_EQ(LanguageFromLetter(c.letter), language);
    EXPECT_EQ(CodePageForLanguage(*language), c.page);
  }
  for (const char* wrong : {"", "EN", "e", "gr", "english"}) {
    EXPECT_EQ(LanguageFromCode(wrong), std::nullopt) << wrong;
  }
  for (const char wrong : {'e', 'X', 'r', '\0'}) {
    EXPECT_EQ(LanguageFromLetter(wrong), std::nullopt) << wrong;
  }
}

// Only the three scripts with a font of their own name a language. The regular font serves five
// languages, so its script numbers cannot pick one and give no value.
TEST(GameLanguage, ScriptsOfTheirOwnFontNameTheirLanguage) {
  EXPECT_EQ(LanguageForScript(161), GameLanguage::kGreek);
  EXPECT_EQ(LanguageForScript(204), GameLanguage::kRussian);
  EXPECT_EQ(LanguageForScript(177), GameLanguage::kHebrew);
  for (const int script : {0, 1, 238, 162, 255}) {
    EXPECT_EQ(LanguageForScript(script), std::nullopt) << script;
  }
}

// One option accepts two kinds of number: up to 255 it is a script, above that a code page from a
// fixed set. "238" gives the regular font although LanguageForScript finds no language for it,
// while "256" and "1251" are refused. Signs, spaces and trailing letters are refused too.
TEST(CodePageFromOption, ScriptNumbersAndCodePageNumbers) {
  EXPECT_EQ(CodePageFromOption("161"), CodePage::kGreek);
  EXPECT_EQ(CodePageFromOption("204"), CodePage::kCyrillic);
  EXPECT_EQ(CodePageFromOption("177"), CodePage::kHebrew);
  EXPECT_EQ(CodePageFromOption("0"), CodePage::kRegular);
  EXPECT_EQ(CodePageFromOption("238"), CodePage::kRegular);
  EXPECT_EQ(CodePageFromOption("437"), CodePage::kRegular);
  EXPECT_EQ(CodePageFromOption("1252"), CodePage::kRegular);
  EXPECT_EQ(CodePageFromOption("1253"), CodePage::kGreek);
  EXPECT_EQ(CodePageFromOption("866"), CodePage::kCyrillic);
  EXPECT_EQ(CodePageFromOption("862"), CodePage::kHebrew);
  for (const char* wrong : {"", "1251", "-1", "256", "16x", " 161", "cp1253"}) {
    EXPECT_EQ(CodePageFromOption(wrong), std::nullopt) << wrong;
  }
}

}  // namespace
}  // namespace pemo
