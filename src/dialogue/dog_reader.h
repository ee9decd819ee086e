// Reads the bytes of a dialogue file into the message table and the dialogue header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dialogue/message_table.h"
#include "files/file_error.h"

namespace pemo {

// Where the reader reports its progress; the window's progress bar follows it. Its maximum is
// the file size + 1; the reader adds the amounts in order and, when the whole file has been
// read, sets the maximum.
class LoadProgress {
 public:
  virtual ~LoadProgress() = default;
  virtual void Advance(double amount) = 0;
  virtual void SetToMaximum() = 0;
};

enum class LoadStatus {
  kComplete,         // the whole file was read
  kNotDialogueFile,  // wrong magic or bank name
  kStoppedEarly,     // reading stopped; the rows read so far stay in the table
};

enum class StopCause {
  kNone,
  kLevelCount,       // |LevelCount| above 340
  kPointerWord,      // pointer word 1 or 2 above 32,752
  kTooManyMessages,  // a 32,768th message
  kEndOfFile,        // the file ends inside the header or inside blocks 1 to 3
};

// The limits of the reader's 16-bit signed arithmetic.
inline constexpr int kMaxLevelCount = 340;
inline constexpr int kMaxReadablePointerWord = 32752;
inline constexpr int kMaxMessageCount = 32767;

struct LoadResult {
  LoadStatus status = LoadStatus::kComplete;
  MessageTable table;
  DialogueHeader header;
  // kNotDialogueFile and kStoppedEarly: the file, a reason for people to read, and the offset at
  // which reading stopped (the first byte of the record or field that could not be taken).
  FileError error;
  StopCause stop_cause = StopCause::kNone;
  int stop_block = 0;  // kEndOfFile: 0 inside the header, else the block 1 to 3

  // A block-4 record that the file cut short ends block 4 without being added; its offset, or
  // -1. The reading still counts as complete.
  std::int64_t cut_short_offset = -1;
};

// `bytes` is the whole file; `path` names it in the error. `progress` may be null. The
// table's original messages view `bytes` and keep it alive: hand the buffer over rather than copy
// it (a file of 8 MB is read in about twice the time a plain copy of it takes).
LoadResult LoadDOG(SharedBytes bytes, const std::string& path, LoadProgress* progress = nullptr);
// The same with a copy of `bytes`, for callers that keep their own.
LoadResult LoadDOG(std::string_view bytes, const std::string& path,
                   LoadProgress* progress = nullptr);

}  // namespace pemo
