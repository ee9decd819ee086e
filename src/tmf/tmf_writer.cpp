#include "tmf/tmf_writer.h"

#include <algorithm>
#include <cstddef>

#include "files/file_io.h"
#include "text/utf8.h"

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

TmfForm::Traits TmfForm::TraitsOf(std::string_view text) {
  Traits traits;
  traits.line_break = text.find_first_of("\r\n") != std::string_view::npos;
  traits.non_ascii = HasNonAscii(text);
  traits.not_utf8 = traits.non_ascii && !IsUtf8(text);
  return traits;
}

void TmfForm::Count(const Traits& traits, int sign) {
  line_breaks_ += traits.line_break ? sign : 0;
  non_ascii_ += traits.non_ascii ? sign : 0;
  not_utf8_ += traits.not_utf8 ? sign : 0;
}

void TmfForm::Count(std::string_view text, int sign) { Count(TraitsOf(text), sign); }

bool TmfForm::Escaped(std::string_view file_name) const {
  if (line_breaks_ > 0) return true;
  // The other lines are ASCII (the number, the header's prefix) or the empty line 2.
  const bool utf8 = not_utf8_ == 0 && IsUtf8(file_name);
  return utf8 && (non_ascii_ > 0 || HasNonAscii(file_name));
}

std::string TmfNumber(int real_index) {
  std::string number;
  AppendNumber(number, real_index);
  return number;
}

void AppendTmfMessageLine(std::string& out, int real_index, std::string_view text, bool escaped) {
  AppendNumber(out, real_index);
  out += ' ';
  if (escaped) {
    const std::size_t at = out.size();
    out.resize(at + TmfEscapedSize(text));
    PutTmfEscaped(out.data() + at, text);
  } else {
    out += text;
  }
  out += kTmfLineEnd;
}

std::string BuildTmf(std::string_view dog_file_name, const MessageTable& table,
                     TmfContent content) {
  TmfForm form;
  for (const MessageRow& row : table.rows) {
    const std::string_view text = ChosenText(row, content);
    if (!text.empty()) form.Count(text);
  }
  const bool escaped = form.Escaped(dog_file_name);
  // The backup rewrites this on every key release, so the file is sized exactly first and then
  // filled in place, with no growth and no byte-by-byte appends.
  std::size_t size = TmfHeaderSize(dog_file_name, escaped);
  for (const MessageRow& row : table.rows) {
    const std::string_view text = ChosenText(row, content);
    if (!text.empty()) size += TmfMessageLineSize(row.real_index, text, escaped);
  }
  std::string out(size, '\0');
  char* at = PutTmfHeader(out.data(), dog_file_name, escaped);
  for (const MessageRow& row : table.rows) {
    const std::string_view text = ChosenText(row, content);
    if (!text.empty()) at = PutTmfMessageLine(at, row.real_index, text, escaped);
  }
  return out;
}

std::optional<FileError> WriteTmfFile(const std::string& path, std::string_view dog_file_name,
                                      const MessageTable& table, TmfContent content,
                                      WriteDurability durability) {
  return WriteFileAtomically(path, BuildTmf(dog_file_name, table, content), durability);
}

}  // namespace pemo
