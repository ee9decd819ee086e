/*
 * Reads a translation file back into a message table. The bytes are cut into lines; the first must
 * name the expected dialogue file, the second only has to exist, and the others are split into key
 * and text and matched to rows by real_index. Rows are written only after the checks have passed,
 * so a failed load leaves the table as it was. Until then the texts are views into the caller's
 * bytes, which must stay alive throughout the merge.
 */
#include "tmf/tmf_reader.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "files/file_io.h"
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
  // Without a digit at position this is 0, so a line whose key is blank is looked up under key 0.
  return static_cast<int>(value);
}

// The line that starts at position, which moves past its line end; nothing at the end of bytes.
std::optional<std::string_view> NextTmfLine(std::string_view bytes, std::size_t& position) {
  if (position >= bytes.size()) return std::nullopt;
  const std::size_t start = position;
  // Only a CR ends a line, together with an LF right after it. A lone LF stays in the text, and a
  // line end that closes the file adds no empty line after it.
  const std::size_t cr = bytes.find('\r', start);
  if (cr == std::string_view::npos) {
    position = bytes.size();
    return bytes.substr(start);
  }
  position = cr + 1;
  if (position < bytes.size() && bytes[position] == '\n') ++position;
  return bytes.substr(start, cr - start);
}

std::size_t LeadingDigitCount(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  return count;
}

}  // namespace

std::vector<std::string_view> SplitTmfLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t position = 0;
  while (const std::optional<std::string_view> line = NextTmfLine(bytes, position)) {
    lines.push_back(*line);
  }
  return lines;
}

TmfMessageLine ParseTmfMessageLine(std::string_view line) {
  TmfMessageLine parsed;
  const std::size_t digits = LeadingDigitCount(line);
  // A run of at least four digits is the whole key if a space or the end of the line follows:
  // "1234 Hi" gives 1234 and "Hi". Anything else is read by fixed columns below.
  if (digits >= 4 && (digits == line.size() || line[digits] == ' ')) {
    parsed.key = ReadDigits(line, 0);
    parsed.text = digits == line.size() ? std::string_view() : line.substr(digits + 1);
    return parsed;
  }
  // The key sits in the first three characters, the fourth is passed over, and the text starts at
  // index 4: " 12 Hi" gives 12 and "Hi".
  const std::string_view head = line.substr(0, 3);
  std::size_t position = 0;
  while (position < head.size() && IsBlank(head[position])) ++position;
  parsed.key = ReadDigits(head, position);
  // The length test also keeps substr(4) from throwing on lines of fewer than four characters.
  parsed.text = line.size() < 5 ? std::string_view() : line.substr(4);
  return parsed;
}

std::size_t MaxMergedTextSize(std::size_t file_size) {
  constexpr std::size_t kAllowance = std::size_t{16} << 20;
  constexpr std::size_t kFactor = 16;
  // Dividing the limit avoids an overflow in the product below; a larger size gets SIZE_MAX. A
  // file of 1 MiB may give 16 + 16 = 32 MiB of text.
  if (file_size > (SIZE_MAX - kAllowance) / kFactor) return SIZE_MAX;
  return file_size * kFactor + kAllowance;
}

TmfLoadResult MergeTmf(std::string_view bytes, std::string_view dog_file_name,
                       MessageTable& table) {
  TmfLoadResult result;
  std::size_t position = 0;
  const std::optional<std::string_view> first = NextTmfLine(bytes, position);
  if (!first) {
    result.status = TmfLoadStatus::kEndsBeforeSecondLine;
    result.error = {FileFailure::kBadContent, "", "the file is empty", 0, 1};
    return result;
  }
  result.named_file =
      std::string(first->size() > kTmfNamePosition ? first->substr(kTmfNamePosition) : "");
  if (result.named_file != dog_file_name) {
    result.status = TmfLoadStatus::kOtherDialogueFile;
    result.error = {FileFailure::kBadContent, "", "the file is for " + result.named_file, 0, 1};
    return result;
  }
  if (!NextTmfLine(bytes, position)) {
    result.status = TmfLoadStatus::kEndsBeforeSecondLine;
    result.error = {FileFailure::kBadContent, "", "the file ends after its first line",
                    static_cast<std::int64_t>(bytes.size()), 2};
    return result;
  }

  // Index the rows' keys first, so each line costs one look-up and only lines some row wants
  // are kept, whatever the size of the file. The last line of a key wins.
  std::unordered_map<int, std::optional<std::string_view>> text_of_key;
  text_of_key.reserve(table.rows.size());
  // Rows that share a real_index share one entry, which stays without a value until a line with
  // that key turns up.
  for (const MessageRow& row : table.rows) text_of_key.try_emplace(row.real_index);
  while (const std::optional<std::string_view> line = NextTmfLine(bytes, position)) {
    ++result.message_lines;
    if (line->size() > kMaxTmfLineLength) {
      result.status = TmfLoadStatus::kTooLarge;
      const int line_number = result.message_lines + 2;
      result.error = {FileFailure::kBadContent, "",
                      "Line " + std::to_string(line_number) + " is " +
                          std::to_string(line->size()) +
                          " bytes long, longer than any message can be (" +
                          std::to_string(kMaxTmfLineLength) + " bytes)",
                      static_cast<std::int64_t>(line->data() - bytes.data()), line_number};
      return result;
    }
    const TmfMessageLine parsed = ParseTmfMessageLine(*line);
    const auto wanted = text_of_key.find(parsed.key);
    if (wanted != text_of_key.end()) wanted->second = parsed.text;
  }
  // Each row that shares a key gets its own copy of the text, so the total can exceed the file:
  // 1,000 such rows and one text of 200 bytes make 200,000 bytes. Hence the sum is checked before
  // anything is copied.
  std::size_t merged_size = 0;
  for (const MessageRow& row : table.rows) {
    // The look-up cannot miss, because the key of each row was entered above.
    const std::optional<std::string_view>& text = text_of_key.find(row.real_index)->second;
    if (text) merged_size += text->size();
  }
  if (merged_size > MaxMergedTextSize(bytes.size())) {
    result.status = TmfLoadStatus::kTooLarge;
    result.error = {FileFailure::kBadContent, "",
                    "The file would put " + std::to_string(merged_size) +
                        " bytes of text into the messages, far more than it holds"};
    return result;
  }
  for (MessageRow& row : table.rows) {
    const std::optional<std::string_view>& text = text_of_key.find(row.real_index)->second;
    // A row whose key has no line keeps its message, while a line with empty text clears the
    // message and still counts in rows_set.
    if (!text) continue;
    row.new_message.assign(*text);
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
    result.error = file.error;
    return result;
  }
  TmfLoadResult result = MergeTmf(file.bytes, dog_file_name, table);
  // MergeTmf sees only bytes and leaves the path in its errors empty, so it is filled in here.
  if (result.status != TmfLoadStatus::kMerged) result.error.path = path;
  return result;
}

}  // namespace pemo
