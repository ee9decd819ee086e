/*
 * Finds glossary terms in an original and tells which of their translations are absent from the
 * translated message. The constructor splits each term and its translation into case-folded words
 * and indexes terms by first word. Messages are decoded with their own side's code page and split
 * by the same FoldedWords, so both sides compare alike. Warnings builds on Missing, which like
 * TermIndexesOf relies on Found.
 */
#include "project/glossary_check.h"

#include <algorithm>
#include <utility>

#include "text/text_encoding.h"
#include "text/utf8.h"
#include "text/word_letters.h"

namespace pemo {
namespace {

bool InWord(char32_t ch) { return IsWordLetter(ch) || IsDigitCharacter(ch); }

// The words of a text as a reader takes them: runs of letters and digits, control codes and line
// breaks between them, each case-folded.
std::vector<std::u32string> FoldedWords(std::u32string_view text) {
  // Each letter piece is split by itself, so a word never runs across a control code or line
  // break. Words on either side of one still end up next to each other in the list, so a phrase
  // broken over two lines is found.
  std::vector<std::u32string> words;
  for (const TextPiece& piece : SplitPieces(text)) {
    if (piece.kind != PieceKind::kLetters) continue;
    const std::u32string_view letters = text.substr(piece.start, piece.length);
    std::size_t i = 0;
    while (i < letters.size()) {
      if (!InWord(letters[i])) {
        ++i;
        continue;
      }
      const std::size_t start = i;
      while (i < letters.size() && InWord(letters[i])) ++i;
      words.push_back(FoldCase(letters.substr(start, i - start)));
    }
  }
  return words;
}

bool HoldsAt(const std::vector<std::u32string>& words, std::size_t at,
             const std::vector<std::u32string>& phrase) {
  // The length test has to come first, since std::equal does not check the end of the second
  // range. With 5 words and a phrase of 2, the last position that fits is 3.
  if (phrase.empty() || at + phrase.size() > words.size()) return false;
  return std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<std::ptrdiff_t>(at));
}

bool Holds(const std::vector<std::u32string>& words, const std::vector<std::u32string>& phrase) {
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (HoldsAt(words, at, phrase)) return true;
  }
  return false;
}

// Compares raw bytes, before either side is decoded.
bool NotTranslatedYet(std::string_view original, std::string_view translation) {
  return translation.empty() || translation == original;
}

}  // namespace

GlossaryCheck::GlossaryCheck(std::vector<GlossaryTerm> terms, CodePage original_font,
                             CodePage translation_font)
    : terms_(std::move(terms)), original_font_(original_font), translation_font_(translation_font) {
  entries_.reserve(terms_.size());
  for (std::size_t i = 0; i < terms_.size(); ++i) {
    const GlossaryTerm& term = terms_[i];
    Entry entry;
    entry.words = FoldedWords(DecodeUtf8(term.term).value_or(std::u32string()));
    const std::u32string translation = DecodeUtf8(term.translation).value_or(std::u32string());
    entry.translation_words = FoldedWords(translation);
    entry.translation_folded = FoldCase(translation);
    // A term without a word of its own ("...") is never found.
    if (!entry.words.empty()) by_first_word_[entry.words.front()].push_back(i);
    // Added even for a term without words, so that entries_[i] always belongs to terms_[i]. The
    // move comes last because the index above still reads entry.words.
    entries_.push_back(std::move(entry));
  }
}

// Looks up each word as a possible first word, then compares the whole phrase there. Terms may
// overlap: "Faye Russell" yields both "Faye" and "Faye Russell" when the glossary has both, in
// glossary order as they start at the same word.
std::vector<std::size_t> GlossaryCheck::Found(const std::vector<std::u32string>& words) const {
  std::vector<std::size_t> found;
  std::vector<bool> seen(terms_.size(), false);
  for (std::size_t at = 0; at < words.size(); ++at) {
    const auto candidates = by_first_word_.find(words[at]);
    if (candidates == by_first_word_.end()) continue;
    for (const std::size_t term : candidates->second) {
      // A term is marked seen only once its whole phrase matches, so a failed try at one position
      // does not hide a later match.
      if (seen[term] || !HoldsAt(words, at, entries_[term].words)) continue;
      seen[term] = true;
      found.push_back(term);
    }
  }
  return found;
}

std::vector<std::size_t> GlossaryCheck::TermIndexesOf(std::string_view original) const {
  if (terms_.empty()) return {};
  return Found(FoldedWords(DecodeBytes(original, original_font_)));
}

std::vector<GlossaryTerm> GlossaryCheck::TermsOf(std::string_view original) const {
  std::vector<GlossaryTerm> terms;
  for (const std::size_t term : TermIndexesOf(original)) terms.push_back(terms_[term]);
  return terms;
}

// The cheap tests come first: the translation is decoded only when the original holds at least one
// term.
std::vector<std::size_t> GlossaryCheck::Missing(std::string_view original,
                                                std::string_view translation) const {
  std::vector<std::size_t> missing;
  if (terms_.empty() || NotTranslatedYet(original, translation)) return missing;
  const std::vector<std::size_t> found = Found(FoldedWords(DecodeBytes(original, original_font_)));
  if (found.empty()) return missing;
  const std::u32string text = DecodeBytes(translation, translation_font_);
  const std::vector<std::u32string> words = FoldedWords(text);
  std::u32string folded;  // only for a term's translation without words
  for (const std::size_t term : found) {
    const Entry& entry = entries_[term];
    // A term with no translation yet has nothing to be checked against.
    if (terms_[term].translation.empty()) continue;
    bool kept = false;
    if (!entry.translation_words.empty()) {
      kept = Holds(words, entry.translation_words);
    } else {
      // Folded at most once for a message with text, and only when a term needs it.
      if (folded.empty()) folded = FoldCase(text);
      // A translation such as "..." has no words to compare, so it is looked for as a plain
      // substring, which may stand inside a longer run.
      kept = folded.find(entry.translation_folded) != std::u32string::npos;
    }
    if (!kept) missing.push_back(term);
  }
  return missing;
}

std::vector<std::string> GlossaryCheck::Warnings(std::string_view original,
                                                 std::string_view translation) const {
  std::vector<std::string> warnings;
  for (const std::size_t term : Missing(original, translation)) {
    warnings.push_back(MissingTermWarning(terms_[term]));
  }
  return warnings;
}

std::string MissingTermWarning(const GlossaryTerm& term) {
  return "the glossary translates \"" + term.term + "\" as \"" + term.translation +
         "\", which the translation lacks";
}

}  // namespace pemo
