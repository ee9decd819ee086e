// Repeats across a project's translation files: originals translated in more than one way, and
// what filling the untranslated repeats of translated originals would put where, from the
// project itself or from the memory. Nothing here changes a table: the caller applies the fills
// (and marks them to be reviewed).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "memory/memory_store.h"
#include "memory/translation_table.h"
#include "text/code_pages.h"

namespace pemo {

// One way an original is translated, and every place that translates it so.
struct TranslationVariant {
  std::string translation;
  std::vector<MessagePlace> places;
};

// An original (bytes) that translated messages give different translations, the one most places
// hold first (the first found among equals).
struct DifferentTranslations {
  std::string original;
  std::vector<TranslationVariant> variants;
};

// Every original translated in more than one way, in the order its first place comes in the
// tables. Messages not translated yet (IsTranslated) are not counted.
std::vector<DifferentTranslations> FindDifferentTranslations(
    std::span<const TranslationTable> tables);

// The translation one untranslated message is to get.
struct Fill {
  std::size_t table = 0;    // index in the tables given
  std::size_t message = 0;  // index in that table's messages
  std::string translation;  // bytes, the message's new translation
  // Where the translation was found: a place of the tables, or the pair's place in the memory
  // (its entry empty when the memory does not know it).
  MessagePlace from;
};

// Every message not translated yet whose original equals that of a translated message, with
// that translation (the one most places hold, when there are several), in table order.
// Originals of control codes alone are left as they are.
std::vector<Fill> FillRepeats(std::span<const TranslationTable> tables);

// A message the memory had a translation for that its font cannot draw.
struct UnfilledMessage {
  std::size_t table = 0;
  std::size_t message = 0;
  std::u32string rejected;  // the characters the font cannot draw, in order
};

struct MemoryFillResult {
  std::vector<Fill> fills;
  std::vector<UnfilledMessage> unfilled;
  std::optional<FileError> error;  // a memory could not be read: then nothing is filled
};

// Every message not translated yet whose original the memories (in their order) hold exactly in
// `language`: the translation of the message's own place when a memory has it, else the one most
// places hold. Translations are turned into the bytes of the font of `page`.
MemoryFillResult FillFromMemory(std::span<const TranslationTable> tables,
                                std::span<MemoryStore* const> memories, std::string_view language,
                                CodePage page);

}  // namespace pemo
