/*
 * Turns dialogue tables into plain messages, and the translated ones among those into pairs of PO
 * text for one language. IsTranslated decides which messages PairsOfTables takes, so an untouched
 * message gives neither a pair nor a left-out place.
 */
#include "memory/translation_table.h"

#include <utility>

#include "memory/suggestions.h"
#include "po/po_text.h"
#include "text/control_codes.h"

namespace pemo {

TranslationTable TableOfDialogue(std::string entry, const MessageTable& table) {
  TranslationTable result;
  result.entry = std::move(entry);
  result.messages.reserve(table.rows.size());
  for (const MessageRow& row : table.rows) {
    // Number 0 names no message, so no message of the result carries it; the reserve above is only
    // an upper bound.
    if (row.real_index == 0) continue;
    result.messages.push_back(
        {row.real_index, std::string(row.original_message.view()), row.new_message});
  }
  return result;
}

bool IsTranslated(const TranslatedMessage& message) {
  return !message.translation.empty() && message.translation != message.original;
}

bool HasWordsToTranslate(std::string_view original) { return !HideControlCodes(original).empty(); }

TablePairs PairsOfTables(std::span<const TranslationTable> tables, std::string_view language,
                         CodePage page) {
  TablePairs result;
  for (const TranslationTable& table : tables) {
    for (const TranslatedMessage& message : table.messages) {
      if (!IsTranslated(message)) continue;
      std::optional<std::string> original = MessageToPoText(message.original, kOriginalPage);
      std::optional<std::string> translation = MessageToPoText(message.translation, page);
      // Both texts must convert, or the pair is dropped as a whole. The place is listed once even
      // when both fail, and the loop goes on with the next message.
      if (!original || !translation) {
        result.left_out.push_back({table.entry, message.number});
        continue;
      }
      result.pairs.push_back({std::string(language), std::move(*original), std::move(*translation),
                              table.entry, message.number});
    }
  }
  return result;
}

}  // namespace pemo
