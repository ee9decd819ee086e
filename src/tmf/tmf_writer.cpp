#include "tmf/tmf_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "files/file_io.h"

namespace pemo {
namespace {

std::string_view ChosenText(const MessageRow& row, TmfContent content) {
  if (content == TmfContent::kNewMessages) return row.new_message;
  return row.original_message;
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
  char number[12] = {'0', '0', '0'};
  const int length = count < 3 ? 3 : count;
  for (int i = 0; i < count; ++i) number[length - 1 - i] = digits[i];
  out.append(number, static_cast<std::size_t>(length));
}

}  // namespace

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
  // The backup rewrites this on every key release, so the file is sized exactly first and then
  // filled in place, with no growth and no byte-by-byte appends.
  const auto number_length = [](int real_index) {
    std::size_t digits = 3;
    for (unsigned value = real_index > 0 ? static_cast<unsigned>(real_index) : 0; value >= 1000;
         value /= 10) {
      ++digits;
    }
    return digits;
  };
  std::size_t size = kTmfHeaderPrefix.size() + dog_file_name.size() + 2 * kTmfLineEnd.size();
  for (const MessageRow& row : table.rows) {
    const std::string_view text = ChosenText(row, content);
    if (!text.empty()) size += number_length(row.real_index) + 1 + text.size() + kTmfLineEnd.size();
  }
  std::string out(size, '\0');
  char* at = out.data();
  const auto put = [&at](std::string_view bytes) {
    std::memcpy(at, bytes.data(), bytes.size());
    at += bytes.size();
  };
  put(kTmfHeaderPrefix);
  put(dog_file_name);
  put(kTmfLineEnd);
  put(kTmfLineEnd);
  for (const MessageRow& row : table.rows) {
    const std::string_view text = ChosenText(row, content);
    if (text.empty()) continue;
    const std::size_t digits = number_length(row.real_index);
    unsigned value = row.real_index > 0 ? static_cast<unsigned>(row.real_index) : 0;
    for (std::size_t i = digits; i > 0; --i) {
      at[i - 1] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
    at += digits;
    *at++ = ' ';
    put(text);
    put(kTmfLineEnd);
  }
  return out;
}

std::optional<FileError> WriteTmfFile(const std::string& path, std::string_view dog_file_name,
                                      const MessageTable& table, TmfContent content,
                                      WriteDurability durability) {
  return WriteFileAtomically(path, BuildTmf(dog_file_name, table, content), durability);
}

}  // namespace pemo
