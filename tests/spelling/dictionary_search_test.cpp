// Finding and loading the dictionary of each of the game's languages, and saying which package
// installs one that is missing.
#include "spelling/dictionary_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "installed_dictionaries.h"
#include "spelling/dictionary_loader.h"
#include "spelling/spell_dictionary.h"
#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

// Keeps the table of languages complete and checks it against the machine: beyond comparing names,
// it loads each dictionary, so it needs all eight packages installed.
TEST(DictionarySearch, EveryLanguageHasItsDictionaryAndPackage) {
  struct Case {
    GameLanguage language;
    std::string_view first_name;
    std::string_view package;
  };
  const Case cases[] = {
      {GameLanguage::kEnglish, "en_US", "hunspell-en-us"},
      {GameLanguage::kFrench, "fr_FR", "hunspell-fr"},
      {GameLanguage::kGerman, "de_DE", "hunspell-de-de"},
      {GameLanguage::kItalian, "it_IT", "hunspell-it"},
      {GameLanguage::kSpanish, "es_ES", "hunspell-es"},
      {GameLanguage::kGreek, "el_GR", "hunspell-el"},
      {GameLanguage::kRussian, "ru_RU", "hunspell-ru"},
      {GameLanguage::kHebrew, "he_IL", "hunspell-he"},
  };
  // A language added to kAllGameLanguages without a row here stops the test, instead of going
  // unchecked.
  ASSERT_EQ(std::size(cases), std::size(kAllGameLanguages));
  for (const Case& c : cases) {
    EXPECT_EQ(DictionaryNames(c.language).front(), c.first_name);
    EXPECT_EQ(DictionaryPackage(c.language), c.package);
    // Debian's package is what ./dev installs: each language's dictionary is there.
    const DictionaryLoad& load = test_support::Installed(c.language);
    EXPECT_TRUE(load.ok()) << load.error;
  }
  const std::vector<fs::path> folders = DefaultDictionaryFolders();
  EXPECT_NE(std::find(folders.begin(), folders.end(), fs::path("/usr/share/hunspell")),
            folders.end());
}

// Builds small dictionary folders under a temporary directory, so the searches below depend only
// on what each test puts there and not on installed packages.
class DictionaryFolders : public ::testing::Test {
 protected:
  fs::path Folder(const std::string& name) const {
    const fs::path folder = dir_.path() / name;
    fs::create_directories(folder);
    return folder;
  }
  // Writes the pair of files that make up a dictionary. The .dic text begins with the number of
  // its words, so the default "1\nword\n" is a valid list of one; a test passes other text to
  // break it.
  static void Dictionary(const fs::path& folder, const std::string& name,
                         const std::string& dic = "1\nword\n") {
    test_support::WriteBytes(folder / (name + ".aff"), "SET UTF-8\n");
    test_support::WriteBytes(folder / (name + ".dic"), dic);
  }
  test_support::TempDir dir_;
};

TEST_F(DictionaryFolders, TheFirstFolderThatHoldsOneOfTheNamesWins) {
  const fs::path empty = Folder("empty");
  const fs::path user = Folder("user");
  const fs::path system = Folder("system");
  Dictionary(user, "fr");
  Dictionary(system, "fr_FR");
  // The user folder wins with the plain "fr", although a later folder holds "fr_FR", the name
  // preferred for French: the order of folders counts before the order of names. With the folders
  // swapped below, the other dictionary is found. The result is the path of the .aff file.
  EXPECT_EQ(FindDictionary(GameLanguage::kFrench, {empty, user, system}), user / "fr.aff");
  EXPECT_EQ(FindDictionary(GameLanguage::kFrench, {system, user}), system / "fr_FR.aff");
  // Half a dictionary is none.
  test_support::WriteBytes(empty / "el_GR.aff", "SET ISO8859-7\n");
  // The first folder now has an .aff without its .dic, and the second path does not exist at all.
  // Both are passed over without an error.
  EXPECT_EQ(FindDictionary(GameLanguage::kGreek, {empty, Folder("missing") / "x"}), std::nullopt);
}

TEST_F(DictionaryFolders, AMissingDictionaryNamesThePackageThatInstallsIt) {
  const fs::path empty = Folder("empty");
  const DictionaryLoad load = LoadDictionary(GameLanguage::kGreek, {empty});
  EXPECT_EQ(load.problem, DictionaryProblem::kMissing);
  EXPECT_EQ(load.dictionary, nullptr);
  EXPECT_EQ(load.error.what, FileFailure::kCannotRead);
  // The reason has to carry both the package to install and the folder that was searched, since
  // this text is what explains the failure.
  EXPECT_NE(load.error.reason.find("hunspell-el"), std::string::npos) << load.error.reason;
  EXPECT_NE(load.error.reason.find(empty.string()), std::string::npos) << load.error.reason;
}

TEST_F(DictionaryFolders, ABrokenDictionaryIsReportedNotThrown) {
  const fs::path folder = Folder("broken");
  // The first line should be a word count, so the pair is found but cannot be loaded. That makes
  // the problem kBroken, where an absent pair gives kMissing.
  Dictionary(folder, "ru_RU", "no count here\n");
  const DictionaryLoad load = LoadDictionary(GameLanguage::kRussian, {folder});
  EXPECT_EQ(load.problem, DictionaryProblem::kBroken);
  EXPECT_EQ(load.error.what, FileFailure::kBadContent);
  // The .aff path stands for the whole pair, even though the bad text here is in the .dic.
  EXPECT_EQ(load.error.path, (folder / "ru_RU.aff").string());
  EXPECT_FALSE(load.error.reason.empty());
}

TEST_F(DictionaryFolders, AnIsoGreekDictionaryTakesUtf8Words) {
  // The Greek font's bytes of these lower-case words are those of ISO 8859-7.
  const std::string aff = "SET ISO8859-7\nTRY \xE1\xE5\xE7\xE9\xEF\xF5\xF9\n";
  const std::string dic = "2\n\xEA\xE1\xEB\xE7\xEC\xDD\xF1\xE1\n\xF3\xF0\xDF\xF4\xE9\n";
  // The dictionary's text is in ISO 8859-7 while the words asked about are UTF-8, so they must be
  // converted on the way in, and the suggestions on the way out. The capitalized form of a listed
  // word is accepted; the one without its accent is not, and its first suggestion restores the
  // accent.
  const DictionaryLoad load = LoadDictionaryFromText(aff, dic, "el_GR");
  ASSERT_TRUE(load.ok()) << load.error;
  EXPECT_TRUE(load.dictionary->Spell("καλημέρα"));
  EXPECT_TRUE(load.dictionary->Spell("Σπίτι"));
  EXPECT_FALSE(load.dictionary->Spell("σπιτι"));
  const std::vector<std::string> suggestions = load.dictionary->Suggest("σπιτι");
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(suggestions.front(), "σπίτι");
}

TEST_F(DictionaryFolders, ALoaderLoadsOffTheCallersThreadAndSaysWhenItIsDone) {
  // Atomic because the callbacks may run on two loader threads at once. It is declared outside the
  // inner scope so that it outlives both loaders, whose callbacks hold a reference to it.
  std::atomic<int> done{0};
  {
    DictionaryLoader loader(GameLanguage::kGreek, DefaultDictionaryFolders(), [&] { ++done; });
    // The folder is empty, so this load fails. It must still report its end, which makes the
    // expected count 1 + 1 = 2.
    DictionaryLoader missing(GameLanguage::kHebrew, {Folder("none")}, [&] { ++done; });
    EXPECT_EQ(loader.language(), GameLanguage::kGreek);
    // The result is a reference into the loader, so it is used only inside this scope. Once
    // Result() has returned, Ready() must be true.
    const DictionaryLoad& load = loader.Result();
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_TRUE(loader.Ready());
    EXPECT_TRUE(load.dictionary->Spell("αεροπλάνο"));
    EXPECT_EQ(missing.Result().problem, DictionaryProblem::kMissing);
  }
  // A loader's thread has ended when the loader goes, each having told of its end once.
  EXPECT_EQ(done.load(), 2);
}

}  // namespace
}  // namespace pemo
