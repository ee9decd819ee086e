/*
 * Falls through the known sources in order until one yields a language, then builds the target
 * from that language alone.
 */
#include "layout/layout_target.h"

namespace pemo {
namespace {

std::optional<GameLanguage> LanguageOfFont(CodePage font) {
  switch (font) {
    case CodePage::kGreek:
      return GameLanguage::kGreek;
    case CodePage::kCyrillic:
      return GameLanguage::kRussian;
    case CodePage::kHebrew:
      return GameLanguage::kHebrew;
    // This font belongs to no single language, so it decides nothing and the caller goes on to
    // English.
    case CodePage::kRegular:
      break;
  }
  return std::nullopt;
}

}  // namespace

LayoutTarget ChooseLayoutTarget(std::optional<GameLanguage> chosen,
                                std::optional<char> archive_letter, CodePage font) {
  if (chosen) return LayoutTargetFor(*chosen);
  if (archive_letter) {
    // A letter that names no language is passed over, which leaves the font to decide.
    if (const std::optional<GameLanguage> language = LanguageFromLetter(*archive_letter)) {
      return LayoutTargetFor(*language);
    }
  }
  if (const std::optional<GameLanguage> language = LanguageOfFont(font)) {
    return LayoutTargetFor(*language);
  }
  return LayoutTargetFor(GameLanguage::kEnglish);
}

}  // namespace pemo
