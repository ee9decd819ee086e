/*
 * Goes through the model's entries in order and passes each message's original and translation to
 * one collector, which gathers the hits. Dialogue entries give their table's rows; other entries
 * give strings paired by key with their translations. The needle is prepared twice, once for each
 * side's font, since one may be stored in drawing order and the other not.
 */
#include "project/project_search.h"

#include <optional>

#include "text/case_blind.h"
#include "text/visual_order.h"

namespace pemo {
namespace {

// The needle as a text of the font is stored: drawing order for Hebrew.
CaseBlindSearch NeedleFor(std::u32string_view needle, CodePage page) {
  if (InVisualOrder(page)) return CaseBlindSearch(LogicalToVisual(needle));
  return CaseBlindSearch(needle);
}

class HitCollector {
 public:
  HitCollector(const ProjectModel& model, std::u32string_view needle)
      : original_page_(model.OriginalFont()),
        translation_page_(model.Target().font),
        original_(NeedleFor(needle, original_page_)),
        translation_(NeedleFor(needle, translation_page_)) {}

  void Look(std::size_t entry, int number, std::string_view original,
            std::string_view translation) {
    Add(entry, number, SearchField::kOriginal, original, original_, original_page_);
    Add(entry, number, SearchField::kTranslation, translation, translation_, translation_page_);
  }

  // Moves the hits out, so it is called once, after the last Look.
  std::vector<SearchHit> Take() { return std::move(hits_); }

 private:
  // Adds at most one hit for a text, at the position FindIn returns, even when the needle occurs
  // there again.
  void Add(std::size_t entry, int number, SearchField field, std::string_view text,
           const CaseBlindSearch& search, CodePage page) {
    const std::optional<std::size_t> at = search.FindIn(text, page);
    if (!at) return;
    hits_.push_back({entry, number, field, std::string(text), *at, search.Length()});
  }

  // The pages stand before the searches because members are initialised in this order and each
  // search is built from its page.
  CodePage original_page_;
  CodePage translation_page_;
  CaseBlindSearch original_;
  CaseBlindSearch translation_;
  std::vector<SearchHit> hits_;
};

}  // namespace

std::vector<SearchHit> SearchProject(const ProjectModel& model, std::u32string_view needle) {
  if (needle.empty()) return {};
  HitCollector hits(model, needle);
  for (std::size_t entry = 0; entry < model.entries().size(); ++entry) {
    if (const MessageTable* messages = model.Messages(entry)) {
      for (const MessageRow& row : messages->rows) {
        if (row.real_index == 0) continue;  // no message: its original is empty
        hits.Look(entry, row.real_index, row.original_message, row.new_message);
      }
      continue;
    }
    const GameText* text = model.Text(entry);
    const GameTextTranslations* translations = model.Translations(entry);
    // An entry without a message table or game text adds no hits, and the search goes on with the
    // next.
    if (text == nullptr || translations == nullptr) continue;
    // Both go by ascending key: one walk of each.
    auto translation = translations->begin();
    // With strings 3 and 5 and translations 2 and 5, string 3 passes over 2, stops at 5 and counts
    // as blank; string 5 then matches.
    for (const GameString& string : text->strings) {
      while (translation != translations->end() && translation->first < string.key) ++translation;
      const std::string_view translated =
          translation != translations->end() && translation->first == string.key
              ? std::string_view(translation->second)
              : std::string_view();
      hits.Look(entry, string.key, string.text, translated);
    }
  }
  return hits.Take();
}

}  // namespace pemo
