#include "ui/qt/message_text.h"

#include <QList>
#include <algorithm>

namespace pemo {
namespace {

bool IsLineBreak(char32_t ch) { return ch == U'\n' || ch == U'\r' || ch == 0x2028 || ch == 0x2029; }

// The bytes of typed characters: a line break is CR LF, a character the code page lacks is
// left out and counted.
std::string EncodeTyped(const QString& typed, CodePage page, int& rejected) {
  std::string bytes;
  for (const char32_t ch : typed.toUcs4()) {
    if (IsLineBreak(ch)) {
      bytes += "\r\n";
    } else if (auto byte = CharToByte(ch, page)) {
      bytes += static_cast<char>(*byte);
    } else {
      ++rejected;
    }
  }
  return bytes;
}

}  // namespace

int MessageDisplay::ByteOffset(int position) const {
  if (offsets.empty()) return 0;
  const int last = static_cast<int>(offsets.size()) - 1;
  return offsets[static_cast<std::size_t>(std::clamp(position, 0, last))];
}

int MessageDisplay::Position(int byte_offset) const {
  // offsets is ascending; the first position whose offset reaches the byte, or the one before
  // it when the byte lies inside a CR LF pair.
  auto it = std::lower_bound(offsets.begin(), offsets.end(), byte_offset);
  if (it == offsets.end()) return static_cast<int>(offsets.size()) - 1;
  if (*it != byte_offset && it != offsets.begin()) --it;
  return static_cast<int>(it - offsets.begin());
}

MessageDisplay DisplayMessage(std::string_view bytes, CodePage page) {
  MessageDisplay display;
  display.text.reserve(static_cast<qsizetype>(bytes.size()));
  display.offsets.reserve(bytes.size() + 1);
  std::size_t i = 0;
  while (i < bytes.size()) {
    display.offsets.push_back(static_cast<int>(i));
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if (byte == '\r' || byte == '\n') {
      display.text.append(QLatin1Char('\n'));
      i += (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    const char32_t ch = ByteToChar(byte, page);
    const bool single_unit = ch < 0x10000 && (ch < 0xD800 || ch > 0xDFFF);
    display.text.append(QChar(single_unit ? static_cast<char16_t>(ch) : u'\uFFFD'));
    ++i;
  }
  display.offsets.push_back(static_cast<int>(bytes.size()));
  return display;
}

MergedEdit MergeWidgetEdit(std::string_view before_bytes, const MessageDisplay& before,
                           const QString& widget_text, int anchor, int position, CodePage page) {
  const QString& old_text = before.text;
  const int old_length = static_cast<int>(old_text.size());
  const int new_length = static_cast<int>(widget_text.size());
  position = std::clamp(position, 0, new_length);
  anchor = std::clamp(anchor, 0, new_length);

  // The tail stays after the cursor; the head is what is left before it.
  const int suffix_limit = std::min(old_length, new_length - position);
  int suffix = 0;
  while (suffix < suffix_limit &&
         old_text[old_length - 1 - suffix] == widget_text[new_length - 1 - suffix]) {
    ++suffix;
  }
  const int prefix_limit = std::min(old_length - suffix, new_length - suffix);
  int prefix = 0;
  while (prefix < prefix_limit && old_text[prefix] == widget_text[prefix]) ++prefix;

  const int head_bytes = before.ByteOffset(prefix);
  const int tail_start = before.ByteOffset(old_length - suffix);
  const QString typed = widget_text.mid(prefix, new_length - suffix - prefix);

  MergedEdit edit;
  const std::string typed_bytes = EncodeTyped(typed, page, edit.rejected);
  edit.bytes.reserve(static_cast<std::size_t>(head_bytes) + typed_bytes.size() +
                     (before_bytes.size() - static_cast<std::size_t>(tail_start)));
  edit.bytes.append(before_bytes.substr(0, static_cast<std::size_t>(head_bytes)));
  edit.bytes.append(typed_bytes);
  edit.bytes.append(before_bytes.substr(static_cast<std::size_t>(tail_start)));

  const int total = static_cast<int>(edit.bytes.size());
  const int old_total = static_cast<int>(before_bytes.size());
  auto byte_of = [&](int p) {
    if (p <= prefix) return before.ByteOffset(p);
    if (p >= new_length - suffix) {
      return total - (old_total - before.ByteOffset(old_length - (new_length - p)));
    }
    int ignored = 0;
    return head_bytes +
           static_cast<int>(EncodeTyped(widget_text.mid(prefix, p - prefix), page, ignored).size());
  };
  const int a = std::clamp(byte_of(anchor), 0, total);
  const int b = std::clamp(byte_of(position), 0, total);
  edit.sel_start = std::min(a, b);
  edit.sel_length = std::max(a, b) - edit.sel_start;

  edit.display = DisplayMessage(edit.bytes, page);
  edit.exact = edit.display.text == widget_text;
  return edit;
}

QString WidgetLines(QString raw_text) {
  raw_text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return raw_text;
}

}  // namespace pemo
