/*
 * Covers the way from a message's original to a translation ready for use. Suggest looks through
 * the memories in the order given, puts exact originals before similar ones and returns at most
 * three. A chosen translation then gets the message's own control codes in place of its own, and
 * is turned into the bytes of the font's code page, or refused with the characters that page
 * lacks.
 */
#include "memory/suggestions.h"

#include <gtest/gtest.h>

#include "text/control_codes.h"

namespace pemo {
namespace {

std::unique_ptr<MemoryStore> MemoryOf(const std::vector<MemoryPair>& pairs) {
  MemoryStore::OpenResult opened = MemoryStore::OpenInMemory();
  EXPECT_TRUE(opened.store) << opened.error;
  EXPECT_FALSE(opened.store->Add(pairs).error);
  return std::move(opened.store);
}

// Keeps the order of the suggestions, so a comparison with a list also checks their ranking.
std::vector<std::string> Translations(const SuggestionsResult& result) {
  std::vector<std::string> translations;
  for (const Suggestion& suggestion : result.suggestions) {
    translations.push_back(suggestion.pair.translation);
  }
  return translations;
}

TEST(Suggest, OffersExactOnesFirstThenTheMostAlikeUpToThree) {
  auto memory = MemoryOf({
      {"fr", "*01Take the red key.*02", "*01Prends la clé rouge.*02", "A.DOG", 1},
      {"fr", "*01Take the key.*02", "*01Prends la clé.*02", "B.DOG", 2},
      {"fr", "*01Take the key.*02", "*01Prends la clé.*02", "C.DOG", 5},
      {"fr", "Take the key!", "Prends la clé !", "D.DOG", 3},
      {"fr", "*01Take the key.*02", "*01Saisis la clé.*02", "E.DOG", 4},
      {"fr", "Take a look at the parrot.", "Regarde le perroquet.", "F.DOG", 6},
      {"de", "*01Take the key.*02", "*01Nimm den Schlüssel.*02", "B.DOG", 2},
  });
  MemoryStore* memories[] = {memory.get()};
  const SuggestionsResult result = Suggest(memories, "*01Take the key.*02", "fr");
  ASSERT_FALSE(result.error);
  // Five different translations are in French. Two are exact and "Take the key!" takes the last
  // place, which leaves out "Take the red key.", although it is similar enough to be offered.
  ASSERT_EQ(result.suggestions.size(), 3u);
  const Suggestion& first = result.suggestions[0];
  EXPECT_TRUE(first.exact);
  EXPECT_EQ(first.score, 100);
  EXPECT_EQ(first.pair.translation, "*01Prends la clé.*02");
  EXPECT_EQ(first.places, 2);
  // Two places hold this translation, and the pair shown is that of B.DOG, added before C.DOG.
  EXPECT_EQ(first.pair.entry, "B.DOG");
  EXPECT_EQ(first.pair.message, 2);
  EXPECT_TRUE(first.differing.empty());
  EXPECT_TRUE(result.suggestions[1].exact);
  EXPECT_EQ(result.suggestions[1].pair.translation, "*01Saisis la clé.*02");
  // Then the most alike: "Take the key!" (92 %) before "Take the red key." (76 %).
  const Suggestion& third = result.suggestions[2];
  EXPECT_FALSE(third.exact);
  // One edit in 13 characters leaves 12/13, cut to 92. The missing codes do not lower the score,
  // but they would keep the pair from being exact even with the same words.
  EXPECT_EQ(third.score, 92);
  EXPECT_EQ(third.pair.translation, "Prends la clé !");
  EXPECT_EQ(third.places, 1);
  EXPECT_EQ(third.differing, (std::vector<TextSpan>{{12, 1}}));

  // With one exact one, the alike ones follow in order of their scores.
  const SuggestionsResult other = Suggest(memories, "Take the red key!", "fr");
  EXPECT_EQ(Translations(other),
            (std::vector<std::string>{"*01Prends la clé rouge.*02", "Prends la clé !"}));
  // One edit in 17 characters gives 94. The plain "Take the key." originals would need five, and
  // 12/17 is 70, so they are not offered.
  EXPECT_EQ(other.suggestions[0].score, 94);
  // Positions count the codes of the stored original: three characters of "*01" and 16 up to the
  // end of "key" put the full stop at 19.
  EXPECT_EQ(other.suggestions[0].differing, (std::vector<TextSpan>{{19, 1}}));
  EXPECT_EQ(other.suggestions[1].score, 76);
}

TEST(Suggest, OffersNothingBelow75PerCentAndNothingOfOtherLanguages) {
  auto memory = MemoryOf({{"fr", "Take the key.", "Prends la clé.", "", 0},
                          {"de", "Open the door.", "Öffne die Tür.", "", 0}});
  MemoryStore* memories[] = {memory.get()};
  // The text has 21 characters and the stored original 13, so even the best alignment could not
  // pass 13/21, about 61 per cent.
  EXPECT_TRUE(Suggest(memories, "Take the kettle, Joe.", "fr").suggestions.empty());
  // The very same original is stored, but only for German.
  EXPECT_TRUE(Suggest(memories, "Open the door.", "fr").suggestions.empty());
  EXPECT_TRUE(Suggest(memories, "", "fr").suggestions.empty());
  // A zero byte has no text to look for.
  EXPECT_TRUE(Suggest(memories, std::string("Take\0the key.", 13), "fr").suggestions.empty());
}

TEST(Suggest, APairOfTheProjectIsNotOfferedAgainFromTheUsersMemory) {
  auto project = MemoryOf({{"fr", "Hello again.", "Re-bonjour.", "FAYE1.DOG", 3}});
  auto user = MemoryOf({{"fr", "Hello again.", "Re-bonjour.", "OLD.DOG", 9},
                        {"fr", "Hello again.", "Rebonjour.", "OLD.DOG", 10},
                        {"fr", "Hello again!", "Re-bonjour !", "OLD.DOG", 11}});
  // The project comes first, so its pair stands for the translation that both memories hold.
  MemoryStore* memories[] = {project.get(), user.get()};
  const SuggestionsResult result = Suggest(memories, "Hello again.", "fr");
  // "Rebonjour." is exact and so comes before the similar "Hello again!", though both are from the
  // user's memory.
  EXPECT_EQ(Translations(result),
            (std::vector<std::string>{"Re-bonjour.", "Rebonjour.", "Re-bonjour !"}));
  EXPECT_EQ(result.suggestions[0].pair.entry, "FAYE1.DOG");
}

TEST(PlaceControlCodes, PutsTheOriginalsCodesInTheTranslationsPlaces) {
  struct Case {
    const char* what;
    std::string translation;
    std::string original;
    std::string placed;
  };
  // Neighbouring codes count as one run. "*05Hola*06*07mundo*08" has three runs, replaced in order
  // by "*01", "*02*03" and "*04". With only a leading and a trailing run, the original's middle
  // one has no place and is dropped. An original without words is returned as it is, and the
  // translation's words are lost.
  const Case cases[] = {
      {"other codes, same places", "*05Hola*06*07mundo*08", "*01Hello*02*03world*04",
       "*01Hola*02*03mundo*04"},
      {"a translation without codes takes the leading and trailing ones", "Hola mundo",
       "*01Hello world*04", "*01Hola mundo*04"},
      {"a run too few is dropped, as typing it would", "*05Hola mundo*08", "*01Hello*02*03world*04",
       "*01Hola mundo*04"},
      {"no codes in the original", "*05Hola*06", "Hello", "Hola"},
      {"an original of codes alone keeps itself", "*05Hola*06", "*01*02", "*01*02"},
      {"the same codes stay", "*01Hola*02*03mundo*04", "*01Hello*02*03world*04",
       "*01Hola*02*03mundo*04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceControlCodes(c.translation, c.original), c.placed);
  }
}

TEST(PlaceSuggestion, TurnsTheTranslationIntoTheFontsBytesWithTheMessagesCodes) {
  const MessageFromPoText greek =
      PlaceSuggestion("*05Γειά*06*07σου*08", "*01Hello*02*03you*04", CodePage::kGreek);
  // The codes *05 to *08 of the stored translation are gone from the bytes; the letters between
  // them are written in the Greek code page.
  ASSERT_EQ(greek.problem, PoTextProblem::kNone);
  EXPECT_EQ(greek.bytes, "*01\xC3\xE5\xE9\xDC*02*03\xF3\xEF\xF5*04");

  const MessageFromPoText cannot = PlaceSuggestion("*05Γειά*06", "*01Hello*02", CodePage::kRegular);
  EXPECT_EQ(cannot.problem, PoTextProblem::kNotInCodePage);
  // Only the letters are reported, not the codes around them, and no partly converted bytes are
  // handed back.
  EXPECT_EQ(cannot.rejected, U"Γειά");
  EXPECT_TRUE(cannot.bytes.empty());
}

}  // namespace
}  // namespace pemo
