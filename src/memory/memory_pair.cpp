/*
 * Cuts a language tag at its first '-' or '_' and lowers only ASCII letters.
 */
#include "memory/memory_pair.h"

namespace pemo {

std::string LanguageKey(std::string_view language) {
  std::string key;
  for (const char c : language) {
    if (c == '-' || c == '_') break;
    key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

}  // namespace pemo
