// The shape of the dialogue file that would be written for a table right now: record sizes,
// the three pointer words, the pad byte between the two "talked before" lines and the total
// size. The writer lays the file out by it, and the "File size" counter reads its total, so the
// two can never disagree.
#pragma once

#include <cstdint>
#include <vector>

#include "dialogue/message_table.h"

namespace pemo {

// A text's length is one byte.
inline constexpr int kMaxMessageLength = 255;
// The game stops with an error on a longer cutscene file name.
inline constexpr int kMaxCutsceneNameLength = 20;
// Pointer words are stored as unsigned 16-bit numbers, but the editor reads them into 16-bit
// signed arithmetic and stops above 32,752; a file is only written when the editor can open it
// again, so that limit holds for writing too.
inline constexpr std::int64_t kMaxPointerWord = 32752;
// The bank length word keeps bits 0 to 27 for the number of bytes after it.
inline constexpr std::int64_t kMaxBankLength = (std::int64_t{1} << 28) - 1;

struct DogLayout {
  std::int64_t file_size = 0;  // bytes of the whole file
  // Pointer word values as they would be stored; they may lie outside 0..kMaxPointerWord, in
  // which case the file cannot be written (see PointerWordsFit).
  std::int64_t word1 = 0;
  std::int64_t word2 = 0;
  std::int64_t word3 = 0;
  // Between the greeting G and the reply R of block 4 the writer puts exactly the zero bytes the
  // game's alignment needs: rows [talk_pad_begin, talk_pad_end) (all empty) are not written, and
  // talk_pad_bytes (0 or 1) zero bytes stand in their place. -1 when there is no such pair.
  int talk_pad_begin = -1;
  int talk_pad_end = -1;
  int talk_pad_bytes = 0;
  // Index of the first row whose new message is longer than kMaxMessageLength, or -1.
  int first_too_long = -1;

  bool PointerWordsFit() const;
  bool BankLengthFits() const { return file_size - 12 <= kMaxBankLength; }
};

// Size in bytes of one record of the given block carrying a text of `length` bytes.
std::int64_t DogRecordSize(TextBlock block, std::int64_t length);

// One pass over the rows, using each row's new message; no allocation.
DogLayout ComputeDogLayout(const DialogueHeader& header, const std::vector<MessageRow>& rows);

}  // namespace pemo
