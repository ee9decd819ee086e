// Reads a Temporary Messages File back into the message table, merging it into the work there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "files/file_error.h"

namespace pemo {

// The lines of a file: a CR ends a line, and a LF right after it belongs to that line end; any
// other LF is an ordinary character. A file that ends in a line end has no empty line after it.
std::vector<std::string_view> SplitTmfLines(std::string_view bytes);

// One message line taken apart.
struct TmfMessageLine {
  int key = 0;            // the "Real A/A" the line is for; 0 for rows with an empty one
  std::string_view text;  // the message
};

// The key is the number the first three characters begin with (after leading blanks), 0 when
// they begin with no digit, and the text starts at the fifth character. A line that begins with
// four or more digits followed by a space (or by nothing) takes all of them as its key and its
// text after that space: that is how numbers from 1000 on are written.
TmfMessageLine ParseTmfMessageLine(std::string_view line);

enum class TmfLoadStatus {
  kMerged,                // the table holds the file's messages
  kCannotOpen,            // the file could not be read; nothing to show
  kOtherDialogueFile,     // line 1 names another file; show message
  kEndsBeforeSecondLine,  // not a TMF at all; the table is unchanged
  kTooLarge,              // a line no message can be, or more text than any translation; unchanged
};

// The longest line a message line can be: no message box holds more.
inline constexpr std::size_t kMaxTmfLineLength = 65535;

// The most text a merge may put into the table, for a file of file_size bytes: many rows can
// take one line's text (every row with an empty original takes the line of key 0), so a small
// damaged file could otherwise fill the memory. A translation stores little more than its file.
std::size_t MaxMergedTextSize(std::size_t file_size);

struct TmfLoadResult {
  TmfLoadStatus status = TmfLoadStatus::kMerged;
  std::string named_file;  // line 1 from the name position on
  // When not merged: the file, the reason and, for a file that is no TMF, the line (1 or 2) that
  // it lacks. MergeTmf leaves the path empty.
  FileError error;
  int message_lines = 0;  // the lines after line 2
  int rows_set = 0;       // rows whose "New message" a line set
};

// Merges a file's bytes into table when line 1 names dog_file_name (compared exactly): every row
// whose key equals a line's key takes that line's text as its "New message", the last line of a
// key winning; rows no line names keep theirs. Otherwise the table is left as it was; so it is
// when a message line is longer than kMaxTmfLineLength or the rows would take more text than
// MaxMergedTextSize, which memory stays bounded by whatever the file holds.
TmfLoadResult MergeTmf(std::string_view bytes, std::string_view dog_file_name, MessageTable& table);

// The same for a file on disk.
TmfLoadResult LoadTmfFile(const std::string& path, std::string_view dog_file_name,
                          MessageTable& table);

}  // namespace pemo
