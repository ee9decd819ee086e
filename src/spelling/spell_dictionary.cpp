/*
 * Wraps nuspell so that its types and its exceptions stay in here. Both loaders fill a Loaded
 * first and hand it to a SpellDictionary only once nuspell has read everything, so a half-read
 * dictionary is never shared. Failures come back as a DictionaryLoad with a null dictionary and a
 * problem, which tells files that were not found from files that could not be read.
 */
#include "spelling/spell_dictionary.h"

#include <exception>
#include <nuspell/dictionary.hxx>
#include <sstream>
#include <utility>

namespace pemo {

// Complete only in this file, so code that includes the header needs nothing of nuspell.
struct SpellDictionary::Loaded {
  nuspell::Dictionary dictionary;
};

namespace {

// The problem keeps its default, kNone, which is what makes ok() true.
DictionaryLoad Done(std::unique_ptr<SpellDictionary::Loaded> loaded) {
  DictionaryLoad load;
  load.dictionary = std::make_shared<const SpellDictionary>(std::move(loaded));
  return load;
}

DictionaryLoad Broken(const std::string& path, const std::string& reason) {
  DictionaryLoad load;
  load.problem = DictionaryProblem::kBroken;
  load.error = {FileFailure::kBadContent, path, reason};
  return load;
}

// There is no file to point at, so the error's path holds the dictionary's first name. With
// folders "a" and "b" the reason reads "... in a, b; the package ...".
DictionaryLoad Missing(GameLanguage language, const std::vector<std::filesystem::path>& folders) {
  DictionaryLoad load;
  load.problem = DictionaryProblem::kMissing;
  const std::string name(DictionaryNames(language).front());
  std::string reason = "no " + std::string(LanguageName(language)) + " dictionary (" + name +
                       ".aff and " + name + ".dic) in ";
  for (std::size_t i = 0; i < folders.size(); ++i) {
    reason += (i > 0 ? ", " : "") + folders[i].string();
  }
  if (folders.empty()) reason += "no folder";
  reason += "; the package " + std::string(DictionaryPackage(language)) + " installs it";
  load.error = {FileFailure::kCannotRead, name, reason};
  return load;
}

}  // namespace

SpellDictionary::SpellDictionary(std::unique_ptr<Loaded> loaded) : loaded_(std::move(loaded)) {}

// Defined here and not in the header, because unique_ptr can delete a Loaded only where its type
// is complete.
SpellDictionary::~SpellDictionary() = default;

// nuspell reports trouble by throwing; none of it goes past this layer. A word it cannot judge
// is not called misspelt.
bool SpellDictionary::Spell(std::string_view word) const {
  try {
    return loaded_->dictionary.spell(word);
  } catch (const std::exception&) {
    return true;
  }
}

std::vector<std::string> SpellDictionary::Suggest(std::string_view word) const {
  std::vector<std::string> suggestions;
  try {
    loaded_->dictionary.suggest(word, suggestions);
  } catch (const std::exception&) {
    // nuspell may have filled part of the list before it threw; the caller gets none rather than
    // some.
    suggestions.clear();
  }
  return suggestions;
}

DictionaryLoad LoadDictionary(GameLanguage language,
                              const std::vector<std::filesystem::path>& folders) {
  const std::optional<std::filesystem::path> aff = FindDictionary(language, folders);
  if (!aff) return Missing(language, folders);
  try {
    auto loaded = std::make_unique<SpellDictionary::Loaded>();
    // nuspell is given the .aff path and finds the .dic of the same name beside it. Trouble with
    // either file throws, and is reported under the .aff path.
    loaded->dictionary.load_aff_dic(*aff);
    return Done(std::move(loaded));
  } catch (const std::exception& error) {
    return Broken(aff->string(), error.what());
  }
}

DictionaryLoad LoadDictionaryFromText(std::string_view aff, std::string_view dic,
                                      const std::string& label) {
  try {
    // The streams own copies of the texts, so the views need to last only for this call.
    std::istringstream aff_stream{std::string(aff)};
    std::istringstream dic_stream{std::string(dic)};
    auto loaded = std::make_unique<SpellDictionary::Loaded>();
    loaded->dictionary.load_aff_dic(aff_stream, dic_stream);
    return Done(std::move(loaded));
  } catch (const std::exception& error) {
    return Broken(label, error.what());
  }
}

}  // namespace pemo
