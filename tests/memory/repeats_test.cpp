/*
 * Follows translations as they spread between messages with the same original. Within a project,
 * one function finds originals translated in several ways and another fills blank messages from
 * translated ones. Across projects, tables become Unicode pairs, pass through TMX into a memory
 * and come back as fills in the bytes of a font's code page. A fill only describes a change, and
 * the caller writes it into the tables, as the round trip here does.
 */
#include "memory/repeats.h"

#include <gtest/gtest.h>

#include "memory/tmx_reader.h"
#include "memory/tmx_writer.h"
#include "table_builder.h"

namespace pemo {
namespace {

// Two dialogue files of a project: some repeats translated, some not yet.
std::vector<TranslationTable> Project() {
  // "*01Hello again.*02" has one translation at two places and another at one. "Take the key." is
  // left unchanged in the first file and translated in the second, and "Where is Joe?" is
  // translated only in the first. "Nobody said this." has no translation anywhere.
  return {
      {"FAYE1.DOG",
       {{1, "*01Hello again.*02", "*01Re-bonjour.*02"},
        {2, "Where is Joe?", "Où est Joe ?"},
        {3, "*01Hello again.*02", ""},
        {4, "*01*02", "*01*02"},
        {5, "Take the key.", "Take the key."}}},
      {"JOE2.DOG",
       {{1, "*01Hello again.*02", "*01Rebonjour.*02"},
        {2, "Take the key.", "Prends la clé."},
        {3, "*01Hello again.*02", "*01Re-bonjour.*02"},
        {4, "*01*02", ""},
        {5, "Where is Joe?", ""},
        {6, "Nobody said this.", ""}}},
  };
}

TEST(DifferentTranslations, ListsOriginalsTranslatedInMoreThanOneWayWithTheirPlaces) {
  const std::vector<DifferentTranslations> different = FindDifferentTranslations(Project());
  // "Where is Joe?" and "Take the key." have one real translation each, so only the greeting is
  // listed.
  ASSERT_EQ(different.size(), 1u);
  EXPECT_EQ(different[0].original, "*01Hello again.*02");
  ASSERT_EQ(different[0].variants.size(), 2u);
  EXPECT_EQ(different[0].variants[0].translation, "*01Re-bonjour.*02");
  EXPECT_EQ(different[0].variants[0].places,
            (std::vector<MessagePlace>{{"FAYE1.DOG", 1}, {"JOE2.DOG", 3}}));
  EXPECT_EQ(different[0].variants[1].translation, "*01Rebonjour.*02");
  EXPECT_EQ(different[0].variants[1].places, (std::vector<MessagePlace>{{"JOE2.DOG", 1}}));
  // An untranslated message ("Take the key." kept as it is) is no second way.
  EXPECT_TRUE(FindDifferentTranslations({}).empty());
}

TEST(FillRepeats, GivesBlankAndUnchangedMessagesTheTranslationOfTheirOriginal) {
  const std::vector<TranslationTable> project = Project();
  const std::vector<Fill> fills = FillRepeats(project);
  // The table and message of a fill are indexes from 0, while its source gives the message's
  // number. So {0, 4} is message 5 of FAYE1.DOG, filled from message 2 of JOE2.DOG. The blank
  // "*01*02" and "Nobody said this." get no fill.
  struct Expected {
    std::size_t table;
    std::size_t message;
    std::string translation;
    MessagePlace from;
  };
  const Expected expected[] = {
      {0, 2, "*01Re-bonjour.*02", {"FAYE1.DOG", 1}},  // the translation most places hold
      {0, 4, "Prends la clé.", {"JOE2.DOG", 2}},      // unchanged counts as not translated
      {1, 4, "Où est Joe ?", {"FAYE1.DOG", 2}},
  };
  // A wrong count ends the test here, before the loop could read past the expected entries.
  ASSERT_EQ(fills.size(), std::size(expected));
  for (std::size_t i = 0; i < fills.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fills[i].table, expected[i].table);
    EXPECT_EQ(fills[i].message, expected[i].message);
    EXPECT_EQ(fills[i].translation, expected[i].translation);
    EXPECT_EQ(fills[i].from, expected[i].from);
  }
}

TEST(TableOfDialogue, TakesEveryMessageWithAnOriginalByItsNumber) {
  const MessageTable table =
      test_support::MakeTable({{1, "Hello.", "Salut."}, {4, "", ""}, {4, "Bye.", ""}});
  const TranslationTable converted = TableOfDialogue("FAYE1.DOG", table);
  EXPECT_EQ(converted.entry, "FAYE1.DOG");
  // The entry without an original is dropped, and "Bye.", third in the list, comes out as number
  // 2.
  ASSERT_EQ(converted.messages.size(), 2u);
  EXPECT_EQ(converted.messages[0].number, 1);
  EXPECT_EQ(converted.messages[0].translation, "Salut.");
  EXPECT_EQ(converted.messages[1].number, 2);
  EXPECT_EQ(converted.messages[1].original, "Bye.");
}

TEST(PairsOfTables, TurnsTranslatedMessagesIntoUnicodePairs) {
  // The byte E9 is é in the original but ι in the translation: only the translation is read in the
  // Greek code page named in the call. The length of 9 keeps the zero byte inside the third
  // original, which would otherwise end the string at "Zero".
  const std::vector<TranslationTable> tables = {{"FAYE1.DOG",
                                                 {{1, "*01Caf\xE9?*02", "*01\xC3\xE5\xE9\xDC*02"},
                                                  {2, "Untranslated", ""},
                                                  {3, std::string("Zero\0byte", 9), "x"}}}};
  const TablePairs pairs = PairsOfTables(tables, "el", CodePage::kGreek);
  EXPECT_EQ(pairs.pairs,
            (std::vector<MemoryPair>{{"el", "*01Café?*02", "*01Γειά*02", "FAYE1.DOG", 1}}));
  // Message 3 is translated but its zero byte keeps it from becoming a pair, so it is reported.
  // Message 2 merely has no translation and is not listed.
  EXPECT_EQ(pairs.left_out, (std::vector<MessagePlace>{{"FAYE1.DOG", 3}}));
}

// A project's memory exported as TMX and imported into the memory of an empty copy of the
// project fills exactly the messages it translated, each with its own place's translation.
TEST(FillFromMemory, AnExportImportedIntoAnEmptyProjectFillsExactlyTheMatchingMessages) {
  const std::vector<TranslationTable> project = Project();
  const TablePairs pairs = PairsOfTables(project, "fr", CodePage::kRegular);
  const TmxWriteResult exported = WriteTmx(pairs.pairs);
  ASSERT_TRUE(exported.ok);
  const TmxReadResult imported = ReadTmx(exported.bytes, "project.tmx");
  ASSERT_FALSE(imported.error);
  auto memory = MemoryStore::OpenInMemory().store;
  ASSERT_FALSE(memory->Add(imported.pairs).error);

  // The copy keeps the originals, entries and numbers, so its messages can be matched to the
  // places recorded in the memory.
  std::vector<TranslationTable> empty = project;
  for (TranslationTable& table : empty) {
    for (TranslatedMessage& message : table.messages) message.translation.clear();
  }
  // The array only borrows the store, which the unique_ptr above has to keep alive during the
  // call.
  MemoryStore* memories[] = {memory.get()};
  const MemoryFillResult filled = FillFromMemory(empty, memories, "fr", CodePage::kRegular);
  ASSERT_FALSE(filled.error);
  EXPECT_TRUE(filled.unfilled.empty());
  for (const Fill& fill : filled.fills) {
    // The indexes refer to the tables given to FillFromMemory, so the same tables, in the same
    // order, have to be changed here.
    empty[fill.table].messages[fill.message].translation = fill.translation;
  }
  for (std::size_t t = 0; t < project.size(); ++t) {
    for (std::size_t m = 0; m < project[t].messages.size(); ++m) {
      const TranslatedMessage& before = project[t].messages[m];
      const TranslatedMessage& after = empty[t].messages[m];
      SCOPED_TRACE(project[t].entry + " " + std::to_string(before.number));
      if (IsTranslated(before)) {
        // Message 1 of JOE2.DOG has to get "*01Rebonjour.*02" back, although more places hold the
        // other translation: the message's own place comes before the majority.
        EXPECT_EQ(after.translation, before.translation);
      } else if (before.original == "*01Hello again.*02") {
        // Not translated here, but elsewhere: the translation most places hold.
        EXPECT_EQ(after.translation, "*01Re-bonjour.*02");
      } else if (before.original == "Take the key." || before.original == "Where is Joe?") {
        // These had a translation in the other file only, so the filled copy holds more than the
        // project did.
        EXPECT_TRUE(IsTranslated(after));
      } else {
        // Originals that nobody translated, such as "Nobody said this.", stay blank.
        EXPECT_EQ(after.translation, "");
      }
    }
  }
}

TEST(FillFromMemory, NamesTheMessagesWhoseTranslationTheFontCannotDraw) {
  auto memory = MemoryStore::OpenInMemory().store;
  ASSERT_FALSE(memory->Add(std::vector<MemoryPair>{{"el", "Yes.", "Ναι.", "", 0}}).error);
  const std::vector<TranslationTable> tables = {{"A.DOG", {{1, "Yes.", ""}, {2, "No.", ""}}}};
  MemoryStore* memories[] = {memory.get()};
  const MemoryFillResult greek = FillFromMemory(tables, memories, "el", CodePage::kGreek);
  ASSERT_EQ(greek.fills.size(), 1u);
  // The memory's UTF-8 text comes back as one Greek code page byte for each letter.
  EXPECT_EQ(greek.fills[0].translation, "\xCD\xE1\xE9.");
  // The pair was added without a place, and the fill passes that on as its source.
  EXPECT_EQ(greek.fills[0].from, (MessagePlace{"", 0}));

  const MemoryFillResult regular = FillFromMemory(tables, memories, "el", CodePage::kRegular);
  EXPECT_TRUE(regular.fills.empty());
  // "No." is blank too but has nothing in the memory, so it is not listed: unfilled names messages
  // whose translation was found and could not be written.
  ASSERT_EQ(regular.unfilled.size(), 1u);
  EXPECT_EQ(regular.unfilled[0].message, 0u);
  // The full stop is missing because the regular code page has it; only the characters it lacks
  // are given.
  EXPECT_EQ(regular.unfilled[0].rejected, U"Ναι");
}

}  // namespace
}  // namespace pemo
