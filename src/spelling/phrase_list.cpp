/*
 * Keeps phrases as sequences of words, grouped by their case-folded first word, and tells whether
 * a phrase is listed or which words of a text belong to one. Add and Holds split with TextWords,
 * so spacing between words does not matter; MarkCovered gets its words already split and folded.
 */
#include "spelling/phrase_list.h"

#include <algorithm>

#include "text/word_letters.h"

namespace pemo {

bool PhraseList::Entry::Matches(std::u32string_view word, std::u32string_view folded_word) const {
  if (folded != folded_word) return false;
  // An entry without capitals takes the word in any case. "Paris" takes "Paris" and "PARIS" but
  // not "paris".
  if (!has_capitals) return true;
  return word == text || !HasLowerCase(word);
}

void PhraseList::Add(std::u32string_view phrase) {
  Phrase entries;
  for (MessageWord& word : TextWords(phrase)) {
    Entry entry;
    entry.folded = FoldCase(word.text);
    entry.has_capitals = HasUpperCase(word.text);
    // Moved last, since the two lines above still read the text.
    entry.text = std::move(word.text);
    entries.push_back(std::move(entry));
  }
  if (entries.empty()) return;
  std::vector<Phrase>& same_start = by_first_word_[entries.front().folded];
  const auto same = [&](const Phrase& other) {
    return std::equal(other.begin(), other.end(), entries.begin(), entries.end(),
                      [](const Entry& a, const Entry& b) { return a.text == b.text; });
  };
  // Duplicates are judged by exact spelling: "Paris" and "paris" both stay, as the second accepts
  // more.
  if (std::none_of(same_start.begin(), same_start.end(), same)) {
    same_start.push_back(std::move(entries));
  }
}

bool PhraseList::Holds(std::u32string_view phrase) const {
  const std::vector<MessageWord> words = TextWords(phrase);
  if (words.empty()) return false;
  std::vector<std::u32string> folded;
  for (const MessageWord& word : words) folded.push_back(FoldCase(word.text));
  const auto found = by_first_word_.find(folded.front());
  if (found == by_first_word_.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(), [&](const Phrase& entries) {
    if (entries.size() != words.size()) return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (!entries[i].Matches(words[i].text, folded[i])) return false;
    }
    return true;
  });
}

// The three vectors run in parallel, one element a word. Marks are only ever set, so those made
// before the call remain.
void PhraseList::MarkCovered(const std::vector<MessageWord>& words,
                             const std::vector<std::u32string>& folded,
                             std::vector<bool>& covered) const {
  if (by_first_word_.empty()) return;
  for (std::size_t start = 0; start < words.size(); ++start) {
    const auto found = by_first_word_.find(folded[start]);
    if (found == by_first_word_.end()) continue;
    for (const Phrase& entries : found->second) {
      // Keeps start + i in range: with 5 words and start 3, a phrase of three is passed over.
      if (entries.size() > words.size() - start) continue;
      bool matches = true;
      for (std::size_t i = 0; i < entries.size() && matches; ++i) {
        matches = entries[i].Matches(words[start + i].text, folded[start + i]);
      }
      if (!matches) continue;
      // The search goes on after a match, so longer phrases with the same start and overlapping
      // ones are marked too.
      std::fill(covered.begin() + static_cast<std::ptrdiff_t>(start),
                covered.begin() + static_cast<std::ptrdiff_t>(start + entries.size()), true);
    }
  }
}

}  // namespace pemo
