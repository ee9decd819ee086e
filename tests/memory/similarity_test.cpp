/*
 * Pins down how alike two originals are and how the difference is shown. The edit distance is
 * turned into a percentage of the longer text, and a pair is offered from 75 per cent. Control
 * codes are taken out before such a comparison, while the marking of differing words works on the
 * text with its codes and gives positions in it.
 */
#include "memory/similarity.h"

#include <gtest/gtest.h>

#include <string>

#include "memory/plain_text.h"

namespace pemo {
namespace {

TEST(EditDistance, CountsInsertionsDeletionsAndReplacements) {
  struct Case {
    std::u32string a;
    std::u32string b;
    int distance;
  };
  // Swapped neighbours are no single edit. From "abcdef" to "badcfe" takes four: drop a, turn c
  // into a, turn e into c, and add e at the end.
  const Case cases[] = {
      {U"", U"", 0},
      {U"abc", U"", 3},
      {U"", U"abc", 3},
      {U"kitten", U"sitting", 3},
      {U"flaw", U"lawn", 2},
      {U"Hello again.", U"Hello again!", 1},
      {U"Hello again.", U"Hello again.", 0},
      {U"Γειά σου", U"Γεια σου", 1},
      {U"abcdef", U"badcfe", 4},
      {U"the same start, the end differs", U"the same start, and other ends", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a.begin(), c.a.end()));
    EXPECT_EQ(EditDistance(c.a, c.b), c.distance);
    // The distance has to be the same in both directions.
    EXPECT_EQ(EditDistance(c.b, c.a), c.distance);
    // Within a limit it is found exactly when it lies within it.
    EXPECT_EQ(EditDistanceWithin(c.a, c.b, c.distance), c.distance);
    EXPECT_EQ(EditDistanceWithin(c.a, c.b, c.distance + 5), c.distance);
    // For equal texts, one less would be a limit of -1, so this check is left out for them.
    if (c.distance > 0) {
      EXPECT_EQ(EditDistanceWithin(c.a, c.b, c.distance - 1), std::nullopt);
    }
  }
}

TEST(Similarity, IsTheDistanceNormalisedByTheLongerTextAndOfferedFrom75PerCent) {
  struct Case {
    std::u32string a;
    std::u32string b;
    int percent;
    bool offered;
  };
  // Percentages are cut, not rounded. Three edits in eight characters leave 62.5, which gives 62.
  // "Take the red key." has 17 characters and needs four edits, so 13/17 gives 76. Two empty texts
  // have no length to divide by and count as 100.
  const Case cases[] = {
      {U"", U"", 100, true},
      {U"abcd", U"abce", 75, true},  // one of four
      {U"abcd", U"abc", 75, true},   // normalised by the longer
      {U"abcdefgh", U"abcdefXY", 75, true},
      {U"abcdefgh", U"abcdeXYZ", 62, false},
      {U"abcdefg", U"abcdeXY", 71, false},  // 5/7: just under, never rounded up
      {std::u32string(100, U'a'), std::u32string(75, U'a') + std::u32string(25, U'b'), 75, true},
      {std::u32string(100, U'a'), std::u32string(74, U'a') + std::u32string(26, U'b'), 74, false},
      {U"Hello.", U"", 0, false},
      {U"Take the key.", U"Take the red key.", 76, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a.begin(), c.a.end()) + " / " + std::string(c.b.begin(), c.b.end()));
    EXPECT_EQ(SimilarityPercent(c.a, c.b), c.percent);
    const std::optional<int> offered = OfferedSimilarity(c.a, c.b);
    EXPECT_EQ(offered.has_value(), c.offered);
    if (offered) {
      EXPECT_EQ(*offered, c.percent);
    }
  }
}

TEST(PlainText, LeavesTheControlCodesOut) {
  EXPECT_EQ(PlainText(U"*01Hello*02*03 there*04"), U"Hello there");
  EXPECT_EQ(PlainText(U"No codes."), U"No codes.");
  EXPECT_EQ(PlainText(U"*01*02"), U"");
  // A code cut off at the end of the text is left out as well.
  EXPECT_EQ(PlainText(U"cut short*0"), U"cut short");
  EXPECT_EQ(PlainText(U"a line\nbreak"), U"a line\nbreak");
  EXPECT_EQ(PlainTextOfUtf8("*01Γειά"), U"Γειά");
  // Bytes that are not UTF-8 give no value at all, which differs from the empty text of a message
  // made of codes alone.
  EXPECT_EQ(PlainTextOfUtf8("\xFF"), std::nullopt);
  // So the same words under other codes are alike in full.
  EXPECT_EQ(SimilarityPercent(PlainText(U"*01Hello*02 there"), PlainText(U"Hello *05there*06")),
            100);
}

TEST(DifferingWords, MarksTheWordsTheOtherOriginalDoesNotHave) {
  struct Case {
    const char* what;
    std::u32string text;
    std::u32string other;
    std::vector<TextSpan> differing;
  };
  // A span is a start and a length in the first text, codes included. "Joe" starts at 6 and is 3
  // long, hence {6, 3}. Punctuation is a span of its own, so "Yes." against "No!" gives two. A
  // word that only the other text has leaves nothing to mark here.
  const Case cases[] = {
      {"a name", U"Hello Joe, how are you?", U"Hello Frank, how are you?", {{6, 3}}},
      {"a word too many", U"Take the red key.", U"Take the key.", {{9, 3}}},
      {"a word too few", U"Take the key.", U"Take the red key.", {}},
      {"punctuation", U"Hello again.", U"Hello again?", {{11, 1}}},
      {"codes part words and are never marked", U"*01Take*02 the key.*03", U"Take the key.", {}},
      {"apostrophes stay in their word", U"I don't know.", U"I do not know.", {{2, 5}}},
      {"the same", U"Hello again.", U"Hello again.", {}},
      {"all of it", U"Yes.", U"No!", {{0, 3}, {3, 1}}},
      {"other letters", U"Γειά σου φίλε", U"Γειά σου Τζο", {{9, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DifferingWords(c.text, c.other), c.differing);
  }
}

}  // namespace
}  // namespace pemo
