// Whether translations keep the glossary: the terms a message's original holds (whole words,
// letter case ignored), and a warning for each term whose translation the message's translation
// lacks. The checks of a project (its overview, build, status, check and apply) add these to
// their warnings; an editor shows a message's terms beside the memory's suggestions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "project/glossary.h"
#include "text/code_pages.h"

namespace pemo {

class GlossaryCheck {
 public:
  GlossaryCheck() = default;
  // Originals are bytes drawn with original_font, translations with translation_font.
  GlossaryCheck(std::vector<GlossaryTerm> terms, CodePage original_font, CodePage translation_font);

  bool Empty() const { return terms_.empty(); }
  const std::vector<GlossaryTerm>& terms() const { return terms_; }

  // The terms the original (bytes) holds, in the order they first stand in it.
  std::vector<GlossaryTerm> TermsOf(std::string_view original) const;
  // The same, by index in terms().
  std::vector<std::size_t> TermIndexesOf(std::string_view original) const;

  // The terms the original holds whose translation, when given, the translation lacks (as whole
  // words, letter case ignored), by index in terms(). None for a message not translated yet
  // (blank, or still its original).
  std::vector<std::size_t> Missing(std::string_view original, std::string_view translation) const;

  // A warning for each term Missing finds.
  std::vector<std::string> Warnings(std::string_view original, std::string_view translation) const;

 private:
  struct Entry {
    std::vector<std::u32string> words;              // of the term, case-folded
    std::vector<std::u32string> translation_words;  // of its translation, case-folded
    std::u32string translation_folded;  // for a translation without words ("..."), whole
  };
  // The terms found in the words, by index, in the order they first stand there.
  std::vector<std::size_t> Found(const std::vector<std::u32string>& words) const;

  std::vector<GlossaryTerm> terms_;
  std::vector<Entry> entries_;
  // Terms by their first word, so that a message's word costs one look-up.
  std::unordered_map<std::u32string, std::vector<std::size_t>> by_first_word_;
  CodePage original_font_ = CodePage::kRegular;
  CodePage translation_font_ = CodePage::kRegular;
};

// "the glossary translates "Faye" as "Faïe", which the translation lacks"
std::string MissingTermWarning(const GlossaryTerm& term);

}  // namespace pemo
