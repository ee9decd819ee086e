// The spelling check of messages, as the window asks it on every keystroke and pemo-batch spell
// over a whole game: the misspelt words of a message's bytes, each with the bytes it stands in,
// and what each may have been meant to be. Words of the word list, the glossary's terms and the
// words ignored in this run are spelt right.
//
// The dictionary is loaded apart (DictionaryLoader, off the window's thread) and shared; a
// checker keeps what the dictionary said of each word it met, so that checking a message again
// after a keystroke asks the dictionary for the changed word only. A checker is used from one
// thread at a time (Suggest excepted, see there).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/file_error.h"
#include "spelling/phrase_list.h"
#include "spelling/spell_dictionary.h"
#include "text/code_pages.h"

namespace pemo {

// The window offers at most this many suggestions for a word, and pemo-batch spell prints them.
inline constexpr std::size_t kMaxSuggestions = 5;

struct Misspelling {
  std::string word;  // UTF-8, as the translator reads it
  // The stored bytes of the message it stands in: [start, start + length), the word's letters
  // (a Hebrew word's drawn backwards).
  std::size_t start = 0;
  std::size_t length = 0;
  // Where it stands in DecodeBytes of the message, the text a box shows (Hebrew in reading
  // order): [shown_start, shown_start + shown_length). Outside Hebrew they are start and length;
  // in Hebrew the bytes of a word of Hebrew and Latin letters stretch further.
  std::size_t shown_start = 0;
  std::size_t shown_length = 0;
  friend bool operator==(const Misspelling&, const Misspelling&) = default;
};

class SpellChecker {
 public:
  // Messages are bytes drawn with the font of `page` (the language's font).
  SpellChecker(std::shared_ptr<const SpellDictionary> dictionary, CodePage page);

  CodePage page() const { return page_; }

  // The misspelt words of a message in reading order, numbers and everything the lists hold
  // left out.
  std::vector<Misspelling> Check(std::string_view message);

  // Up to kMaxSuggestions words the dictionary offers for a misspelt one (UTF-8), best first:
  // only words the font can draw, each as it will be stored (typographic apostrophes as the
  // game draws them), none holding a "*" that would make a control code. It reads the shared
  // dictionary only, so another thread may ask it while Check runs: a suggestion can take the
  // best part of a second (Hebrew).
  std::vector<std::string> Suggest(std::string_view word) const;

  // The glossary's terms (UTF-8), one or more words each, in place of those given before.
  void SetTerms(const std::vector<std::string>& terms);

  // Reads the word list at path (a file that does not exist yet is empty) and adds words to it
  // from now on. A file that cannot be read, or is no word list, gives its error and no words;
  // adding to it is then refused too, so that nothing in it is lost.
  std::optional<FileError> UseWordList(const std::string& path);
  const std::string& word_list_path() const { return word_list_path_; }

  // "Add to the project's word list": the word is written to the word list and spelt right from
  // now on. Refused, with the file left as it was, when no word list is in use or it cannot be
  // written; the word is then not taken.
  std::optional<FileError> AddToWordList(std::string_view word);

  // "Ignore in this run": spelt right until the checker goes; nothing is written.
  void IgnoreInThisRun(std::string_view word);

 private:
  bool DictionarySpells(const std::u32string& word);

  std::shared_ptr<const SpellDictionary> dictionary_;
  CodePage page_;
  PhraseList terms_;
  PhraseList word_list_;
  PhraseList ignored_;
  std::string word_list_path_;
  // What the dictionary said of each word met, by its UTF-8.
  std::unordered_map<std::string, bool> verdicts_;
};

}  // namespace pemo
