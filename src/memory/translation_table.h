// The messages of one translation file as the memory, the repeats and the consistency checks
// take them: each with its number, its original and its translation, as bytes. Dialogue files
// and the game's other text both come to this shape.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "memory/memory_pair.h"
#include "text/code_pages.h"

namespace pemo {

struct TranslatedMessage {
  int number = 0;  // in its entry: a dialogue message's "Real A/A", a game text string's key
  std::string original;
  std::string translation;  // blank when not translated yet
};

struct TranslationTable {
  std::string entry;  // "FAYE1.DOG", "QUEEN2.JAS"
  std::vector<TranslatedMessage> messages;
};

// Where a message stands: its entry and its number there.
struct MessagePlace {
  std::string entry;
  int number = 0;
  friend bool operator==(const MessagePlace&, const MessagePlace&) = default;
};

// The messages of a dialogue file's table that have an original, with their new messages.
TranslationTable TableOfDialogue(std::string entry, const MessageTable& table);

// A translation that is blank, or the original itself, is still to be made.
bool IsTranslated(const TranslatedMessage& message);

// Whether anything of the message can be translated at all: an original of control codes alone
// always keeps its original (the window shows "*" for it).
bool HasWordsToTranslate(std::string_view original);

struct TablePairs {
  std::vector<MemoryPair> pairs;
  // Translated messages whose original or translation holds a zero byte, which no text can.
  std::vector<MessagePlace> left_out;
};

// The pairs of every translated message into `language`, the translations read through the code
// page of the font they are drawn with, the originals through the regular font's.
TablePairs PairsOfTables(std::span<const TranslationTable> tables, std::string_view language,
                         CodePage page);

}  // namespace pemo
