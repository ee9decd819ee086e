/*
 * Drops the control-code pieces of a text and joins the rest in order; UTF-8 is decoded first, and
 * nullopt means undecodable, unlike the empty string that codes alone give.
 */
#include "memory/plain_text.h"

#include "po/po_text.h"
#include "text/text_encoding.h"

namespace pemo {

std::u32string PlainText(std::u32string_view text) {
  std::u32string plain;
  plain.reserve(text.size());
  for (const TextPiece& piece : SplitPieces(text)) {
    if (piece.kind != PieceKind::kCode) plain += text.substr(piece.start, piece.length);
  }
  return plain;
}

std::optional<std::u32string> PlainTextOfUtf8(std::string_view text) {
  const std::optional<std::u32string> characters = DecodeUtf8(text);
  if (!characters) return std::nullopt;
  return PlainText(*characters);
}

}  // namespace pemo
