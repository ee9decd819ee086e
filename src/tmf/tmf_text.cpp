#include "tmf/tmf_text.h"

#include <cstdint>

#include "text/text_encoding.h"
#include "text/utf8.h"
#include "tmf/tmf_format.h"

namespace pemo {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr std::string_view kUtf32LittleMark = "\xFF\xFE\0\0"sv;
constexpr std::string_view kUtf32BigMark = "\0\0\xFE\xFF"sv;
// Line 1 starts with "Or": a text editor's UTF-16 without a byte order mark.
constexpr std::string_view kUtf16LittleStart = "O\0r\0"sv;
constexpr std::string_view kUtf16BigStart = "\0O\0r"sv;

constexpr char32_t kReplacement = 0xFFFD;

std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t size, bool big_endian) {
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < size; ++k) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + (big_endian ? k : size - 1 - k)]);
    value = value << 8 | byte;
  }
  return value;
}

// UTF-8 of UTF-16 or UTF-32 code units (unit_size 2 or 4). What is no character (a lone
// surrogate, a value past U+10FFFF, a cut unit at the end) becomes U+FFFD, which no font draws,
// so that the message holding it is named rather than the whole file refused.
std::string DecodeUnits(std::string_view bytes, std::size_t unit_size, bool big_endian) {
  std::string text;
  text.reserve(bytes.size());
  const std::size_t units = bytes.size() / unit_size;
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = Unit(bytes, i * unit_size, unit_size, big_endian);
    if (unit_size == 2 && c >= 0xD800 && c <= 0xDBFF && i + 1 < units) {
      const char32_t low = Unit(bytes, (i + 1) * unit_size, unit_size, big_endian);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    AppendUtf8(text, c);
  }
  if (bytes.size() % unit_size != 0) AppendUtf8(text, kReplacement);
  return text;
}

bool IsEscapable(char c) { return c == '\r' || c == '\n' || c == '\\'; }

// The character an escape's second byte stands for, or 0 when it makes no escape.
char Unescaped(char second) {
  switch (second) {
    case 'r':
      return '\r';
    case 'n':
      return '\n';
    case '\\':
      return '\\';
    default:
      return 0;
  }
}

}  // namespace

TmfText::TmfText(std::string_view bytes) : view_(bytes) {
  const auto decode = [&](TmfEncoding encoding, std::size_t mark, std::size_t unit, bool big) {
    encoding_ = encoding;
    byte_order_mark_ = mark > 0;
    owned_ = DecodeUnits(bytes.substr(mark), unit, big);
    decoded_ = true;
  };
  if (bytes.starts_with(kUtf8Mark)) {
    encoding_ = TmfEncoding::kUtf8;
    byte_order_mark_ = true;
    view_ = bytes.substr(kUtf8Mark.size());
  } else if (bytes.starts_with(kUtf32LittleMark)) {
    decode(TmfEncoding::kUtf32, kUtf32LittleMark.size(), 4, false);
  } else if (bytes.starts_with(kUtf32BigMark)) {
    decode(TmfEncoding::kUtf32, kUtf32BigMark.size(), 4, true);
  } else if (bytes.starts_with(kUtf16LittleMark)) {
    decode(TmfEncoding::kUtf16, kUtf16LittleMark.size(), 2, false);
  } else if (bytes.starts_with(kUtf16BigMark)) {
    decode(TmfEncoding::kUtf16, kUtf16BigMark.size(), 2, true);
  } else if (bytes.starts_with(kUtf16LittleStart)) {
    decode(TmfEncoding::kUtf16, 0, 2, false);
  } else if (bytes.starts_with(kUtf16BigStart)) {
    decode(TmfEncoding::kUtf16, 0, 2, true);
  }
  std::size_t position = 0;
  NextTmfLine(Text(), position);
  const std::optional<std::string_view> second = NextTmfLine(Text(), position);
  escaped_ = second && *second == kTmfEscapedLine;
  // Text in the game's fonts is almost never UTF-8 as a whole, while what a text editor saves
  // as UTF-8 always is; a file the program wrote that would pass carries the escaped line.
  if (encoding_ == TmfEncoding::kGameBytes && !escaped_ && HasNonAscii(view_) && IsUtf8(view_)) {
    encoding_ = TmfEncoding::kUtf8;
  }
}

std::optional<std::string_view> NextTmfLine(std::string_view text, std::size_t& position) {
  if (position >= text.size()) return std::nullopt;
  const std::size_t start = position;
  const std::size_t cr = text.find('\r', start);
  if (cr == std::string_view::npos) {
    position = text.size();
    return text.substr(start);
  }
  position = cr + 1;
  if (position < text.size() && text[position] == '\n') ++position;
  return text.substr(start, cr - start);
}

std::string TmfFirstLine(std::string_view bytes) {
  // Only a byte order mark or the zeros of UTF-16 and UTF-32 change line 1, which reads the
  // same in UTF-8 and in the game's bytes: the rest of the file need not be looked at.
  const bool marked = bytes.starts_with(kUtf8Mark) || bytes.starts_with(kUtf16LittleMark) ||
                      bytes.starts_with(kUtf16BigMark) || bytes.starts_with(kUtf32BigMark) ||
                      bytes.starts_with(kUtf16LittleStart) || bytes.starts_with(kUtf16BigStart);
  std::size_t position = 0;
  if (!marked) return std::string(NextTmfLine(bytes, position).value_or(std::string_view()));
  const TmfText text(bytes);
  return std::string(NextTmfLine(text.Text(), position).value_or(std::string_view()));
}

std::string TmfEncodingNote(const TmfText& text) {
  switch (text.Encoding()) {
    case TmfEncoding::kGameBytes:
      return {};
    case TmfEncoding::kUtf8:
      return text.ByteOrderMark() ? "read as UTF-8 (it starts with a byte order mark)"
                                  : "read as UTF-8";
    case TmfEncoding::kUtf16:
      return "read as UTF-16";
    case TmfEncoding::kUtf32:
      return "read as UTF-32";
  }
  return {};
}

std::size_t TmfEscapedSize(std::string_view text) {
  std::size_t size = text.size();
  for (const char c : text) size += IsEscapable(c) ? 1 : 0;
  return size;
}

char* PutTmfEscaped(char* at, std::string_view text) {
  for (const char c : text) {
    if (c == '\r') {
      *at++ = '\\';
      *at++ = 'r';
    } else if (c == '\n') {
      *at++ = '\\';
      *at++ = 'n';
    } else if (c == '\\') {
      *at++ = '\\';
      *at++ = '\\';
    } else {
      *at++ = c;
    }
  }
  return at;
}

std::size_t TmfUnescapedSize(std::string_view escaped) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < escaped.size(); ++i, ++size) {
    if (escaped[i] == '\\' && i + 1 < escaped.size() && Unescaped(escaped[i + 1]) != 0) ++i;
  }
  return size;
}

std::string UnescapeTmfText(std::string_view escaped) {
  std::string text;
  text.reserve(escaped.size());
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    const char c = escaped[i];
    const char stands_for = c == '\\' && i + 1 < escaped.size() ? Unescaped(escaped[i + 1]) : 0;
    if (stands_for != 0) {
      text += stands_for;
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

TmfMessageText TmfLineMessage(const TmfText& file, std::string_view text, CodePage font,
                              std::string_view before) {
  TmfMessageText message;
  std::string unescaped;
  if (file.Escaped()) {
    unescaped = UnescapeTmfText(text);
    text = unescaped;
  }
  if (file.Encoding() == TmfEncoding::kGameBytes) {
    message.bytes = unescaped.empty() ? std::string(text) : std::move(unescaped);
    return message;
  }
  const std::optional<std::u32string> characters = DecodeUtf8(text);
  if (!characters) {
    message.not_utf8 = true;
    return message;
  }
  EncodedText encoded = EncodeChanged(before, *characters, font);
  message.replacements = std::move(encoded.replacements);
  if (!encoded.rejected.empty()) {
    message.rejected = std::move(encoded.rejected);
    return message;
  }
  message.bytes = std::move(encoded.bytes);
  return message;
}

}  // namespace pemo
