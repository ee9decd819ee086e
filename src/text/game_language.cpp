/*
 * Maps each game language to its option code, version letter, name and font, and finds a language
 * or font again from such a value. One table serves the lookups in both directions, so a code or
 * letter has to be unique in it. Fonts are chosen by switches instead, since several languages
 * share the regular one.
 */
#include "text/game_language.h"

#include <charconv>

namespace pemo {
namespace {

struct LanguageEntry {
  GameLanguage language;
  std::string_view code;
  char letter;
  std::string_view name;
};

// Letters are compared with their case: 'G' is German and 'g' is Greek.
constexpr LanguageEntry kLanguages[] = {
    {GameLanguage::kEnglish, "en", 'E', "English"}, {GameLanguage::kFrench, "fr", 'F', "French"},
    {GameLanguage::kGerman, "de", 'G', "German"},   {GameLanguage::kItalian, "it", 'I', "Italian"},
    {GameLanguage::kSpanish, "es", 'S', "Spanish"}, {GameLanguage::kGreek, "el", 'g', "Greek"},
    {GameLanguage::kRussian, "ru", 'R', "Russian"}, {GameLanguage::kHebrew, "he", 'H', "Hebrew"},
};

const LanguageEntry& EntryOf(GameLanguage language) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.language == language) return entry;
  }
  // A value without a row is treated as English, so the callers always get a valid entry.
  return kLanguages[0];
}

}  // namespace

std::string_view LanguageCode(GameLanguage language) { return EntryOf(language).code; }

std::optional<GameLanguage> LanguageFromCode(std::string_view code) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.code == code) return entry.language;
  }
  return std::nullopt;
}

char LanguageLetter(GameLanguage language) { return EntryOf(language).letter; }

std::optional<GameLanguage> LanguageFromLetter(char letter) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.letter == letter) return entry.language;
  }
  return std::nullopt;
}

std::string_view LanguageName(GameLanguage language) { return EntryOf(language).name; }

CodePage CodePageForLanguage(GameLanguage language) {
  switch (language) {
    case GameLanguage::kGreek:
      return CodePage::kGreek;
    case GameLanguage::kRussian:
      return CodePage::kCyrillic;
    case GameLanguage::kHebrew:
      return CodePage::kHebrew;
    default:
      return CodePage::kRegular;
  }
}

std::optional<GameLanguage> LanguageForScript(int script) {
  // The script is first reduced to its font, so a script that maps to the regular font names no
  // language.
  switch (CodePageForScript(script)) {
    case CodePage::kGreek:
      return GameLanguage::kGreek;
    case CodePage::kCyrillic:
      return GameLanguage::kRussian;
    case CodePage::kHebrew:
      return GameLanguage::kHebrew;
    case CodePage::kRegular:
      break;
  }
  return std::nullopt;
}

std::optional<CodePage> CodePageFromOption(std::string_view value) {
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, error] = std::from_chars(value.data(), end, number);
  // The whole value must be a number: "161x" stops at the x and is refused, as are an empty value
  // and one too large for int.
  if (value.empty() || error != std::errc() || ptr != end) return std::nullopt;
  // Script numbers are tried first; the code page numbers below all lie above 255, so the two
  // ranges cannot clash.
  if (number >= 0 && number <= 255) return CodePageForScript(number);
  switch (number) {
    case 437:
    case 1252:
      return CodePage::kRegular;
    case 1253:
      return CodePage::kGreek;
    case 866:
      return CodePage::kCyrillic;
    case 862:
      return CodePage::kHebrew;
    default:
      return std::nullopt;
  }
}

}  // namespace pemo
