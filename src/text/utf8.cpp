/*
 * Encodes characters as UTF-8, decodes them back and tests texts for UTF-8 or plain ASCII.
 * DecodeUtf8 and IsUtf8 both go through SequenceAt, so they accept exactly the same texts; they
 * step on by the length it returns and stop at a length of 0. Encoding has no failure result,
 * because AppendUtf8 replaces what UTF-8 cannot hold.
 */
#include "text/utf8.h"

#include <cstddef>

namespace pemo {
namespace {

// The character starting at text[i] and its length, or a length of 0 when no UTF-8 sequence
// starts there.
struct Sequence {
  char32_t character = 0;
  std::size_t length = 0;
};

// The index must be below text.size(), as the lead byte is read without a check.
Sequence SequenceAt(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;  // the smallest character of this length: shorter forms are not UTF-8
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
    least = 0x10000;
  } else {
    // A continuation byte (80 to BF) or a byte from F8 up cannot begin a sequence.
    return {};
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (text.size() - i < length) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return {};
    // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 gives U+00E9.
    c = (c << 6) | (next & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string characters;
  // No character takes less than one byte, so this room is enough.
  characters.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Sequence sequence = SequenceAt(text, i);
    if (sequence.length == 0) return std::nullopt;
    characters += sequence.character;
    i += sequence.length;
  }
  return characters;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // Runs of ASCII, most of any text, are stepped over without decoding.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = SequenceAt(text, i).length;
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool HasNonAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

}  // namespace pemo
