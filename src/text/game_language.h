// The languages of the game's archive: the letter its version string carries, and the font the
// game then draws every line with.
#pragma once

#include <optional>
#include <string_view>

#include "text/code_pages.h"

namespace pemo {

enum class GameLanguage {
  kEnglish,
  kFrench,
  kGerman,
  kItalian,
  kSpanish,
  kGreek,
  kRussian,
  kHebrew,
};

inline constexpr GameLanguage kAllGameLanguages[] = {
    GameLanguage::kEnglish, GameLanguage::kFrench, GameLanguage::kGerman,  GameLanguage::kItalian,
    GameLanguage::kSpanish, GameLanguage::kGreek,  GameLanguage::kRussian, GameLanguage::kHebrew,
};

// The option's code: "en", "fr", "de", "it", "es", "el", "ru", "he".
std::string_view LanguageCode(GameLanguage language);
std::optional<GameLanguage> LanguageFromCode(std::string_view code);

// The version string's second letter: E F G I S g R H.
char LanguageLetter(GameLanguage language);
std::optional<GameLanguage> LanguageFromLetter(char letter);

std::string_view LanguageName(GameLanguage language);  // "English", "Greek", ...

CodePage CodePageForLanguage(GameLanguage language);

// The language whose font a box's script stands for, where only one language has that font:
// Greek (161), Russian (204), Hebrew (177). Empty for every other script, whose regular font
// five languages share.
std::optional<GameLanguage> LanguageForScript(int script);

// The font a command line's --code-page names: a script number of the font settings (0 to 255:
// 161 Greek, 204 Cyrillic, 177 Hebrew, any other the regular font), or the number of the code
// page a font is laid out as (437 or 1252 the regular font, 1253, 866, 862). Empty for anything
// else.
std::optional<CodePage> CodePageFromOption(std::string_view value);

}  // namespace pemo
