// Words and phrases a check takes as spelt right whatever the dictionary says: the project's word
// list, the glossary's terms, what the translator ignores in this run. Letter case is matched as
// a personal dictionary does: an entry in small letters also stands for its capitalised and
// capital forms ("zork": "Zork", "ZORK"); one with capitals stands for itself and its capital
// form ("McKay": "MCKAY", not "mckay").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "spelling/message_words.h"

namespace pemo {

class PhraseList {
 public:
  // A phrase of one or more words (as TextWords finds them); one without words is left out.
  void Add(std::u32string_view phrase);
  bool Empty() const { return by_first_word_.empty(); }

  // Whether the words are those of a phrase of the list, word for word.
  bool Holds(std::u32string_view phrase) const;

  // Sets covered[i] for every word of `words` that an occurrence of a phrase takes in: the
  // phrase's words, one after another in the message, whatever stands between them.
  // `folded` holds FoldCase of each word's text.
  void MarkCovered(const std::vector<MessageWord>& words, const std::vector<std::u32string>& folded,
                   std::vector<bool>& covered) const;

 private:
  struct Entry {
    std::u32string text;
    std::u32string folded;
    bool has_capitals = false;
    bool Matches(std::u32string_view word, std::u32string_view folded_word) const;
  };
  using Phrase = std::vector<Entry>;
  // Found by the folded first word, so that a message's word costs one look-up.
  std::unordered_map<std::u32string, std::vector<Phrase>> by_first_word_;
};

}  // namespace pemo
