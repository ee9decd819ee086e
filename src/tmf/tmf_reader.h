// Reads a Temporary Messages File back into the message table, merging it into the work there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "files/file_error.h"
#include "text/code_pages.h"
#include "text/letter_replacement.h"
#include "tmf/tmf_text.h"

namespace pemo {

// The lines of a text (see NextTmfLine). A text that ends in a line end has no empty line after
// it.
std::vector<std::string_view> SplitTmfLines(std::string_view bytes);

// One message line taken apart.
struct TmfMessageLine {
  int key = 0;            // the "Real A/A" the line is for; 0 for rows with an empty one
  std::string_view text;  // the message
  bool numbered = false;  // the line begins with a number (which may be 0)
};

// The key is the number the first three characters begin with (after leading blanks), 0 when
// they begin with no digit, and the text starts at the fifth character. A line that begins with
// four or more digits followed by a space (or by nothing) takes all of them as its key and its
// text after that space: that is how numbers from 1000 on are written. The text is as the line
// holds it, escapes and all.
TmfMessageLine ParseTmfMessageLine(std::string_view line);

enum class TmfLoadStatus {
  kMerged,                // the table holds the file's messages
  kCannotOpen,            // the file could not be read; nothing to show
  kOtherDialogueFile,     // line 1 names another file; show message
  kEndsBeforeSecondLine,  // not a TMF at all; the table is unchanged
  kTooLarge,              // a line no message can be, or more text than any translation; unchanged
};

// The longest message a message line can hold: no message box holds more.
inline constexpr std::size_t kMaxTmfLineLength = 65535;

// A message line that sets no message, or that another line of the same message overrides: a
// warning; the rest of the file is read.
enum class TmfLineProblem {
  kNoNumber,       // does not begin with a number ("abc", "-1")
  kNoSuchMessage,  // its number is no message's (037 in a file of 36; 000, which no message has)
  kRepeated,       // a later line gives the same message, and wins
};

struct TmfLineWarning {
  int line = 0;  // from 1
  int key = 0;
  TmfLineProblem problem = TmfLineProblem::kNoNumber;
  int later_line = 0;  // kRepeated: the line that wins
};

// "there is no message 037", "does not begin with a message number", "message 005 is given
// again on line 12, which is taken".
std::string TmfLineWarningText(const TmfLineWarning& warning, std::string_view thing = "message");

// A message line whose text the message could not take: the message keeps what it held.
struct TmfNotTaken {
  int line = 0;
  int real_index = 0;
  std::u32string rejected;  // the characters the font cannot draw
  bool not_utf8 = false;    // the line is not UTF-8, in a file that is
};

// "the game's regular font cannot draw “Ж” (U+0416 ...); not taken".
std::string TmfNotTakenText(const TmfNotTaken& not_taken, CodePage font);

// A message line that was taken with its letters worth a look: a warning. In a file not in the
// game's bytes, letters written otherwise than the line gives them (an accent apart from its
// letter, a typographic quote); in a file of the game's bytes, bytes where a windows-1252 editor
// puts typographic punctuation, which the regular font draws as letters (0x93 as ô).
struct TmfLetterWarning {
  int line = 0;
  int real_index = 0;  // the message, or the string's key
  std::vector<LetterReplacement> replaced;
  std::vector<std::uint8_t> cp1252_bytes;
};

// What to tell of the warning, one text each: "“…” (U+2026 HORIZONTAL ELLIPSIS) became “...”",
// "0x93 draws ô in the game's font; a typographic quote?".
std::vector<std::string> TmfLetterWarningTexts(const TmfLetterWarning& warning, CodePage font);

// The warning for a message line's text as it was taken, when there is one to tell.
std::optional<TmfLetterWarning> TmfLetterWarningOf(const TmfText& file, int line, int real_index,
                                                   const TmfMessageText& message,
                                                   std::string_view original, CodePage font);

// The most text a merge may put into the table, for a file of file_size bytes. Each message takes
// one line's text at most, so a file never puts in more than it holds; the bound keeps memory
// safe whatever table a file is merged into. A translation stores little more than its file.
std::size_t MaxMergedTextSize(std::size_t file_size);

struct TmfLoadResult {
  TmfLoadStatus status = TmfLoadStatus::kMerged;
  std::string named_file;  // line 1 from the name position on
  // When not merged: the file, the reason and, for a file that is no TMF, the line (1 or 2) that
  // it lacks. MergeTmf leaves the path empty.
  FileError error;
  int message_lines = 0;  // the lines after line 2
  int rows_set = 0;       // rows whose "New message" a line set

  TmfEncoding encoding = TmfEncoding::kGameBytes;  // how the file was read
  std::string encoding_note;                       // TmfEncodingNote, empty for the game's bytes
  std::vector<TmfLineWarning> warnings;            // in line order
  std::vector<TmfNotTaken> not_taken;              // in table order
  std::vector<TmfLetterWarning> letter_warnings;   // in table order
};

// Merges a file's bytes into table when line 1 names dog_file_name (in any letter case): every
// row whose key equals a line's key takes that line's text as its "New message", the last line
// of a key winning; rows no line names keep theirs, and so do rows whose original is empty,
// which no line can name. A file that is not the game's bytes (TmfText) has its letters turned
// into those of `font`; a message with a letter the font cannot draw is not taken. Otherwise
// the table is left as it was; so it is when a message line holds more than kMaxTmfLineLength
// bytes of message or the rows would take more text than MaxMergedTextSize, which keeps memory
// bounded by whatever the file holds.
TmfLoadResult MergeTmf(std::string_view bytes, std::string_view dog_file_name, MessageTable& table,
                       CodePage font = CodePage::kRegular);

// The same for a file on disk.
TmfLoadResult LoadTmfFile(const std::string& path, std::string_view dog_file_name,
                          MessageTable& table, CodePage font = CodePage::kRegular);

}  // namespace pemo
