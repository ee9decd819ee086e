// One language's hunspell dictionary, loaded through nuspell: whether a word is spelt right, and
// the words it may have been meant to be. Loading takes up to a second (the Greek dictionary),
// so it is done once and the dictionary shared; a loaded dictionary never changes, and any
// thread may ask it at the same time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "spelling/dictionary_search.h"
#include "text/game_language.h"

namespace pemo {

class SpellDictionary {
 public:
  struct Loaded;  // nuspell's dictionary, kept out of this header
  explicit SpellDictionary(std::unique_ptr<Loaded> loaded);
  ~SpellDictionary();
  SpellDictionary(const SpellDictionary&) = delete;
  SpellDictionary& operator=(const SpellDictionary&) = delete;

  // Words are UTF-8, whatever the dictionary's own encoding (the Greek one is ISO 8859-7).
  bool Spell(std::string_view word) const;
  // The dictionary's suggestions, best first; none when it has none.
  std::vector<std::string> Suggest(std::string_view word) const;

 private:
  std::unique_ptr<Loaded> loaded_;
};

enum class DictionaryProblem {
  kNone,
  kMissing,  // no folder holds a dictionary of the language: its package is not installed
  kBroken,   // the files are there but cannot be read as a dictionary
};

struct DictionaryLoad {
  std::shared_ptr<const SpellDictionary> dictionary;  // null unless ok
  DictionaryProblem problem = DictionaryProblem::kNone;
  // What went wrong: for a missing dictionary its name, the folders looked in and the package
  // to install; for a broken one its .aff file and nuspell's reason.
  FileError error;
  bool ok() const { return problem == DictionaryProblem::kNone; }
};

// The language's dictionary from the first folder that holds one (see FindDictionary).
DictionaryLoad LoadDictionary(
    GameLanguage language,
    const std::vector<std::filesystem::path>& folders = DefaultDictionaryFolders());

// A dictionary from the texts of its two files; `label` names it in an error.
DictionaryLoad LoadDictionaryFromText(std::string_view aff, std::string_view dic,
                                      const std::string& label);

}  // namespace pemo
