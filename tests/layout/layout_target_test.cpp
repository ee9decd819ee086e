/*
 * Checks how ChooseLayoutTarget settles the font and language of a layout from three hints: the
 * chosen language, the archive's letter, then the font. An earlier hint overrides the later ones
 * and sets both parts of the result, so a chosen French gives the regular font though the font
 * passed is Greek. A lower-case 'g' counts as a letter too, and with nothing known the result is
 * English in the regular font.
 */
#include "layout/layout_target.h"

#include <gtest/gtest.h>

namespace pemo {
namespace {

TEST(LayoutTarget, TheChosenLanguageThenTheArchivesLetterThenTheFontsOwnLanguage) {
  const struct {
    std::string name;
    std::optional<GameLanguage> chosen;
    std::optional<char> letter;
    CodePage font;
    LayoutTarget target;
  } cases[] = {
      {"chosen",
       GameLanguage::kFrench,
       'E',
       CodePage::kGreek,
       {CodePage::kRegular, GameLanguage::kFrench}},
      {"the archive's letter",
       std::nullopt,
       'g',
       CodePage::kRegular,
       {CodePage::kGreek, GameLanguage::kGreek}},
      {"a letter the game does not know",
       std::nullopt,
       'X',
       CodePage::kRegular,
       {CodePage::kRegular, GameLanguage::kEnglish}},
      {"the Hebrew font",
       std::nullopt,
       std::nullopt,
       CodePage::kHebrew,
       {CodePage::kHebrew, GameLanguage::kHebrew}},
      {"the Russian font",
       std::nullopt,
       std::nullopt,
       CodePage::kCyrillic,
       {CodePage::kCyrillic, GameLanguage::kRussian}},
      {"nothing known",
       std::nullopt,
       std::nullopt,
       CodePage::kRegular,
       {CodePage::kRegular, GameLanguage::kEnglish}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseLayoutTarget(c.chosen, c.letter, c.font), c.target) << c.name;
  }
}

}  // namespace
}  // namespace pemo
