// The editor's model of one loaded dialogue file: one row per message, in file order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/shared_text.h"

namespace pemo {

// The text block a message belongs to; the numbers are those the table shows.
enum class TextBlock : int {
  kProtagonist = 1,  // full records, the protagonist's lines
  kOther = 2,        // full records, the other character's lines
  kCutscene = 3,     // one cutscene record: the cutscene file name
  kFurther = 4,      // plain records up to the end of the file
};

inline int BlockNumber(TextBlock block) { return static_cast<int>(block); }

// What the reader derives from the file's fixed part and keeps for the writer and the counters.
struct DialogueHeader {
  int length_flags = 0;  // high nibble of the byte at offset 8
  int text_start = 0;    // 52 + 96 * |LevelCount|: offset of the last byte before block 1
  int block1_limit = 0;  // pointer word 1 + 15
  int block2_limit = 0;  // pointer word 2 + 15
  // Distance from the last byte of block 3 to the offset that pointer word 3 names in the loaded
  // file (1 to 4); the writer keeps it so the game finds the "talked before" lines where it
  // expects them.
  int word3_gap = 4;
};

// One message. Text cells are bytes, one byte per character, exactly as in the file; the
// original message views the loaded file's buffer, which it shares with the other rows.
// Numeric cells are typed; 0 stands for the empty cell where the table shows none.
// The fields every keystroke's totals read (block, "Bad", "Real A/A" and the two lengths) come
// first, so that one pass over a large table touches one cache line per row.
struct MessageRow {
  // Written out so that a new row gets only the initialisers below: a defaulted constructor makes
  // `rows.emplace_back()` clear the whole row first, which is most of the cost of reading a large
  // file.
  MessageRow() {}

  int real_index = 0;  // "Real A/A": 1..N among non-empty originals, 0 = empty cell
  TextBlock block = TextBlock::kProtagonist;
  int bad = 0;    // "Bad": 1 when the new message was invalid when last current
  int index = 0;  // "A/A": 1..R
  std::string new_message;
  SharedText original_message;
  int number_in_block = 0;
  int real_number_in_block = 0;                 // 0 = empty cell
  std::array<std::uint8_t, 3> control_bytes{};  // "1st cc", "2nd cc", "3rd cc"
  std::string smf_index;                        // "SMF A/A", kept as the text read

  int OriginalLength() const { return static_cast<int>(original_message.size()); }
  int NewLength() const { return static_cast<int>(new_message.size()); }
};

// The fourteen columns in their order; the headers are the texts of ColumnHeader().
enum class Column : int {
  kRealIndex,
  kIndex,
  kBlock,
  kNumberInBlock,
  kRealNumberInBlock,
  kOriginalMessage,
  kNewMessage,
  kOriginalLength,
  kNewLength,
  kBad,
  kFirstCc,
  kSecondCc,
  kThirdCc,
  kSmfIndex,
};
inline constexpr int kColumnCount = 14;

std::string_view ColumnHeader(Column column);

// The text a cell holds, as the table shows it ("" for an empty numeric cell).
std::string CellText(const MessageRow& row, Column column);

struct MessageTable {
  std::vector<MessageRow> rows;
  int real_message_count = 0;                   // RealMessageCount
  std::array<int, 4> real_messages_in_block{};  // RealMessagesInBlock, blocks 1 to 4

  int RealMessagesInBlock(TextBlock block) const {
    return real_messages_in_block[BlockNumber(block) - 1];
  }
  // The row whose "Real A/A" is real_index, or nullptr.
  const MessageRow* FindByRealIndex(int real_index) const;
  MessageRow* FindByRealIndex(int real_index);
};

}  // namespace pemo
