/*
 * Reads a word list and adds lines to it, with one parser, ReadWordList, behind both. Adding
 * parses the present bytes first, so a file that is no word list is refused instead of being
 * extended, and a word already listed is not written twice. IsWord holds for both directions: what
 * may be added is also what can be read back.
 */
#include "spelling/word_list_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/file_io.h"
#include "files/locked_update.h"
#include "text/utf8.h"

namespace pemo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Returns a view into the caller's bytes, empty for a line of nothing but spaces and tabs.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
  return line;
}

// The length 3 is given because the set holds a zero byte, at which a plain literal would end.
bool IsWord(std::string_view word) {
  return !Trimmed(word).empty() &&
         word.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos &&
         DecodeUtf8(word).has_value();
}

}  // namespace

WordListRead ReadWordList(std::string_view bytes, const std::string& path) {
  WordListRead read;
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  int line_number = 0;
  while (!bytes.empty()) {
    ++line_number;
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view line = bytes.substr(0, end);
    if (end == std::string_view::npos) {
      bytes = {};
    } else {
      const bool pair = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
      bytes.remove_prefix(end + (pair ? 2 : 1));
    }
    const std::string_view word = Trimmed(line);
    // Blank lines have been counted by now, so the number in an error is the one an editor shows.
    if (word.empty()) continue;
    if (!IsWord(word)) {
      read.words.clear();
      read.error = FileError{FileFailure::kBadContent, path, "not a word list: a line is not UTF-8",
                             -1, line_number};
      return read;
    }
    read.words.emplace_back(word);
  }
  return read;
}

WordListRead LoadWordListFile(const std::string& path) {
  const FileReadResult file = ReadFileBytes(path);
  if (!file.ok) {
    std::error_code ec;
    // symlink_status looks at the link itself: a link whose target is gone is not "not found", so
    // it gives the read error and not an empty list.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) {
      return {};
    }
    WordListRead read;
    read.error = file.error;
    return read;
  }
  return ReadWordList(file.bytes, path);
}

std::optional<FileError> AddToWordListFile(const std::string& path, std::string_view word) {
  // A word with spaces around it is refused, since reading would trim it and the search for a
  // listed word would then never find it.
  if (!IsWord(word) || Trimmed(word) != word) {
    return FileError{FileFailure::kCannotStore, path,
                     "a word list's line holds one word or phrase in UTF-8, without line breaks"};
  }
  return UpdateFileLocked(path, [&](std::string_view bytes) {
    FileChange change;
    const WordListRead read = ReadWordList(bytes, path);
    if (read.error) {
      change.error = read.error;
      return change;
    }
    if (std::find(read.words.begin(), read.words.end(), word) != read.words.end()) return change;
    std::string added(bytes);
    // The line end the file already uses, so that an editor sees one kind throughout.
    const std::size_t first_end = added.find_first_of("\r\n");
    // Decided by the first line end: "a\r\nb" gives CR LF, "a\rb" gives CR, and a file without any
    // gives LF.
    std::string_view line_end = "\n";
    if (first_end != std::string::npos && added[first_end] == '\r') {
      line_end = first_end + 1 < added.size() && added[first_end + 1] == '\n' ? "\r\n" : "\r";
    }
    // A last line left open is closed first, or the word would run on from it: "a" plus "b"
    // becomes "a\nb\n", not "ab\n".
    if (!added.empty() && added.back() != '\n' && added.back() != '\r') added += line_end;
    added.append(word);
    added += line_end;
    change.bytes = std::move(added);
    return change;
  });
}

}  // namespace pemo
