// The lines of the project's tab-separated files of its own (the glossary, the messages to
// review): UTF-8 text, a header line naming the columns first, lines ending in LF, CR LF or a CR
// alone, fields apart by tabs. Readers of both files split them here, with the same errors.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"

namespace pemo {

struct TsvLine {
  int number = 0;  // from 1, as an editor counts the file's lines
  std::vector<std::string_view> fields;
};

struct TsvReadResult {
  std::vector<TsvLine> lines;      // after the header, empty lines left out; fields view the bytes
  std::optional<FileError> error;  // kBadContent, with the line at fault
};

// Splits the file's bytes, refusing one larger than max_size unread, one that is not UTF-8, or
// holds a zero byte, and one whose first line is not `header` (its names in any letter case; a
// byte order mark before it is passed over). `kind` names the file in errors ("glossary").
TsvReadResult ReadTsvLines(std::string_view bytes, const std::string& path, std::size_t max_size,
                           std::span<const std::string_view> header, std::string_view kind);

// A file's line: the fields apart by tabs, ending in LF.
std::string TsvLineOf(std::span<const std::string_view> fields);

struct OwnFileBytes {
  bool exists = false;  // false: no file of that name, nor a link
  std::string bytes;
  std::optional<FileError> error;  // the file cannot be read, or is larger than it may be
};

// The bytes of the project's file at path; one larger than max_size is refused unread.
OwnFileBytes ReadOwnFile(const std::string& path, std::size_t max_size, std::string_view kind);

// The size of a limit for people: "8 MB".
std::string SizeLimitText(std::size_t max_size);

// A text as a field of a file of ours: a backslash, a tab, CR and LF as \\, \t, \r and \n,
// every other control character as \xHH; and back, nothing when an escape is broken or stands
// for something else (which could make text that is no UTF-8).
std::string EscapeTsvText(std::string_view text);
std::optional<std::string> UnescapeTsvText(std::string_view field);

// A field's error at its line.
FileError TsvError(const std::string& path, int line, std::string reason);

}  // namespace pemo
