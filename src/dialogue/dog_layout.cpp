#include "dialogue/dog_layout.h"

namespace pemo {
namespace {

// Data offsets (the game's) count from file offset 20.
constexpr std::int64_t kDataStart = 20;

bool WordFits(std::int64_t word) { return word >= 0 && word <= kMaxPointerWord; }

}  // namespace

bool DogLayout::PointerWordsFit() const {
  return WordFits(word1) && WordFits(word2) && WordFits(word3);
}

std::int64_t DogRecordSize(TextBlock block, std::int64_t length) {
  switch (block) {
    case TextBlock::kProtagonist:
    case TextBlock::kOther:
      // Three control bytes, the length byte, the text, then 1 to 4 zero bytes.
      return 4 + length + (4 - length % 4);
    case TextBlock::kCutscene:
      return 4 + length;
    case TextBlock::kFurther:
      return 1 + length;
  }
  return 1 + length;
}

DogLayout ComputeDogLayout(const DialogueHeader& header, const std::vector<MessageRow>& rows) {
  DogLayout layout;
  const std::int64_t text_start = header.text_start;
  const std::int64_t word3_gap =
      header.word3_gap >= 1 && header.word3_gap <= 4 ? header.word3_gap : 4;

  // p is the offset of the last byte written so far.
  std::int64_t p = text_start;
  // Ends of the last two rows of the leading block-1 run: the game starts the other character's
  // records at the last byte of the row before the last, since the reader takes one more record
  // into block 1 after its loop.
  std::int64_t block1_last_end = text_start;
  std::int64_t block1_before_last_end = text_start;
  int block1_rows = 0;
  bool in_block1_run = true;
  std::int64_t end_of_block2 = text_start;
  std::int64_t end_of_block3 = text_start;

  // Block 4: the greeting G is the first non-empty row that starts at or after the offset
  // pointer word 3 names; R is the next non-empty row after it.
  bool block4_started = false;
  std::int64_t talk_offset = 0;
  int greeting = -1;
  std::int64_t greeting_pad = 0;
  std::int64_t empties_after_greeting = 0;
  bool reply_found = false;

  const int count = static_cast<int>(rows.size());
  for (int i = 0; i < count; ++i) {
    const MessageRow& row = rows[i];
    const std::int64_t n = static_cast<std::int64_t>(row.new_message.size());
    if (layout.first_too_long < 0 && n > kMaxMessageLength) layout.first_too_long = i;

    if (row.block != TextBlock::kFurther) {
      p += DogRecordSize(row.block, n);
      if (row.block == TextBlock::kProtagonist && in_block1_run) {
        block1_before_last_end = block1_last_end;
        block1_last_end = p;
        ++block1_rows;
      } else {
        in_block1_run = false;
      }
      if (row.block != TextBlock::kCutscene) end_of_block2 = p;
      end_of_block3 = p;
      continue;
    }

    in_block1_run = false;
    if (!block4_started) {
      block4_started = true;
      talk_offset = end_of_block3 + word3_gap;
    }
    const std::int64_t start = p + 1;
    if (greeting < 0) {
      if (n > 0 && start >= talk_offset) {
        greeting = i;
        // The game moves on to the next even data offset after the greeting's last text byte.
        greeting_pad = (start + n - kDataStart) % 2 == 0 ? 1 : 0;
      }
    } else if (!reply_found) {
      if (n == 0) {
        ++empties_after_greeting;
      } else {
        reply_found = true;
        p += greeting_pad - empties_after_greeting;
        layout.talk_pad_begin = greeting + 1;
        layout.talk_pad_end = i;
        layout.talk_pad_bytes = static_cast<int>(greeting_pad);
      }
    }
    p += 1 + n;
  }

  layout.word1 = (block1_rows >= 2 ? block1_before_last_end : text_start) - kDataStart;
  layout.word2 = end_of_block2 - kDataStart;
  layout.word3 = end_of_block3 + word3_gap - kDataStart;
  layout.file_size = p + 1;
  return layout;
}

}  // namespace pemo
