// One pair of the translation memory: an original message, its translation, the language it was
// translated into and the place it was found.
#pragma once

#include <string>
#include <string_view>

namespace pemo {

// Texts are UTF-8, as a translator's other tools read them: control codes stand in them as in
// the message ("*01"), a line break is "\n".
struct MemoryPair {
  std::string language;  // the translation's language tag, as written: "el", "pt-BR"
  std::string original;
  std::string translation;
  std::string entry;  // the translation file's entry, "FAYE1.DOG" or "QUEEN2.JAS"; "" when unknown
  int message = 0;    // the message's number in its entry, 0 when unknown

  friend bool operator==(const MemoryPair&, const MemoryPair&) = default;
};

// The language the memory matches a tag by: its first subtag in lower case, so that "pt-BR",
// "PT" and "pt_PT" are all found for "pt".
std::string LanguageKey(std::string_view language);

// The language of every original: the game was written in English.
inline constexpr std::string_view kOriginalLanguage = "en";

}  // namespace pemo
