// The search across a whole project: every message of every entry, original and translation,
// letter case ignored in the fonts' code pages. Each hit names its entry and message and where in
// the text the match stands, for the project window to list and mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "project/project_model.h"

namespace pemo {

enum class SearchField { kOriginal, kTranslation };

struct SearchHit {
  std::size_t entry = 0;  // in the model's entries
  int number = 0;         // the message's number: a dialogue message's "Real A/A", a string's key
  SearchField field = SearchField::kOriginal;
  std::string text;             // the text holding the match, as stored
  std::size_t match_begin = 0;  // the match's bytes in text
  std::size_t match_length = 0;
};

// Every message whose original or translation holds the needle (the characters as typed), in
// entry order and message order, the original's hit before the translation's. Originals are read
// through the font of the archive's language, translations through the project's; a Hebrew text
// is stored in the order the game draws it, so a needle is looked for there in that order too.
// An empty needle finds nothing.
std::vector<SearchHit> SearchProject(const ProjectModel& model, std::u32string_view needle);

}  // namespace pemo
