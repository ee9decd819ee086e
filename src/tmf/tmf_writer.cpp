#include "tmf/tmf_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "files/file_io.h"
#include "text/utf8.h"

namespace pemo {
namespace {

std::string_view ChosenText(const MessageRow& row, TmfContent content) {
  if (content == TmfContent::kNewMessages) return row.new_message;
  return row.original_message;
}

// Digits come out lowest first and are copied back from the end over a field of zeros: 7 gives
// count 1 and length 3, so "007", while 1234 gives "1234".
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
  // The file is sized exactly first and then filled in place, with no growth and no byte-by-byte
  // appends. The form is told in the pass that sizes the plain lines, while each text is at
  // hand; only an escaped file, which few are, is sized again.
  TmfForm form;
  std::size_t size = TmfHeaderSize(dog_file_name);
  for (const MessageRow& row : table.rows) {
    const std::string_view text = ChosenText(row, content);
    if (text.empty()) continue;
    form.Count(text);
    size += TmfMessageLineSize(row.real_index, text);
  }
  const bool escaped = form.Escaped(dog_file_name);
  if (escaped) {
    size = TmfHeaderSize(dog_file_name, escaped);
    for (const MessageRow& row : table.rows) {
      const std::string_view text = ChosenText(row, content);
      if (!text.empty()) size += TmfMessageLineSize(row.real_index, text, escaped);
    }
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
