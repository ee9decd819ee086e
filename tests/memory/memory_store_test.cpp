/*
 * Exercises the store through its public calls: adding pairs, exact lookup, lookup by place,
 * candidates by shared pieces of text, and opening files of several kinds. Most tests work on a
 * store in memory; those about persistence and refused files use a temporary folder. Several share
 * the five pairs of kPairs and refer to them by index, so changing or reordering that list changes
 * the counts and results they expect.
 */
#include "memory/memory_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "memory/plain_text.h"
#include "temp_dir.h"

namespace pemo {
namespace {

using test_support::TempDir;
using test_support::WriteBytes;

// A failed opening is recorded without ending the test, and the caller then gets a null store.
std::unique_ptr<MemoryStore> OpenOrFail(const std::string& path) {
  MemoryStore::OpenResult opened = MemoryStore::Open(path);
  EXPECT_TRUE(opened.store) << opened.error;
  return std::move(opened.store);
}

// The bytes of a regular file; nothing for a folder or a missing file.
std::string ReadAll(const std::string& path) {
  // Folders and missing files read as empty, so the test of refused files can compare before and
  // after in the same way for each of its cases.
  if (!std::filesystem::is_regular_file(path)) return {};
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on the file with SQLite itself, as another program would.
void RunSql(const std::string& path, const char* sql) {
  // ASSERT_EQ leaves the function with a plain return, which is why this helper returns void and
  // reports only through the test's failures.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The first two pairs differ only in their place, so "Re-bonjour." is held by two places and
// "Encore bonjour." by one. The fourth carries control codes, and the fifth gives the first one's
// original and place in another language.
const std::vector<MemoryPair> kPairs = {
    {"fr", "Hello again.", "Re-bonjour.", "FAYE1.DOG", 3},
    {"fr", "Hello again.", "Re-bonjour.", "JOE2.DOG", 7},
    {"fr", "Hello again.", "Encore bonjour.", "KLUNK.DOG", 1},
    {"fr", "*01Take the key.*02", "*01Prends la clé.*02", "FAYE1.DOG", 4},
    {"el", "Hello again.", "Γειά ξανά.", "FAYE1.DOG", 3},
};

TEST(MemoryStore, KeepsItsPairsInTheFileAcrossOpenings) {
  TempDir dir;
  const std::string path = dir.File("memory.sqlite");
  {
    // The inner scope ends this store before the file is opened again, so the pairs read below
    // must come from the file.
    auto store = OpenOrFail(path);
    const MemoryStore::AddResult added = store->Add(kPairs);
    ASSERT_FALSE(added.error) << *added.error;
    EXPECT_EQ(added.added, 5);
    EXPECT_EQ(added.known, 0);
  }
  auto store = OpenOrFail(path);
  EXPECT_EQ(store->Count().pairs, 5);
  EXPECT_EQ(store->Pairs().pairs, kPairs);
  EXPECT_EQ(store->Pairs("el").pairs, std::vector<MemoryPair>{kPairs[4]});
  // The same pairs again are known, and nothing doubles.
  const MemoryStore::AddResult again = store->Add(kPairs);
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.known, 5);
  EXPECT_EQ(store->Count().pairs, 5);
}

TEST(MemoryStore, FindsAnOriginalExactlyWithTheTranslationMostPlacesHoldFirst) {
  auto store = MemoryStore::OpenInMemory().store;
  ASSERT_TRUE(store);
  ASSERT_FALSE(store->Add(kPairs).error);
  const MemoryStore::MatchesResult found = store->Exact("Hello again.", "fr");
  ASSERT_EQ(found.matches.size(), 2u);
  EXPECT_EQ(found.matches[0].pair, kPairs[0]);
  // FAYE1.DOG message 3 and JOE2.DOG message 7 hold the same translation, so they make one match
  // with two places, shown by the pair that was added first.
  EXPECT_EQ(found.matches[0].places, 2);
  EXPECT_EQ(found.matches[1].pair, kPairs[2]);
  EXPECT_EQ(found.matches[1].places, 1);
  EXPECT_EQ(store->Places(kPairs[0]).pairs, 2);
  // Control codes are part of an exact original.
  EXPECT_TRUE(store->Exact("Take the key.", "fr").matches.empty());
  EXPECT_EQ(store->Exact("*01Take the key.*02", "fr").matches.size(), 1u);
  EXPECT_TRUE(store->Exact("Hello again.", "de").matches.empty());
}

TEST(MemoryStore, MatchesALanguageByItsFirstSubtagWhateverItsCase) {
  auto store = MemoryStore::OpenInMemory().store;
  // An empty entry and message 0 stand for a pair that belongs to no place.
  ASSERT_FALSE(store->Add(std::vector<MemoryPair>{{"pt-BR", "Yes.", "Sim.", "", 0}}).error);
  for (const char* language : {"pt", "PT", "pt-BR", "pt_PT"}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(store->Exact("Yes.", language).matches.size(), 1u);
    // The tag stays as it was written.
    EXPECT_EQ(store->Exact("Yes.", language).matches[0].pair.language, "pt-BR");
  }
  EXPECT_EQ(LanguageKey("EN-gb"), "en");
}

TEST(MemoryStore, APlaceKeepsOneTranslationOfItsOriginal) {
  auto store = MemoryStore::OpenInMemory().store;
  ASSERT_FALSE(store->Add(kPairs).error);
  // The translator revised FAYE1.DOG's message 3.
  const std::vector<MemoryPair> revised = {{"fr", "Hello again.", "Salut !", "FAYE1.DOG", 3}};
  const MemoryStore::AddResult added = store->Add(revised);
  EXPECT_EQ(added.added, 1);
  // The new translation takes the place of the old one at FAYE1.DOG message 3. One pair comes and
  // one goes, so the count below is still five.
  EXPECT_EQ(added.replaced, 1);
  const auto at = store->TranslationsAt("Hello again.", "fr", "FAYE1.DOG", 3).pairs;
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0].translation, "Salut !");
  // The other places and languages keep theirs.
  EXPECT_EQ(store->Count().pairs, 5);
  EXPECT_EQ(store->TranslationsAt("Hello again.", "fr", "JOE2.DOG", 7).pairs[0].translation,
            "Re-bonjour.");
  EXPECT_EQ(store->TranslationsAt("Hello again.", "el", "FAYE1.DOG", 3).pairs.size(), 1u);
  // The revised translation's trigrams went with it: its original is still found.
  const std::u32string plain = U"Hello again.";
  // The three are the revised pair and those of JOE2.DOG and KLUNK.DOG. The Greek pair has the
  // same original but another language, and "Take the key." shares no three characters in a row
  // with the text.
  EXPECT_EQ(store->Candidates(plain, "fr", 10).pairs.size(), 3u);
}

TEST(MemoryStore, PassesOverPairsWithNothingToMatch) {
  auto store = MemoryStore::OpenInMemory().store;
  const std::vector<MemoryPair> pairs = {
      {"fr", "", "Rien", "", 0}, {"fr", "Nothing", "", "", 0}, {"", "Nothing", "Rien", "", 0}};
  // Each pair lacks one needed part: the original, the translation or the language. Such pairs are
  // skipped without an error, unlike text in a bad encoding.
  const MemoryStore::AddResult added = store->Add(pairs);
  EXPECT_FALSE(added.error);
  EXPECT_EQ(added.added, 0);
  EXPECT_EQ(store->Count().pairs, 0);
}

TEST(MemoryStore, RefusesTextThatIsNotUtf8AndAddsNothingOfTheCall) {
  auto store = MemoryStore::OpenInMemory().store;
  // In UTF-8 the byte E9 starts a sequence of three bytes, and here nothing follows it. The first
  // pair is good on purpose: a count of zero afterwards shows that it was not kept either. The
  // reason counts pairs from 1.
  const std::vector<MemoryPair> pairs = {{"fr", "Fine.", "Bien.", "", 0},
                                         {"fr", "Bad \xE9", "Mauvais", "", 0}};
  const MemoryStore::AddResult added = store->Add(pairs);
  ASSERT_TRUE(added.error);
  EXPECT_EQ(added.error->what, FileFailure::kCannotStore);
  EXPECT_EQ(added.error->reason, "pair 2 is not UTF-8 text");
  EXPECT_EQ(store->Count().pairs, 0);
}

TEST(MemoryStore, FindsCandidatesThatShareTheRarestPiecesOfTheOriginal) {
  auto store = MemoryStore::OpenInMemory().store;
  std::vector<MemoryPair> pairs;
  // The fillers share common pieces with the text looked up, such as the "ing" of "nothing" and
  // "sleeping". With 300 of them and a limit of five, the parrot comes first only if rarer pieces
  // weigh more.
  for (int i = 0; i < 300; ++i) {
    pairs.push_back({"fr", "*01I have nothing to say about number " + std::to_string(i) + ".*02",
                     "Rien " + std::to_string(i), "FILLER.DOG", i + 1});
  }
  pairs.push_back({"fr", "*01The parrot is sleeping on the xylophone.*02", "Le perroquet dort.",
                   "PARROT.DOG", 1});
  pairs.push_back(
      {"de", "The parrot is sleeping on the xylophone.", "Der Papagei schläft.", "PARROT.DOG", 1});
  ASSERT_FALSE(store->Add(pairs).error);
  const MemoryStore::PairsResult found =
      store->Candidates(U"The parrot was sleeping on a xylophone!", "fr", 5);
  ASSERT_FALSE(found.error);
  ASSERT_FALSE(found.pairs.empty());
  EXPECT_EQ(found.pairs[0].translation, "Le perroquet dort.");
  // The German pair has the same words as the French one, so a search that ignored the language
  // would bring it up here.
  for (const MemoryPair& pair : found.pairs) EXPECT_EQ(pair.language, "fr");
  EXPECT_LE(found.pairs.size(), 5u);
  // Nothing shares a piece of three characters with it.
  EXPECT_TRUE(store->Candidates(U"qqq", "fr", 5).pairs.empty());
  EXPECT_TRUE(store->Candidates(U"", "fr", 5).pairs.empty());
}

TEST(MemoryStore, RefusesFilesThatAreNotAMemoryAndLeavesThemAsTheyAre) {
  TempDir dir;
  struct Case {
    const char* what;
    std::string name;
    // A plain function pointer is enough because the lambdas below capture nothing; each gets the
    // path it has to prepare.
    void (*make)(const std::string& path);
    FileFailure failure;
  };
  const Case cases[] = {
      {"a text file", "notes.txt",
       [](const std::string& path) { WriteBytes(path, std::string(2000, 'x')); },
       FileFailure::kBadContent},
      {"another program's database", "other.sqlite",
       [](const std::string& path) {
         RunSql(path, "CREATE TABLE accounts(name TEXT); INSERT INTO accounts VALUES('a');");
       },
       FileFailure::kBadContent},
      {"a memory of a newer version", "newer.sqlite",
       [](const std::string& path) {
         // The temporary result is gone at the end of this statement, so the store is closed
         // before RunSql marks the file with another version.
         ASSERT_TRUE(MemoryStore::Open(path).store);
         RunSql(path, "PRAGMA user_version = 99;");
       },
       FileFailure::kBadContent},
      {"a folder", "folder",
       [](const std::string& path) { std::filesystem::create_directory(path); },
       FileFailure::kCannotRead},
      {"a file in a missing folder", "missing/memory.sqlite", [](const std::string&) {},
       FileFailure::kCannotRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.File(c.name);
    c.make(path);
    // Read after the case is prepared and before Open, so a difference below can only come from
    // the opening.
    const std::string before = ReadAll(path);
    const MemoryStore::OpenResult opened = MemoryStore::Open(path);
    EXPECT_FALSE(opened.store);
    EXPECT_EQ(opened.error.what, c.failure);
    EXPECT_EQ(opened.error.path, path);
    EXPECT_FALSE(opened.error.reason.empty());
    EXPECT_EQ(ReadAll(path), before);
  }
  // For the last case both readings are empty, so this separately checks that the missing folder
  // was not made.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST(MemoryStore, MakesAMemoryInAnEmptyFile) {
  TempDir dir;
  const std::string path = dir.File("empty.sqlite");
  // A file of zero bytes is not refused like the text file above: Open turns it into a working
  // memory.
  WriteBytes(path, "");
  auto store = OpenOrFail(path);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->Add(kPairs).error);
  EXPECT_EQ(store->Count().pairs, 5);
}

}  // namespace
}  // namespace pemo
