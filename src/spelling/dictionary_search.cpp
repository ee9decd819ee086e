/*
 * Maps a game language to its dictionary names and Debian package through one fixed table, and
 * looks for a dictionary on disk. FindDictionary tries the names from that table in each folder
 * its caller passes, until nuspell finds one.
 */
#include "spelling/dictionary_search.h"

#include <algorithm>
#include <array>
#include <exception>
#include <nuspell/finder.hxx>

namespace pemo {
namespace {

struct LanguageDictionaries {
  GameLanguage language;
  // Views one of the constant arrays below, which last for the whole run, so DictionaryNames can
  // hand the span out.
  std::span<const std::string_view> names;
  std::string_view package;
};

// The order is the preference within one folder: en_GB is taken only where that folder yields no
// en_US.
constexpr std::array<std::string_view, 2> kEnglish = {"en_US", "en_GB"};
constexpr std::array<std::string_view, 2> kFrench = {"fr_FR", "fr"};
constexpr std::array<std::string_view, 3> kGerman = {"de_DE", "de_AT", "de_CH"};
constexpr std::array<std::string_view, 1> kItalian = {"it_IT"};
constexpr std::array<std::string_view, 1> kSpanish = {"es_ES"};
constexpr std::array<std::string_view, 1> kGreek = {"el_GR"};
constexpr std::array<std::string_view, 1> kRussian = {"ru_RU"};
constexpr std::array<std::string_view, 1> kHebrew = {"he_IL"};

constexpr LanguageDictionaries kDictionaries[] = {
    {GameLanguage::kEnglish, kEnglish, "hunspell-en-us"},
    {GameLanguage::kFrench, kFrench, "hunspell-fr"},
    {GameLanguage::kGerman, kGerman, "hunspell-de-de"},
    {GameLanguage::kItalian, kItalian, "hunspell-it"},
    {GameLanguage::kSpanish, kSpanish, "hunspell-es"},
    {GameLanguage::kGreek, kGreek, "hunspell-el"},
    {GameLanguage::kRussian, kRussian, "hunspell-ru"},
    {GameLanguage::kHebrew, kHebrew, "hunspell-he"},
};

const LanguageDictionaries& DictionariesOf(GameLanguage language) {
  for (const LanguageDictionaries& entry : kDictionaries) {
    if (entry.language == language) return entry;
  }
  // A language without a row gets the first one, so English has to stay at the top of the table.
  return kDictionaries[0];
}

}  // namespace

std::span<const std::string_view> DictionaryNames(GameLanguage language) {
  return DictionariesOf(language).names;
}

std::string_view DictionaryPackage(GameLanguage language) {
  return DictionariesOf(language).package;
}

std::vector<std::filesystem::path> DefaultDictionaryFolders() {
  std::vector<std::filesystem::path> folders;
  nuspell::append_default_dir_paths(folders);
  const std::filesystem::path debian = "/usr/share/hunspell";
  // Keeps the folder from being searched twice when nuspell already lists it. Paths compare by
  // their elements, so a spelling with a trailing slash counts as another folder.
  if (std::find(folders.begin(), folders.end(), debian) == folders.end()) {
    folders.push_back(debian);
  }
  return folders;
}

std::optional<std::filesystem::path> FindDictionary(
    GameLanguage language, const std::vector<std::filesystem::path>& folders) {
  // Folder by folder, so that a dictionary of the user's own comes before the system's.
  for (const std::filesystem::path& folder : folders) {
    for (const std::string_view name : DictionaryNames(language)) {
      // A folder the user may not read is passed over, as one that does not exist.
      try {
        // One folder and one name a call keep the folder order first: "fr" in the first folder
        // wins over "fr_FR" in the second. An empty path means not found.
        std::filesystem::path found = nuspell::search_dirs_for_one_dict({folder}, name);
        if (!found.empty()) return found;
      } catch (const std::exception&) {
      }
    }
  }
  return std::nullopt;
}

}  // namespace pemo
