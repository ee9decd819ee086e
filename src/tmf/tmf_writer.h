// Writes Temporary Messages Files: the bytes of a file from the message table, and the file itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/message_table.h"
#include "files/file_io.h"
#include "text/utf8.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_text.h"

namespace pemo {

// The number at the start of a message line: "000" for an empty "Real A/A", three digits padded
// with zeros up to 999, and every digit from 1000 on, so such a message reads back onto itself.
std::string TmfNumber(int real_index);

// Whether a text holds a line break and a byte beyond ASCII. Inline: every save and extract
// looks at every byte of every message here, some 3,000 strings of a few words in an extract of
// the game's text. Eight bytes at a time, the high bits gathered, and a word looked at byte by
// byte only when it holds a byte below 14 (CR is 13, LF 10), which text seldom holds.
struct ScannedText {
  bool line_break = false;
  bool non_ascii = false;
};

inline ScannedText ScanTmfText(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::uint64_t high_bits = 0;
  bool line_break = false;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    high_bits |= word;
    if (((word - 14 * kOnes) & ~word & kHighBits) == 0) continue;
    for (std::size_t j = i; j < i + 8; ++j) line_break |= data[j] == '\r' || data[j] == '\n';
  }
  for (; i < size; ++i) {
    high_bits |= static_cast<unsigned char>(data[i]);
    line_break |= data[i] == '\r' || data[i] == '\n';
  }
  return {line_break, (high_bits & kHighBits) != 0};
}

// What the texts of a file ask of its form: whether its messages go escaped under
// kTmfEscapedLine. Counted text by text, so that a file patched one message at a time can tell
// when that changes.
class TmfForm {
 public:
  // Counts a text in (sign 1) or out again (sign -1).
  void Count(std::string_view text, int sign = 1) { Count(TraitsOf(text), sign); }
  // A line break would end the message's line, and a file that is valid UTF-8 holding letters
  // beyond ASCII would be read as UTF-8: either needs the escaped form.
  bool Escaped(std::string_view file_name) const;

  // What Count takes from a text, on its own.
  struct Traits {
    bool line_break = false;
    bool non_ascii = false;
    bool not_utf8 = false;
  };
  static Traits TraitsOf(std::string_view text) {
    const ScannedText scanned = ScanTmfText(text);
    return {scanned.line_break, scanned.non_ascii, scanned.non_ascii && !IsUtf8(text)};
  }
  void Count(const Traits& traits, int sign) {
    line_breaks_ += traits.line_break ? sign : 0;
    non_ascii_ += traits.non_ascii ? sign : 0;
    not_utf8_ += traits.not_utf8 ? sign : 0;
  }

 private:
  long line_breaks_ = 0;
  long non_ascii_ = 0;
  long not_utf8_ = 0;
};

// Appends one message line: the number, a space, the text (escaped when asked), CR LF.
void AppendTmfMessageLine(std::string& out, int real_index, std::string_view text,
                          bool escaped = false);

// The same line for a file sized before it is filled: its length, and the line written at `at`
// (which has room for it), returning where it ends. Inline: an extract of the game's text writes
// some 3,000 lines of a few words each, for which a call costs as much as the line.
inline std::size_t TmfNumberLength(int real_index) {
  std::size_t digits = 3;
  for (unsigned value = real_index > 0 ? static_cast<unsigned>(real_index) : 0; value >= 1000;
       value /= 10) {
    ++digits;
  }
  return digits;
}

inline std::size_t TmfMessageLineSize(int real_index, std::string_view text, bool escaped = false) {
  return TmfNumberLength(real_index) + 1 + (escaped ? TmfEscapedSize(text) : text.size()) +
         kTmfLineEnd.size();
}

inline char* PutTmfMessageLine(char* at, int real_index, std::string_view text,
                               bool escaped = false) {
  const std::size_t digits = TmfNumberLength(real_index);
  unsigned value = real_index > 0 ? static_cast<unsigned>(real_index) : 0;
  for (std::size_t i = digits; i > 3; --i) {
    at[i - 1] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  // The last three apart, so that they do not wait for one another: most numbers have no more.
  at[0] = static_cast<char>('0' + value / 100);
  at[1] = static_cast<char>('0' + value / 10 % 10);
  at[2] = static_cast<char>('0' + value % 10);
  at += digits;
  *at++ = ' ';
  if (escaped) {
    at = PutTmfEscaped(at, text);
  } else {
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    at += text.size();
  }
  std::memcpy(at, kTmfLineEnd.data(), kTmfLineEnd.size());
  return at + kTmfLineEnd.size();
}

// The header line naming the file and line 2 after it (kTmfEscapedLine when escaped, else
// empty), for a file sized before it is filled: their length, and the two written at `at`,
// returning where they end.
inline std::size_t TmfHeaderSize(std::string_view file_name, bool escaped = false) {
  return kTmfHeaderPrefix.size() + file_name.size() + 2 * kTmfLineEnd.size() +
         (escaped ? kTmfEscapedLine.size() : 0);
}

inline char* PutTmfHeader(char* at, std::string_view file_name, bool escaped = false) {
  // Each piece copied on its own, so that those of a known size are copied without a call.
  const auto put = [&at](std::string_view piece) {
    if (!piece.empty()) std::memcpy(at, piece.data(), piece.size());
    at += piece.size();
  };
  put(kTmfHeaderPrefix);
  put(file_name);
  put(kTmfLineEnd);
  if (escaped) put(kTmfEscapedLine);
  put(kTmfLineEnd);
  return at;
}

// The whole file: the header line with dog_file_name, line 2, then one line per row whose
// chosen text is not empty, in table order, escaped under kTmfEscapedLine where the texts ask
// for it (TmfForm).
std::string BuildTmf(std::string_view dog_file_name, const MessageTable& table, TmfContent content);

// Builds the file and writes it to path through the safe write, so a failure leaves any previous
// file as it was. Returns the failure, if any.
std::optional<FileError> WriteTmfFile(const std::string& path, std::string_view dog_file_name,
                                      const MessageTable& table, TmfContent content,
                                      WriteDurability durability = WriteDurability::kSynced);

}  // namespace pemo
