#include "text/text_encoding.h"

#include <algorithm>
#include <utility>

#include "text/drawable_form.h"
#include "text/visual_order.h"

namespace pemo {
namespace {

// The two overloads let Split work on bytes and on characters alike; the cast keeps bytes from 128
// up from turning into huge values.
char32_t Unit(char byte) { return static_cast<unsigned char>(byte); }
char32_t Unit(char32_t ch) { return ch; }

bool IsBreak(char32_t ch) { return ch == U'\r' || ch == U'\n'; }

template <typename Text>
std::vector<TextPiece> Split(Text text) {
  // The pieces cover the text in order without gaps or overlaps, and each is at least one unit
  // long, so the loop always moves on.
  std::vector<TextPiece> pieces;
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const char32_t ch = Unit(text[i]);
    TextPiece piece{PieceKind::kLetters, i, 1};
    if (IsBreak(ch)) {
      piece.kind = PieceKind::kLineBreak;
      if (ch == U'\r' && i + 1 < size && Unit(text[i + 1]) == U'\n') piece.length = 2;
    } else if (ch == U'*') {
      piece.kind = PieceKind::kCode;
      // A code stops early at a line break or the end of the text: "*a" before CR LF is a code of
      // two, and the break stays a piece of its own.
      while (piece.length < 3 && i + piece.length < size &&
             !IsBreak(Unit(text[i + piece.length]))) {
        ++piece.length;
      }
    } else {
      while (i + piece.length < size) {
        const char32_t next = Unit(text[i + piece.length]);
        if (IsBreak(next) || next == U'*') break;
        ++piece.length;
      }
    }
    pieces.push_back(piece);
    i += piece.length;
  }
  return pieces;
}

// The pieces whose bytes an edit keeps when it leaves them alone: every character on its own,
// except that a run of Hebrew letters is stored as a whole, reordered.
std::vector<TextPiece> KeptPieces(std::vector<TextPiece> pieces, CodePage page) {
  // In visual order one changed letter can move the others of its run, so a run is kept or encoded
  // only as a whole.
  if (InVisualOrder(page)) return pieces;
  std::vector<TextPiece> single;
  for (const TextPiece& piece : pieces) {
    if (piece.kind == PieceKind::kLineBreak) {
      single.push_back(piece);
      continue;
    }
    for (std::size_t i = 0; i < piece.length; ++i) {
      single.push_back({piece.kind, piece.start + i, 1});
    }
  }
  return single;
}

// The bytes of a piece already in its drawable form: what the font still cannot draw is left out.
void AppendPiece(std::u32string_view text, PieceKind kind, CodePage page, EncodedText& encoded) {
  std::u32string drawn;
  drawn.reserve(text.size());
  for (const char32_t ch : text) {
    if (CharToByte(ch, page)) {
      drawn += ch;
    } else {
      encoded.rejected += ch;
    }
  }
  if (kind == PieceKind::kLetters && InVisualOrder(page)) drawn = LogicalToVisual(drawn);
  for (const char32_t ch : drawn) {
    if (const auto byte = CharToByte(ch, page)) encoded.bytes += static_cast<char>(*byte);
  }
}

}  // namespace

std::vector<TextPiece> SplitPieces(std::string_view bytes) { return Split(bytes); }
std::vector<TextPiece> SplitPieces(std::u32string_view text) { return Split(text); }

std::u32string DecodeBytes(std::string_view bytes, CodePage page) {
  std::u32string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) text += ByteToChar(static_cast<std::uint8_t>(byte), page);
  if (!InVisualOrder(page)) return text;
  // The pieces are cut from the bytes, whose positions match the text one to one. That match holds
  // for later pieces only while VisualToLogical returns as many characters as it was given.
  for (const TextPiece& piece : SplitPieces(bytes)) {
    if (piece.kind != PieceKind::kLetters) continue;
    const std::u32string logical =
        VisualToLogical(std::u32string_view(text).substr(piece.start, piece.length));
    text.replace(piece.start, piece.length, logical);
  }
  return text;
}

EncodedText EncodeText(std::u32string_view given, CodePage page) {
  DrawableText drawable = DrawableForm(given, page);
  const std::u32string_view text = drawable.text;
  EncodedText encoded;
  encoded.replacements = std::move(drawable.replacements);
  encoded.bytes.reserve(text.size());
  for (const TextPiece& piece : SplitPieces(text)) {
    AppendPiece(text.substr(piece.start, piece.length), piece.kind, page, encoded);
  }
  return encoded;
}

EncodedText EncodeChanged(std::string_view before, std::u32string_view given, CodePage page) {
  DrawableText drawable = DrawableForm(given, page);
  const std::u32string_view text = drawable.text;
  const std::u32string shown = DecodeBytes(before, page);
  const std::size_t old_size = shown.size();
  const std::size_t new_size = text.size();
  std::size_t prefix = 0;
  while (prefix < old_size && prefix < new_size && shown[prefix] == text[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < old_size - prefix && suffix < new_size - prefix &&
         shown[old_size - 1 - suffix] == text[new_size - 1 - suffix]) {
    ++suffix;
  }

  // DecodeBytes gives one character a byte, so the old pieces lie at the same places in both.
  const std::vector<TextPiece> old_pieces = KeptPieces(SplitPieces(before), page);
  auto old_piece = [&](const TextPiece& wanted) {
    const auto it = std::lower_bound(
        old_pieces.begin(), old_pieces.end(), wanted.start,
        [](const TextPiece& piece, std::size_t start) { return piece.start < start; });
    return it != old_pieces.end() && *it == wanted;
  };

  EncodedText encoded;
  encoded.replacements = std::move(drawable.replacements);
  for (const TextPiece& piece : KeptPieces(SplitPieces(text), page)) {
    const std::size_t end = piece.start + piece.length;
    if (end <= prefix && old_piece(piece)) {
      encoded.bytes.append(before.substr(piece.start, piece.length));
      continue;
    }
    if (piece.start >= new_size - suffix) {
      TextPiece moved = piece;
      moved.start = piece.start + old_size - new_size;
      if (old_piece(moved)) {
        encoded.bytes.append(before.substr(moved.start, moved.length));
        continue;
      }
    }
    AppendPiece(text.substr(piece.start, piece.length), piece.kind, page, encoded);
  }
  return encoded;
}

}  // namespace pemo
