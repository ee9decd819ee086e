#include "tmf/tmf_reader.h"

#include <climits>
#include <cstddef>
#include <unordered_map>

#include "dialogue/file_io.h"
#include "tmf/tmf_format.h"

namespace pemo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Digits from position, as a number that stops growing past INT_MAX (no row has such a key).
int ReadDigits(std::string_view text, std::size_t position) {
  long long value = 0;
  for (; position < text.size() && IsDigit(text[position]); ++position) {
    value = value * 10 + (text[position] - '0');
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

std::size_t LeadingDigitCount(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  return count;
}

}  // namespace

std::vector<std::string_view> SplitTmfLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t cr = bytes.find('\r', start);
    if (cr == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, cr - start));
    start = cr + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

TmfMessageLine ParseTmfMessageLine(std::string_view line) {
  TmfMessageLine parsed;
  const std::size_t digits = LeadingDigitCount(line);
  if (digits >= 4 && (digits == line.size() || line[digits] == ' ')) {
    parsed.key = ReadDigits(line, 0);
    parsed.text = digits == line.size() ? std::string_view() : line.substr(digits + 1);
    return parsed;
  }
  const std::string_view head = line.substr(0, 3);
  std::size_t position = 0;
  while (position < head.size() && IsBlank(head[position])) ++position;
  parsed.key = ReadDigits(head, position);
  parsed.text = line.size() < 5 ? std::string_view() : line.substr(4);
  return parsed;
}

TmfLoadResult MergeTmf(std::string_view bytes, std::string_view dog_file_name,
                       MessageTable& table) {
  TmfLoadResult result;
  const std::vector<std::string_view> lines = SplitTmfLines(bytes);
  if (lines.empty()) {
    result.status = TmfLoadStatus::kEndsBeforeSecondLine;
    result.message = "The file is empty: it is not a Temporary Messages File.";
    return result;
  }
  const std::string_view first = lines[0];
  result.named_file =
      std::string(first.size() > kTmfNamePosition ? first.substr(kTmfNamePosition) : "");
  if (result.named_file != dog_file_name) {
    result.status = TmfLoadStatus::kOtherDialogueFile;
    result.message = "This file is for " + result.named_file + ".";
    return result;
  }
  if (lines.size() < 2) {
    result.status = TmfLoadStatus::kEndsBeforeSecondLine;
    result.message = "The file ends after its first line: it is not a Temporary Messages File.";
    return result;
  }

  // The last line of each key wins, so collect them first and then visit every row once.
  std::unordered_map<int, std::string_view> text_of_key;
  text_of_key.reserve(lines.size());
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const TmfMessageLine line = ParseTmfMessageLine(lines[i]);
    text_of_key.insert_or_assign(line.key, line.text);
  }
  result.message_lines = static_cast<int>(lines.size() - 2);
  for (MessageRow& row : table.rows) {
    const auto found = text_of_key.find(row.real_index);
    if (found == text_of_key.end()) continue;
    row.new_message.assign(found->second);
    ++result.rows_set;
  }
  return result;
}

TmfLoadResult LoadTmfFile(const std::string& path, std::string_view dog_file_name,
                          MessageTable& table) {
  const FileReadResult file = ReadFileBytes(path);
  if (!file.ok) {
    TmfLoadResult result;
    result.status = TmfLoadStatus::kCannotOpen;
    result.message = file.error;
    return result;
  }
  return MergeTmf(file.bytes, dog_file_name, table);
}

}  // namespace pemo
