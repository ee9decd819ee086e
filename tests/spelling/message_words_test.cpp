// The words of a message as the translator reads them, each with the bytes it is stored in.
#include "spelling/message_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/text_encoding.h"

namespace pemo {
namespace {

struct Word {
  std::u32string text;
  std::size_t start;
  std::size_t length;
  bool number;
  bool operator==(const Word&) const = default;
};

std::vector<Word> Words(std::string_view bytes, CodePage page) {
  std::vector<Word> words;
  for (const MessageWord& word : MessageWords(bytes, page)) {
    words.push_back({word.text, word.start, word.length, word.number});
  }
  return words;
}

TEST(MessageWords, CodesLineBreaksAndPunctuationStandBetweenWords) {
  struct Case {
    std::string bytes;
    std::vector<Word> words;
  };
  const Case cases[] = {
      {"*01Hello*02*03world*04", {{U"Hello", 3, 5, false}, {U"world", 14, 5, false}}},
      {"Hel*01lo", {{U"Hel", 0, 3, false}, {U"lo", 6, 2, false}}},
      {"two\r\nlines.", {{U"two", 0, 3, false}, {U"lines", 5, 5, false}}},
      {"l'homme peut-\xEAtre", {{U"l'homme", 0, 7, false}, {U"peut-\u00EAtre", 8, 9, false}}},
      {"'quoted' - dash", {{U"quoted", 1, 6, false}, {U"dash", 11, 4, false}}},
      {"1st of 2000 x",
       {{U"1st", 0, 3, true}, {U"of", 4, 2, false}, {U"2000", 7, 4, true}, {U"x", 12, 1, false}}},
      {"*", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Words(c.bytes, CodePage::kRegular), c.words) << c.bytes;
}

TEST(MessageWords, BytesReadThroughTheFontOfTheLanguage) {
  const std::string greek = EncodeText(U"Καλημέρα, φίλε!", CodePage::kGreek).bytes;
  EXPECT_EQ(Words(greek, CodePage::kGreek),
            (std::vector<Word>{{U"Καλημέρα", 0, 8, false}, {U"φίλε", 10, 4, false}}));
  const std::string russian = EncodeText(U"Где самолёт?", CodePage::kCyrillic).bytes;
  EXPECT_EQ(Words(russian, CodePage::kCyrillic),
            (std::vector<Word>{{U"Где", 0, 3, false}, {U"самолёт", 4, 7, false}}));
  // A byte the regular font draws nothing for is no letter.
  EXPECT_EQ(Words("ab\x7F"
                  "cd",
                  CodePage::kRegular),
            (std::vector<Word>{{U"ab", 0, 2, false}, {U"cd", 3, 2, false}}));
}

TEST(MessageWords, HebrewIsReadInReadingOrderAndMarkedWhereItIsDrawn) {
  // "שלום, צה"ל 3" as typed; the game stores it drawn left to right.
  const std::u32string typed = U"\u05E9\u05DC\u05D5\u05DD, \u05E6\u05D4\"\u05DC 3";
  const std::string stored = EncodeText(typed, CodePage::kHebrew).bytes;
  ASSERT_EQ(stored.size(), typed.size());
  const std::vector<Word> words = Words(stored, CodePage::kHebrew);
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].text, U"\u05E9\u05DC\u05D5\u05DD");
  EXPECT_EQ(words[1].text, U"\u05E6\u05D4\"\u05DC");
  EXPECT_TRUE(words[2].number);
  const std::vector<MessageWord> found = MessageWords(stored, CodePage::kHebrew);
  const std::u32string shown = DecodeBytes(stored, CodePage::kHebrew);
  for (const MessageWord& word : found) {
    // The bytes marked are the word's, drawn backwards, which read back as the word; in the
    // text as shown it stands as typed.
    EXPECT_EQ(DecodeBytes(stored.substr(word.start, word.length), CodePage::kHebrew), word.text);
    EXPECT_EQ(shown.substr(word.shown_start, word.text.size()), word.text);
  }
  EXPECT_EQ(found[0].shown_start, 0u);
  EXPECT_NE(found[0].start, 0u);
  // A word of Hebrew and Latin letters is drawn in two places: its bytes take in both, and
  // the text as shown has it whole.
  const std::u32string mixed = U"\u05D0 \u05E9abc \u05D1";
  const std::string mixed_stored = EncodeText(mixed, CodePage::kHebrew).bytes;
  const std::vector<MessageWord> mixed_words = MessageWords(mixed_stored, CodePage::kHebrew);
  ASSERT_EQ(mixed_words.size(), 3u);
  EXPECT_EQ(mixed_words[1].text, U"\u05E9abc");
  EXPECT_EQ(mixed_words[1].shown_start, 2u);
  EXPECT_GE(mixed_words[1].length, 4u);
  // A double quote between a Hebrew and a Latin letter, or Latin ones, ends the word.
  EXPECT_EQ(Words("say\"so\"", CodePage::kRegular).size(), 2u);
}

TEST(MessageWords, TextWordsFindTheSameWordsInUnicode) {
  const std::vector<MessageWord> words = TextWords(U"Amazon Queen's  crew");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[1].text, U"Queen's");
  EXPECT_EQ(words[1].start, 7u);
}

}  // namespace
}  // namespace pemo
