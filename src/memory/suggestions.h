// What the memory offers for the message being translated: up to three pairs whose originals
// are the same as its original or at least 75 % alike, and the translation of one put into the
// message with the message's own control codes.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "memory/memory_pair.h"
#include "memory/memory_store.h"
#include "memory/similarity.h"
#include "po/po_text.h"
#include "text/code_pages.h"

namespace pemo {

inline constexpr std::size_t kMaxSuggestions = 3;

// The originals of the game's files are English, drawn with the regular font: their memory text
// is read through its code page.
inline constexpr CodePage kOriginalPage = CodePage::kRegular;

struct Suggestion {
  MemoryPair pair;     // the original and translation offered, and the first place that holds them
  int places = 1;      // the places that hold the same pair
  bool exact = false;  // the same original, control codes and all
  int score = 100;     // how alike the originals are without their codes, in per cent
  // The words of pair.original that the message's original does not have (in characters of
  // pair.original): what to change in the translation.
  std::vector<TextSpan> differing;
};

struct SuggestionsResult {
  std::vector<Suggestion> suggestions;
  std::optional<FileError> error;  // a memory could not be read; the others' suggestions stand
};

// The suggestions for the message whose original is `original` (its bytes) into `language`,
// from the memories in their order (the open project's, then the user's): exact ones first, the
// translation most places hold first among them, then the most alike. A pair offered by an
// earlier memory is not offered again by a later one.
SuggestionsResult Suggest(std::span<MemoryStore* const> memories, std::string_view original,
                          std::string_view language);

// The stored form of `translation` (bytes) with the control codes of the message's `original`
// in their places: its own codes taken out, its runs of codes being where the original's go, as
// typing it with the codes hidden would store it.
std::string PlaceControlCodes(std::string_view translation, std::string_view original);

// A suggestion's translation (memory text) as the bytes of the message whose original is
// `original`, drawn with the font of `page`, its codes placed as PlaceControlCodes does. A
// character the font cannot draw is a problem, and no bytes are given.
MessageFromPoText PlaceSuggestion(std::string_view translation, std::string_view original,
                                  CodePage page);

}  // namespace pemo
