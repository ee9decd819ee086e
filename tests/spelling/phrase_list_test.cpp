// The words a check takes as spelt right, with the letter case of a personal dictionary, and
// phrases of several words found where they stand.
#include "spelling/phrase_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/word_letters.h"

namespace pemo {
namespace {

// Splits the text with TextWords and gives MarkCovered the words, their case-folded forms and the
// flags as three vectors of one size, matched by index. A flag comes back true where an entry of
// the list covers that word.
std::vector<bool> Covered(const PhraseList& list, std::u32string_view text) {
  const std::vector<MessageWord> words = TextWords(text);
  std::vector<std::u32string> folded;
  for (const MessageWord& word : words) folded.push_back(FoldCase(word.text));
  std::vector<bool> covered(words.size(), false);
  list.MarkCovered(words, folded, covered);
  return covered;
}

TEST(PhraseList, LetterCaseAsAPersonalDictionaryTakesIt) {
  PhraseList list;
  list.Add(U"zorkmid");
  list.Add(U"McKay");
  list.Add(U"σίσυφος");
  struct Case {
    std::u32string word;
    bool held;
  };
  // An entry in small letters also passes capitalised or in capitals, but one with capitals of its
  // own, as "McKay", passes only as written or all in capitals. In "ΣΊΣΥΦΟΣ" one capital stands
  // for both σ and the final ς.
  const Case cases[] = {
      {U"zorkmid", true}, {U"Zorkmid", true}, {U"ZORKMID", true}, {U"zorkmids", false},
      {U"McKay", true},   {U"MCKAY", true},   {U"mckay", false},  {U"Mckay", false},
      {U"Σίσυφος", true}, {U"ΣΊΣΥΦΟΣ", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list.Holds(c.word), c.held) << static_cast<unsigned>(c.word[0]);
    EXPECT_EQ(Covered(list, c.word), std::vector<bool>{c.held});
  }
}

TEST(PhraseList, APhraseCoversItsWordsOnlyTogether) {
  PhraseList list;
  list.Add(U"Amazon Queen");
  // An entry of spaces alone has no words in it and must leave the results below unchanged.
  list.Add(U"  ");
  EXPECT_EQ(Covered(list, U"the Amazon Queen flies"),
            (std::vector<bool>{false, true, true, false}));
  // The line break between the words does not part the phrase.
  EXPECT_EQ(Covered(list, U"Amazon\r\nQueen"), (std::vector<bool>{true, true}));
  EXPECT_EQ(Covered(list, U"an Amazon river"), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Covered(list, U"Amazon"), (std::vector<bool>{false}));
  EXPECT_TRUE(list.Holds(U"AMAZON QUEEN"));
  EXPECT_FALSE(list.Holds(U"Amazon"));
}

}  // namespace
}  // namespace pemo
