// The dictionaries Debian installs for the game's languages (./dev deps installs them all), each
// loaded once for every test that needs it.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "spelling/spell_dictionary.h"

namespace pemo::test_support {

inline const DictionaryLoad& Installed(GameLanguage language) {
  static std::mutex mutex;
  static std::map<GameLanguage, DictionaryLoad> loads;
  const std::lock_guard<std::mutex> lock(mutex);
  auto found = loads.find(language);
  if (found == loads.end()) found = loads.emplace(language, LoadDictionary(language)).first;
  return found->second;
}

}  // namespace pemo::test_support
