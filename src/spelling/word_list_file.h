// The word list: the words a translator has added ("Add to the project's word list"), one a line
// in a UTF-8 text file, which every check of the project takes as spelt right. The program only
// ever adds a line to it; the translator may edit it with any text editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"

namespace pemo {

// The file's name in a project's folder, and in the data folder without a project.
inline constexpr std::string_view kWordListFileName = "pemo-words.txt";

struct WordListRead {
  std::vector<std::string> words;  // UTF-8, in the file's order
  std::optional<FileError> error;  // the file is not a word list; no word is taken from it
};

// The words of the file's bytes: each line, without its line end (LF, CR LF or CR) and the
// spaces around it; blank lines are passed over and a UTF-8 byte order mark at the start is
// taken off. A line that is not UTF-8, or holds a zero byte, makes the file no word list.
WordListRead ReadWordList(std::string_view bytes, const std::string& path);

// The words of the file at path; a file that does not exist yet is an empty list.
WordListRead LoadWordListFile(const std::string& path);

// Adds the word as a line at the end of the file (made if need be), the lines already there
// kept byte for byte; a word the file holds already is not added again. Refused, with nothing
// written, for a word that is empty, is not UTF-8 or holds a line break or a zero byte, and for
// a file that is not a word list.
std::optional<FileError> AddToWordListFile(const std::string& path, std::string_view word);

}  // namespace pemo
