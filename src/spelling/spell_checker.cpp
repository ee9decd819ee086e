/*
 * Cuts a message into words, lets the three phrase lists mark what they cover, and asks the
 * dictionary about the rest through a cache of its verdicts. Suggestions go the other way: the
 * dictionary's words are turned into the code page's bytes and back, so that what is offered is
 * what a message can hold. Check writes to the cache without a lock, while Suggest never touches
 * it or the lists, which is why only Suggest may run beside it.
 */
#include "spelling/spell_checker.h"

#include <algorithm>
#include <utility>

#include "spelling/message_words.h"
#include "spelling/word_list_file.h"
#include "text/text_encoding.h"
#include "text/utf8.h"
#include "text/word_letters.h"

namespace pemo {
namespace {

// Longer words are misspelt without asking the dictionary: hunspell's dictionaries hold none,
// and the compound rules of some (German) take long over a long run of letters.
constexpr std::size_t kLongestWord = 100;

// Enough for every distinct word of a whole game's translation; past it the verdicts start
// again, so that a long run's memory stays bounded.
constexpr std::size_t kMostVerdicts = 1 << 17;

// Bytes that are not UTF-8 give an empty text; a phrase list leaves that out, as it has no words.
std::u32string Characters(std::string_view utf8) {
  return DecodeUtf8(utf8).value_or(std::u32string());
}

}  // namespace

SpellChecker::SpellChecker(std::shared_ptr<const SpellDictionary> dictionary, CodePage page)
    : dictionary_(std::move(dictionary)), page_(page) {}

// The length counts characters, not UTF-8 bytes: a word of 100 is still looked up, one of 101 is
// not. Without a dictionary, words within the limit pass as spelt right.
bool SpellChecker::DictionarySpells(const std::u32string& word) {
  if (word.size() > kLongestWord) return false;
  std::string utf8 = EncodeUtf8(word);
  if (const auto known = verdicts_.find(utf8); known != verdicts_.end()) return known->second;
  const bool spelt = !dictionary_ || dictionary_->Spell(utf8);
  // The cache is emptied before the insertion, never after it, so it holds at most 131072 verdicts
  // and the new one survives.
  if (verdicts_.size() >= kMostVerdicts) verdicts_.clear();
  verdicts_.emplace(std::move(utf8), spelt);
  return spelt;
}

std::vector<Misspelling> SpellChecker::Check(std::string_view message) {
  std::vector<Misspelling> found;
  const std::vector<MessageWord> words = MessageWords(message, page_);
  if (words.empty()) return found;
  std::vector<std::u32string> folded;
  folded.reserve(words.size());
  for (const MessageWord& word : words) folded.push_back(FoldCase(word.text));
  // The lists mark whole phrases before any word is judged, since a phrase can take in words
  // further on. They only set flags, so their order does not matter.
  std::vector<bool> covered(words.size(), false);
  terms_.MarkCovered(words, folded, covered);
  word_list_.MarkCovered(words, folded, covered);
  ignored_.MarkCovered(words, folded, covered);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const MessageWord& word = words[i];
    if (word.number || covered[i] || DictionarySpells(word.text)) continue;
    found.push_back(
        {EncodeUtf8(word.text), word.start, word.length, word.shown_start, word.text.size()});
  }
  return found;
}

std::vector<std::string> SpellChecker::Suggest(std::string_view word) const {
  std::vector<std::string> offered;
  if (!dictionary_ || Characters(word).size() > kLongestWord) return offered;
  for (const std::string& suggestion : dictionary_->Suggest(word)) {
    const std::optional<std::u32string> characters = DecodeUtf8(suggestion);
    if (!characters || characters->find_first_of(U"*\r\n") != std::u32string::npos) continue;
    // A character the font lacks rules the suggestion out. The rest is compared in its stored
    // form, because two suggestions that differ only in their kind of apostrophe may be stored
    // alike, and one stored just like the word would change nothing.
    const EncodedText encoded = EncodeText(*characters, page_);
    if (!encoded.rejected.empty()) continue;
    std::string stored = EncodeUtf8(DecodeBytes(encoded.bytes, page_));
    if (stored == word || std::find(offered.begin(), offered.end(), stored) != offered.end()) {
      continue;
    }
    offered.push_back(std::move(stored));
    // Only accepted suggestions count, so those passed over take no place from later ones.
    if (offered.size() == kMaxSuggestions) break;
  }
  return offered;
}

void SpellChecker::SetTerms(const std::vector<std::string>& terms) {
  terms_ = PhraseList();
  for (const std::string& term : terms) terms_.Add(Characters(term));
}

std::optional<FileError> SpellChecker::UseWordList(const std::string& path) {
  // The path is kept even when reading fails: AddToWordList then goes to the same file, which is
  // read again there and refused with its own error, not with "no word list is in use".
  word_list_path_ = path;
  word_list_ = PhraseList();
  const WordListRead read = LoadWordListFile(path);
  if (read.error) return read.error;
  for (const std::string& word : read.words) word_list_.Add(Characters(word));
  return std::nullopt;
}

std::optional<FileError> SpellChecker::AddToWordList(std::string_view word) {
  if (word_list_path_.empty()) {
    return FileError{FileFailure::kCannotWrite, "", "no word list is in use"};
  }
  // The file comes first, so a word that could not be written is not taken as spelt right in
  // memory either.
  if (auto error = AddToWordListFile(word_list_path_, word)) return error;
  word_list_.Add(Characters(word));
  return std::nullopt;
}

void SpellChecker::IgnoreInThisRun(std::string_view word) { ignored_.Add(Characters(word)); }

}  // namespace pemo
