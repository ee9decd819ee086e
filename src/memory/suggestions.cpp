/*
 * Gathers suggestions from several memories in two passes and fits a chosen translation to the
 * message's control codes. Suggest first asks each memory for identical originals; only if fewer
 * than three turn up does it score near ones by the edit distance of their plain texts. Both
 * passes share the set of pairs already offered and the first error met, and a memory that fails
 * is skipped in that pass while the others go on.
 */
#include "memory/suggestions.h"

#include <algorithm>
#include <set>
#include <utility>

#include "memory/plain_text.h"
#include "text/control_codes.h"

namespace pemo {
namespace {

// Candidates scored for each memory: enough that the three best are among them.
constexpr std::size_t kCandidatesToScore = 24;

// The memory is set only for pairs that are merely alike, whose places are still to be counted; an
// exact match brings its count along and leaves it null.
struct Found {
  Suggestion suggestion;
  MemoryStore* memory = nullptr;
};

}  // namespace

SuggestionsResult Suggest(std::span<MemoryStore* const> memories, std::string_view original,
                          std::string_view language) {
  SuggestionsResult result;
  const std::optional<std::string> text = MessageToPoText(original, kOriginalPage);
  // An original that cannot be turned into memory text gives an empty result without an error.
  if (!text) return result;
  const std::u32string characters = *DecodeUtf8(*text);
  const std::u32string plain = PlainText(characters);

  std::vector<Found> found;
  std::set<std::pair<std::string, std::string>> offered;  // (original, translation)
  const auto note = [&](const std::optional<FileError>& error) {
    if (error && !result.error) result.error = error;
    return error.has_value();
  };
  for (MemoryStore* memory : memories) {
    MemoryStore::MatchesResult exact = memory->Exact(*text, language);
    if (note(exact.error)) continue;
    for (MemoryMatch& match : exact.matches) {
      // The strings are copied into the set before the pair is moved from below. A failed
      // insertion means an earlier match had the same pair.
      if (!offered.emplace(match.pair.original, match.pair.translation).second) continue;
      Found each;
      each.suggestion.pair = std::move(match.pair);
      each.suggestion.places = match.places;
      each.suggestion.exact = true;
      found.push_back(std::move(each));
    }
  }
  // Exact ones come first: three of them leave no room for the others.
  if (found.size() < kMaxSuggestions) {
    std::vector<Found> alike;
    for (MemoryStore* memory : memories) {
      MemoryStore::PairsResult candidates = memory->Candidates(plain, language, kCandidatesToScore);
      if (note(candidates.error)) continue;
      for (MemoryPair& pair : candidates.pairs) {
        // A candidate with the very same original belongs to the exact pass, even though its plain
        // text would score 100 here.
        if (pair.original == *text || offered.contains({pair.original, pair.translation})) {
          continue;
        }
        const std::optional<std::u32string> other = PlainTextOfUtf8(pair.original);
        if (!other) continue;
        const std::optional<int> score = OfferedSimilarity(*other, plain);
        if (!score) continue;
        offered.emplace(pair.original, pair.translation);
        Found each;
        each.suggestion.pair = std::move(pair);
        each.suggestion.score = *score;
        each.memory = memory;
        alike.push_back(std::move(each));
      }
    }
    // The sort is stable, so equal scores keep the order of the memories and, within one, the
    // order of its candidates.
    std::ranges::stable_sort(alike, std::greater<>(),
                             [](const Found& each) { return each.suggestion.score; });
    for (Found& each : alike) found.push_back(std::move(each));
  }
  // Cutting before the loop below keeps the count queries to three at most. With two exact matches
  // and four alike, the two and the best scored of the four remain.
  if (found.size() > kMaxSuggestions) found.resize(kMaxSuggestions);

  for (Found& each : found) {
    Suggestion& suggestion = each.suggestion;
    if (each.memory != nullptr) {
      const MemoryStore::CountResult places = each.memory->Places(suggestion.pair);
      // If the count fails, the suggestion is still offered, with its default of one place.
      if (!note(places.error)) suggestion.places = static_cast<int>(places.pairs);
    }
    if (!suggestion.exact) {
      // Compares the texts with their control codes, not the plain ones used for scoring, so that
      // the spans fit pair.original as it is stored.
      suggestion.differing = DifferingWords(*DecodeUtf8(suggestion.pair.original), characters);
    }
    result.suggestions.push_back(std::move(suggestion));
  }
  return result;
}

std::string PlaceControlCodes(std::string_view translation, std::string_view original) {
  // What the original-message box shows for it, the placeholder when its codes hide it all.
  const std::string hidden = HideControlCodes(original);
  // The box is a view into `hidden`, which has to live until the call below has returned.
  const std::string_view box = hidden.empty() ? kPlaceholder : std::string_view(hidden);
  return RebuildControlCodes(HideControlCodes(translation), original, box);
}

MessageFromPoText PlaceSuggestion(std::string_view translation, std::string_view original,
                                  CodePage page) {
  MessageFromPoText message = PoTextToMessage(translation, page, original);
  if (message.problem == PoTextProblem::kNone) {
    message.bytes = PlaceControlCodes(message.bytes, original);
  }
  return message;
}

}  // namespace pemo
