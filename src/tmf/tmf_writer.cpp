#include "tmf/tmf_writer.h"

#include <cstddef>

#include "dialogue/file_io.h"

namespace pemo {
namespace {

const std::string& ChosenText(const MessageRow& row, TmfContent content) {
  return content == TmfContent::kNewMessages ? row.new_message : row.original_message;
}

void AppendNumber(std::string& out, int real_index) {
  if (real_index <= 0) {
    out += "000";
    return;
  }
  char digits[12];
  int count = 0;
  for (unsigned value = static_cast<unsigned>(real_index); value > 0; value /= 10) {
    digits[count++] = static_cast<char>('0' + value % 10);
  }
  for (int pad = count; pad < 3; ++pad) out += '0';
  while (count > 0) out += digits[--count];
}

}  // namespace

std::optional<TmfContent> TmfContentOfIndex(int index) {
  switch (index) {
    case 0:
    case 3:
      return TmfContent::kNewMessages;
    case 1:
      return TmfContent::kOriginalMessages;
    default:
      return std::nullopt;
  }
}

std::string TmfNumber(int real_index) {
  std::string number;
  AppendNumber(number, real_index);
  return number;
}

void AppendTmfMessageLine(std::string& out, int real_index, std::string_view text) {
  AppendNumber(out, real_index);
  out += ' ';
  out += text;
  out += kTmfLineEnd;
}

std::string BuildTmf(std::string_view dog_file_name, const MessageTable& table,
                     TmfContent content) {
  // One allocation for the whole file: a number is at most 10 digits.
  std::size_t size = kTmfHeaderPrefix.size() + dog_file_name.size() + 2 * kTmfLineEnd.size();
  for (const MessageRow& row : table.rows) {
    const std::string& text = ChosenText(row, content);
    if (!text.empty()) size += 10 + 1 + text.size() + kTmfLineEnd.size();
  }
  std::string out;
  out.reserve(size);
  out += kTmfHeaderPrefix;
  out += dog_file_name;
  out += kTmfLineEnd;
  out += kTmfLineEnd;
  for (const MessageRow& row : table.rows) {
    const std::string& text = ChosenText(row, content);
    if (!text.empty()) AppendTmfMessageLine(out, row.real_index, text);
  }
  return out;
}

std::optional<std::string> CreateTMFContent(int index, std::string_view dog_file_name,
                                            const MessageTable& table) {
  const std::optional<TmfContent> content = TmfContentOfIndex(index);
  if (!content) return std::nullopt;
  return BuildTmf(dog_file_name, table, *content);
}

std::optional<std::string> WriteTmfFile(const std::string& path, std::string_view dog_file_name,
                                        const MessageTable& table, TmfContent content,
                                        WriteDurability durability) {
  return WriteFileAtomically(path, BuildTmf(dog_file_name, table, content), durability);
}

}  // namespace pemo
