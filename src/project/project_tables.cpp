/*
 * Copies each string of a game text into a table row with the translation found under its key;
 * translations whose key no string has are left out.
 */
#include "project/project_tables.h"

#include <utility>

namespace pemo {

TranslationTable TableOfGameText(std::string entry, const GameText& text,
                                 const GameTextTranslations& translations) {
  TranslationTable table;
  table.entry = std::move(entry);
  table.messages.reserve(text.strings.size());
  for (const GameString& string : text.strings) {
    const auto translation = translations.find(string.key);
    table.messages.push_back({string.key, std::string(string.text),
                              translation != translations.end() ? translation->second : ""});
  }
  return table;
}

}  // namespace pemo
