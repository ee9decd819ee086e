// The counters of the new file that every change of a new message recomputes over the whole
// table.
#pragma once

#include <cstdint>
#include <string>

#include "dialogue/dog_layout.h"
#include "dialogue/message_table.h"

namespace pemo {

struct NewFileTotals {
  std::int64_t new_text_size = 0;  // NewTextSize: the sum of every "New length"
  std::int64_t new_file_size = 0;  // NewFileSize: the size of the file the writer would write
  int blank_message_count = 0;     // BlankMessageCount
  int invalid_message_count = 0;   // rows whose "Bad" is 1, counted in the same pass
  DogLayout layout;                // what new_file_size was taken from
};

// A message is blank when its original is not empty and its new message is.
inline bool IsBlankMessage(const MessageRow& row) {
  return row.OriginalLength() > 0 && row.NewLength() == 0;
}

// The new file's totals. The file size comes from the writer's own layout, so "File size" is
// always the size of the file that creating it now would give.
NewFileTotals ComputeNewFileTotals(const MessageTable& table, const DialogueHeader& header);

}  // namespace pemo
