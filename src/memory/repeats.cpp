/*
 * Groups a project's translated messages by original to find differing translations, and works out
 * fills for messages without one. Variants does the grouping for both FindDifferentTranslations
 * and FillRepeats. FillFromMemory asks the given stores instead, turning each original into UTF-8
 * for the lookup and the translation found back into message bytes.
 */
#include "memory/repeats.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "memory/suggestions.h"
#include "po/po_text.h"

namespace pemo {
namespace {

// Every translated original with its variants, in the order of their first places.
std::vector<DifferentTranslations> Variants(std::span<const TranslationTable> tables) {
  std::vector<DifferentTranslations> originals;
  // The keys view the originals inside the tables, not the copies in the result, so they stay
  // valid while the result vector grows.
  std::unordered_map<std::string_view, std::size_t> index;
  for (const TranslationTable& table : tables) {
    for (const TranslatedMessage& message : table.messages) {
      if (!IsTranslated(message)) continue;
      // The size before the insertion is the slot a new original is about to take; for a known
      // one, emplace keeps the earlier index.
      const auto [at, added] = index.emplace(message.original, originals.size());
      if (added) originals.push_back({message.original, {}});
      std::vector<TranslationVariant>& variants = originals[at->second].variants;
      auto same =
          std::ranges::find(variants, message.translation, &TranslationVariant::translation);
      if (same == variants.end()) {
        variants.push_back({message.translation, {}});
        // push_back may move the variants, so the iterator is taken anew.
        same = variants.end() - 1;
      }
      same->places.push_back({table.entry, message.number});
    }
  }
  for (DifferentTranslations& original : originals) {
    std::ranges::stable_sort(original.variants, std::greater<>(),
                             [](const TranslationVariant& v) { return v.places.size(); });
  }
  return originals;
}

bool ToBeFilled(const TranslatedMessage& message) {
  return !IsTranslated(message) && HasWordsToTranslate(message.original);
}

}  // namespace

std::vector<DifferentTranslations> FindDifferentTranslations(
    std::span<const TranslationTable> tables) {
  std::vector<DifferentTranslations> different = Variants(tables);
  std::erase_if(different, [](const DifferentTranslations& d) { return d.variants.size() < 2; });
  return different;
}

std::vector<Fill> FillRepeats(std::span<const TranslationTable> tables) {
  const std::vector<DifferentTranslations> translated = Variants(tables);
  std::unordered_map<std::string_view, const TranslationVariant*> best;
  for (const DifferentTranslations& original : translated) {
    // front() is the variant with most places. It exists because Variants adds an original
    // together with its first variant.
    best.emplace(original.original, &original.variants.front());
  }
  std::vector<Fill> fills;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const std::vector<TranslatedMessage>& messages = tables[t].messages;
    for (std::size_t m = 0; m < messages.size(); ++m) {
      if (!ToBeFilled(messages[m])) continue;
      const auto found = best.find(messages[m].original);
      if (found == best.end()) continue;
      fills.push_back({t, m, found->second->translation, found->second->places.front()});
    }
  }
  return fills;
}

MemoryFillResult FillFromMemory(std::span<const TranslationTable> tables,
                                std::span<MemoryStore* const> memories, std::string_view language,
                                CodePage page) {
  MemoryFillResult result;
  // Starts from an empty result, so fills gathered before the error are dropped.
  const auto failed = [](FileError error) {
    MemoryFillResult failure;
    failure.error = std::move(error);
    return failure;
  };
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const TranslationTable& table = tables[t];
    for (std::size_t m = 0; m < table.messages.size(); ++m) {
      const TranslatedMessage& message = table.messages[m];
      if (!ToBeFilled(message)) continue;
      const std::optional<std::string> text = MessageToPoText(message.original, kOriginalPage);
      if (!text) continue;
      std::optional<MemoryPair> chosen;
      // All memories are asked for the message's own place before any is asked for other places,
      // so a match by place in the last memory wins over a common translation in the first.
      for (MemoryStore* memory : memories) {
        MemoryStore::PairsResult here =
            memory->TranslationsAt(*text, language, table.entry, message.number);
        if (here.error) return failed(std::move(*here.error));
        if (!here.pairs.empty()) {
          chosen = std::move(here.pairs.front());
          break;
        }
      }
      for (std::size_t i = 0; !chosen && i < memories.size(); ++i) {
        MemoryStore::MatchesResult exact = memories[i]->Exact(*text, language);
        if (exact.error) return failed(std::move(*exact.error));
        if (!exact.matches.empty()) chosen = std::move(exact.matches.front().pair);
      }
      if (!chosen) continue;
      MessageFromPoText bytes = PoTextToMessage(chosen->translation, page, message.original);
      // Another translation is not tried when the chosen one cannot be turned into bytes; the
      // message is listed with the rejected characters.
      if (bytes.problem != PoTextProblem::kNone) {
        result.unfilled.push_back({t, m, std::move(bytes.rejected)});
        continue;
      }
      // The message already holds these bytes, so it goes into neither list.
      if (bytes.bytes == message.translation) continue;
      result.fills.push_back({t, m, std::move(bytes.bytes), {chosen->entry, chosen->message}});
    }
  }
  return result;
}

}  // namespace pemo
