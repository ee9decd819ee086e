// The spelling check of translations in each of the game's languages, with Debian's dictionaries:
// right words pass, planted misspellings are caught where they are stored, suggestions are what
// the font can draw, and the word list, the ignored words and the glossary's terms are obeyed.
#include "spelling/spell_checker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_io.h"
#include "installed_dictionaries.h"
#include "spelling/word_list_file.h"
#include "temp_dir.h"
#include "text/text_encoding.h"
#include "text/utf8.h"

namespace pemo {
namespace {

// A checker of the language, for messages in the language's font.
SpellChecker CheckerFor(GameLanguage language) {
  const DictionaryLoad& load = test_support::Installed(language);
  EXPECT_TRUE(load.ok()) << load.error;
  return SpellChecker(load.dictionary, CodePageForLanguage(language));
}

// The message as the game stores it: typed text in the font's bytes, codes as they are.
std::string Stored(std::u32string_view typed, CodePage page) {
  const EncodedText encoded = EncodeText(typed, page);
  EXPECT_TRUE(encoded.exact());
  return encoded.bytes;
}

std::vector<std::string> Words(const std::vector<Misspelling>& found) {
  std::vector<std::string> words;
  for (const Misspelling& misspelling : found) words.push_back(misspelling.word);
  return words;
}

struct Translation {
  GameLanguage language;
  std::u32string right;
  std::u32string planted;  // the same with misspellings
  std::vector<std::string> misspelt;
};

const Translation kTranslations[] = {
    {GameLanguage::kEnglish,
     U"*01Hello, I'm looking for the Amazon Queen.*02",
     U"*01Helo, I'm lookng for the Amazon Queen.*02",
     {"Helo", "lookng"}},
    {GameLanguage::kFrench,
     U"Bonjour, je cherche l'avion.*01C'est aujourd'hui !",
     U"Bonjur, je cherhce l'avion.*01C'est aujourd'hui !",
     {"Bonjur", "cherhce"}},
    {GameLanguage::kGerman,
     U"Guten Tag, ich suche das Flugzeug.",
     U"Guten Tag, ich suche das Flugzeugg.",
     {"Flugzeugg"}},
    {GameLanguage::kItalian,
     U"Buongiorno, cerco l'aereo.",
     U"Buongiornno, cerco l'aereo.",
     {"Buongiornno"}},
    {GameLanguage::kSpanish, U"¿Dónde está el avión?", U"¿Dónde está el avioon?", {"avioon"}},
    {GameLanguage::kGreek,
     U"*01Καλημέρα, πού είναι το αεροπλάνο;",
     U"*01Καλημέρα, πού είναι το αεροπλανο;",
     {"αεροπλανο"}},
    {GameLanguage::kRussian,
     U"Привет, где самолёт?\r\nВот он.",
     U"Превед, где самолот?\r\nВот он.",
     {"Превед", "самолот"}},
    {GameLanguage::kHebrew, U"שלום, איפה המטוס?", U"שלוםם, איפה המטוסס?", {"שלוםם", "המטוסס"}},
};

TEST(SpellChecker, RightWordsPassInEveryLanguage) {
  for (const Translation& t : kTranslations) {
    SpellChecker checker = CheckerFor(t.language);
    EXPECT_EQ(Words(checker.Check(Stored(t.right, checker.page()))), std::vector<std::string>{})
        << LanguageName(t.language);
  }
}

TEST(SpellChecker, PlantedMisspellingsAreCaughtWhereTheyAreStored) {
  for (const Translation& t : kTranslations) {
    SpellChecker checker = CheckerFor(t.language);
    const std::string message = Stored(t.planted, checker.page());
    const std::vector<Misspelling> found = checker.Check(message);
    EXPECT_EQ(Words(found), t.misspelt) << LanguageName(t.language);
    for (const Misspelling& misspelling : found) {
      ASSERT_LE(misspelling.start + misspelling.length, message.size());
      // Read back through the font, the marked bytes are the word (a Hebrew one drawn backwards).
      EXPECT_EQ(EncodeUtf8(DecodeBytes(message.substr(misspelling.start, misspelling.length),
                                       checker.page())),
                misspelling.word);
      // And where the box that shows the message has it.
      EXPECT_EQ(EncodeUtf8(DecodeBytes(message, checker.page())
                               .substr(misspelling.shown_start, misspelling.shown_length)),
                misspelling.word);
    }
  }
}

TEST(SpellChecker, NumbersAndControlCodesAreNoWords) {
  SpellChecker checker = CheckerFor(GameLanguage::kFrench);
  EXPECT_TRUE(checker.Check("*01Il a 3 ans*02*03et 2000 francs, le 1er mai.*04").empty());
  EXPECT_TRUE(checker.Check("*01*02\r\n42").empty());
}

TEST(SpellChecker, SuggestionsAreFewBestFirstAndDrawnByTheFont) {
  SpellChecker greek = CheckerFor(GameLanguage::kGreek);
  const std::vector<std::string> for_greek = greek.Suggest("αεροπλανο");
  ASSERT_FALSE(for_greek.empty());
  EXPECT_EQ(for_greek.front(), "αεροπλάνο");
  // The regular font has no "œ": "cœur" cannot be offered for "coeur".
  SpellChecker french = CheckerFor(GameLanguage::kFrench);
  const std::vector<std::string> for_french = french.Suggest("coeur");
  EXPECT_LE(for_french.size(), kMaxSuggestions);
  for (const std::string& suggestion : for_french) {
    EXPECT_EQ(suggestion.find("œ"), std::string::npos) << suggestion;
    EXPECT_TRUE(EncodeText(*DecodeUtf8(suggestion), french.page()).exact()) << suggestion;
  }
  EXPECT_LE(CheckerFor(GameLanguage::kEnglish).Suggest("Helo").size(), kMaxSuggestions);
  EXPECT_TRUE(CheckerFor(GameLanguage::kHebrew).Suggest("המטוסס").size() > 0);
}

TEST(SpellChecker, TheWordListIsReadAndAddedTo) {
  test_support::TempDir dir;
  const std::string path = dir.File(std::string(kWordListFileName));
  test_support::WriteBytes(path, "Zorkmid\nfloda\n");
  const std::string message = "Zorkmid, FLODA and Floda pay Trader Grelk";
  SpellChecker checker = CheckerFor(GameLanguage::kEnglish);
  EXPECT_EQ(Words(checker.Check(message)),
            (std::vector<std::string>{"Zorkmid", "FLODA", "Floda", "Grelk"}));
  EXPECT_EQ(checker.UseWordList(path), std::nullopt);
  EXPECT_EQ(checker.word_list_path(), path);
  EXPECT_EQ(Words(checker.Check(message)), std::vector<std::string>{"Grelk"});
  ASSERT_EQ(checker.AddToWordList("Grelk"), std::nullopt);
  EXPECT_TRUE(checker.Check(message).empty());
  EXPECT_EQ(ReadFileBytes(path).bytes, "Zorkmid\nfloda\nGrelk\n");
  // Another checker of the same list, as in the next run, takes the added word.
  SpellChecker next = CheckerFor(GameLanguage::kEnglish);
  ASSERT_EQ(next.UseWordList(path), std::nullopt);
  EXPECT_TRUE(next.Check(message).empty());
}

TEST(SpellChecker, AWordListThatCannotBeUsedIsNeitherReadNorWritten) {
  test_support::TempDir dir;
  const std::string path = dir.File(std::string(kWordListFileName));
  SpellChecker checker = CheckerFor(GameLanguage::kEnglish);
  EXPECT_TRUE(checker.AddToWordList("Zorkmid").has_value());  // no word list in use
  test_support::WriteBytes(path, "Zorkmid\ncaf\xE9\n");
  const std::optional<FileError> error = checker.UseWordList(path);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->line, 2);
  EXPECT_EQ(Words(checker.Check("Zorkmid")), std::vector<std::string>{"Zorkmid"});
  EXPECT_TRUE(checker.AddToWordList("Floda").has_value());
  EXPECT_EQ(ReadFileBytes(path).bytes, "Zorkmid\ncaf\xE9\n");
  EXPECT_EQ(Words(checker.Check("Floda")), std::vector<std::string>{"Floda"});
}

TEST(SpellChecker, IgnoredWordsAndTermsPass) {
  SpellChecker checker = CheckerFor(GameLanguage::kGerman);
  const std::string message = "Rexx und Floda Inc. fliegen mit Glorkx";
  EXPECT_EQ(Words(checker.Check(message)),
            (std::vector<std::string>{"Rexx", "Floda", "Inc", "Glorkx"}));
  checker.SetTerms({"Floda Inc.", "Rexx"});
  EXPECT_EQ(Words(checker.Check(message)), std::vector<std::string>{"Glorkx"});
  checker.IgnoreInThisRun("Glorkx");
  EXPECT_TRUE(checker.Check(message).empty());
  // Terms given again replace those before; a term's words pass only together.
  checker.SetTerms({"Floda Inc."});
  EXPECT_EQ(Words(checker.Check("Rexx Floda")), (std::vector<std::string>{"Rexx", "Floda"}));
}

}  // namespace
}  // namespace pemo
