/*
 * Reads a translation file and puts its texts into the table's rows by message number. LoadTmfFile
 * fetches the bytes and MergeTmf does the rest: it checks the two header lines, collects the last
 * line given for each number the table has, and only then changes rows, so a load that ends in an
 * error leaves the table as it was. Trouble with a single line does not stop the merge but is
 * listed in the result. The collected texts are views into the TmfText, which has to live until
 * the rows are filled.
 */
#include "tmf/tmf_reader.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "files/file_io.h"
#include "files/file_names.h"
#include "text/font_notes.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Digits from position, as a number that stops growing past INT_MAX (no row has such a key).
int ReadDigits(std::string_view text, std::size_t position) {
  long long value = 0;
  for (; position < text.size() && IsDigit(text[position]); ++position) {
    value = value * 10 + (text[position] - '0');
    // Testing after every digit also keeps value far from overflowing, however long the run of
    // digits is.
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

std::size_t LeadingDigitCount(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  return count;
}

// The line a key's text comes from, the last one of the key so far.
struct KeyLine {
  // Without a value, no line has given this key yet; an empty view means a line gave it an empty
  // text.
  std::optional<std::string_view> text;
  int line = 0;
};

}  // namespace

std::vector<std::string_view> SplitTmfLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t position = 0;
  // The lines are views into bytes, which must outlive the returned vector.
  while (const std::optional<std::string_view> line = NextTmfLine(bytes, position)) {
    lines.push_back(*line);
  }
  return lines;
}

// Reads two forms of line. Four or more digits that end the line or meet a space are the whole
// number: "1234 Hello" gives 1234 and "Hello". Otherwise the number sits in the first three
// characters and the text starts at the fifth: " 12 Hi" gives 12 and "Hi".
TmfMessageLine ParseTmfMessageLine(std::string_view line) {
  TmfMessageLine parsed;
  const std::size_t digits = LeadingDigitCount(line);
  // Digits that run straight into other text stay with the three-character form.
  if (digits >= 4 && (digits == line.size() || line[digits] == ' ')) {
    parsed.key = ReadDigits(line, 0);
    parsed.numbered = true;
    parsed.text = digits == line.size() ? std::string_view() : line.substr(digits + 1);
    return parsed;
  }
  const std::string_view head = line.substr(0, 3);
  std::size_t position = 0;
  while (position < head.size() && IsBlank(head[position])) ++position;
  // A key of 0 can come from a written 0 or from no digits at all; this flag tells them apart, and
  // MergeTmf picks its warning by it.
  parsed.numbered = position < head.size() && IsDigit(head[position]);
  parsed.key = ReadDigits(head, position);
  // The size test also keeps substr from throwing on a line shorter than four characters.
  parsed.text = line.size() < 5 ? std::string_view() : line.substr(4);
  return parsed;
}

std::string TmfLineWarningText(const TmfLineWarning& warning, std::string_view thing) {
  const std::string number = TmfNumber(warning.key);
  switch (warning.problem) {
    case TmfLineProblem::kNoNumber:
      return "does not begin with a " + std::string(thing) + " number";
    case TmfLineProblem::kNoSuchMessage:
      return "there is no " + std::string(thing) + " " + number;
    case TmfLineProblem::kRepeated:
      return std::string(thing) + " " + number + " is given again on line " +
             std::to_string(warning.later_line) + ", which is taken";
  }
  return {};
}

std::string TmfNotTakenText(const TmfNotTaken& not_taken, CodePage font) {
  if (not_taken.not_utf8) return "the line is not UTF-8, as the rest of the file is; not taken";
  return CannotDrawText(not_taken.rejected, font) + "; not taken";
}

std::vector<std::string> TmfLetterWarningTexts(const TmfLetterWarning& warning, CodePage font) {
  std::vector<std::string> texts;
  if (!warning.replaced.empty()) texts.push_back(ReplacementsText(warning.replaced));
  for (const std::uint8_t byte : warning.cp1252_bytes) {
    texts.push_back(Cp1252PunctuationNote(byte, font));
  }
  return texts;
}

std::optional<TmfLetterWarning> TmfLetterWarningOf(const TmfText& file, int line, int real_index,
                                                   const TmfMessageText& message,
                                                   std::string_view original, CodePage font) {
  TmfLetterWarning warning{line, real_index, message.replacements, {}};
  // In a UTF-8 file only replaced letters can lead to a warning.
  if (file.Encoding() == TmfEncoding::kGameBytes) {
    warning.cp1252_bytes = Cp1252PunctuationBytes(message.bytes, original, font);
  }
  if (warning.replaced.empty() && warning.cp1252_bytes.empty()) return std::nullopt;
  return warning;
}

std::size_t MaxMergedTextSize(std::size_t file_size) {
  constexpr std::size_t kAllowance = std::size_t{16} << 20;
  constexpr std::size_t kFactor = 16;
  // Tested by division, since the product itself could overflow; such a size gets no limit. A file
  // of 1000 bytes may give 16000 + 16777216 = 16793216 bytes.
  if (file_size > (SIZE_MAX - kAllowance) / kFactor) return SIZE_MAX;
  return file_size * kFactor + kAllowance;
}

TmfLoadResult MergeTmf(std::string_view bytes, std::string_view dog_file_name, MessageTable& table,
                       CodePage font) {
  TmfLoadResult result;
  const TmfText file(bytes);
  const std::string_view text = file.Text();
  std::size_t position = 0;
  const std::optional<std::string_view> first = NextTmfLine(text, position);
  if (!first) {
    result.status = TmfLoadStatus::kEndsBeforeSecondLine;
    result.error = {FileFailure::kBadContent, "", "the file is empty", 0, 1};
    return result;
  }
  // A first line no longer than the prefix gives an empty name, and substr is not asked for a
  // position past its end.
  result.named_file =
      std::string(first->size() > kTmfNamePosition ? first->substr(kTmfNamePosition) : "");
  // The name as the file system spells it may differ in letter case from what the file was
  // written for; the program looks every name up without regard to it.
  if (!SameIgnoringAsciiCase(result.named_file, dog_file_name)) {
    result.status = TmfLoadStatus::kOtherDialogueFile;
    result.error = {FileFailure::kBadContent, "", "the file is for " + result.named_file, 0, 1};
    return result;
  }
  if (!NextTmfLine(text, position)) {
    result.status = TmfLoadStatus::kEndsBeforeSecondLine;
    result.error = {FileFailure::kBadContent, "", "the file ends after its first line",
                    static_cast<std::int64_t>(bytes.size()), 2};
    return result;
  }
  result.encoding = file.Encoding();
  result.encoding_note = TmfEncodingNote(file);

  // Index the rows' keys first, so each line costs one look-up and only lines some row wants
  // are kept, whatever the size of the file. The last line of a key wins. Rows with an empty
  // original have no number a line could give, and the game no message there.
  std::unordered_map<int, KeyLine> line_of_key;
  line_of_key.reserve(table.rows.size());
  for (const MessageRow& row : table.rows) {
    // Rows that share a number share one entry, and all of them get its text later.
    if (row.real_index > 0) line_of_key.try_emplace(row.real_index);
  }
  while (const std::optional<std::string_view> line = NextTmfLine(text, position)) {
    ++result.message_lines;
    const int line_number = result.message_lines + 2;
    const TmfMessageLine parsed = ParseTmfMessageLine(*line);
    // Escapes are measured as what they stand for, so a long message is not refused for its added
    // backslashes.
    const std::size_t message_size =
        file.Escaped() ? TmfUnescapedSize(parsed.text) : parsed.text.size();
    // This comes before the key is looked up, so an overlong line ends the load even when no row
    // wants it.
    if (message_size > kMaxTmfLineLength) {
      result.status = TmfLoadStatus::kTooLarge;
      result.error = {FileFailure::kBadContent, "",
                      "Line " + std::to_string(line_number) + " is " +
                          std::to_string(line->size()) +
                          " bytes long, longer than any message can be (" +
                          std::to_string(kMaxTmfLineLength) + " bytes)",
                      static_cast<std::int64_t>(line->data() - text.data()), line_number};
      return result;
    }
    // An empty line says nothing: editors leave them at the end of a file.
    if (line->empty()) continue;
    // A key of 0 is never looked up, as the map holds only numbers above 0.
    const auto wanted = parsed.key > 0 ? line_of_key.find(parsed.key) : line_of_key.end();
    if (wanted == line_of_key.end()) {
      result.warnings.push_back(
          {line_number, parsed.key,
           parsed.numbered ? TmfLineProblem::kNoSuchMessage : TmfLineProblem::kNoNumber});
      continue;
    }
    KeyLine& key_line = wanted->second;
    if (key_line.text) {
      // The warning belongs to the earlier line, which loses, so it has to be made before key_line
      // is overwritten.
      result.warnings.push_back(
          {key_line.line, parsed.key, TmfLineProblem::kRepeated, line_number});
    }
    key_line = {parsed.text, line_number};
  }
  std::size_t merged_size = 0;
  for (const auto& [key, key_line] : line_of_key) {
    if (key_line.text) merged_size += key_line.text->size();
  }
  if (merged_size > MaxMergedTextSize(bytes.size())) {
    result.status = TmfLoadStatus::kTooLarge;
    result.error = {FileFailure::kBadContent, "",
                    "The file would put " + std::to_string(merged_size) +
                        " bytes of text into the messages, far more than it holds"};
    return result;
  }
  // The warnings of repeated lines were made as the later lines came: each names the last line
  // of its message, which is the one taken, and in line order they read as the file does.
  for (TmfLineWarning& warning : result.warnings) {
    if (warning.problem == TmfLineProblem::kRepeated) {
      warning.later_line = line_of_key.find(warning.key)->second.line;
    }
  }
  // A repeat is noticed only at the later line but carries the earlier line's number, so the list
  // is not yet in order.
  std::stable_sort(
      result.warnings.begin(), result.warnings.end(),
      [](const TmfLineWarning& a, const TmfLineWarning& b) { return a.line < b.line; });
  for (MessageRow& row : table.rows) {
    if (row.real_index <= 0) continue;
    // Every row number above 0 was entered in the map above, so find succeeds.
    const KeyLine& key_line = line_of_key.find(row.real_index)->second;
    // A row that no line names keeps its new message, while a line with an empty text goes on and
    // clears it.
    if (!key_line.text) continue;
    TmfMessageText message;
    // Unescaped game bytes are taken as they stand; other lines go through TmfLineMessage, which
    // can reject them.
    if (file.Encoding() == TmfEncoding::kGameBytes && !file.Escaped()) {
      message.bytes.assign(*key_line.text);
    } else {
      message = TmfLineMessage(file, *key_line.text, font, row.original_message);
      if (!message.ok()) {
        // The row keeps the new message it had.
        result.not_taken.push_back(
            {key_line.line, row.real_index, std::move(message.rejected), message.not_utf8});
        continue;
      }
    }
    // This has to come before the move below, which takes the bytes it examines.
    if (auto warning = TmfLetterWarningOf(file, key_line.line, row.real_index, message,
                                          row.original_message, font)) {
      result.letter_warnings.push_back(std::move(*warning));
    }
    row.new_message = std::move(message.bytes);
    ++result.rows_set;
  }
  return result;
}

TmfLoadResult LoadTmfFile(const std::string& path, std::string_view dog_file_name,
                          MessageTable& table, CodePage font) {
  const FileReadResult file = ReadFileBytes(path);
  if (!file.ok) {
    TmfLoadResult result;
    result.status = TmfLoadStatus::kCannotOpen;
    result.error = file.error;
    return result;
  }
  TmfLoadResult result = MergeTmf(file.bytes, dog_file_name, table, font);
  // MergeTmf knows no path and leaves it empty in its errors, so it is filled in here.
  if (result.status != TmfLoadStatus::kMerged) result.error.path = path;
  return result;
}

}  // namespace pemo
