// Whole messages between their bytes and Unicode text, through the code page of a game font:
// letters, control codes and line breaks, the Hebrew font's visual order, the punctuation the
// game draws in place of what a font lacks, and what cannot be typed at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_pages.h"
#include "text/letter_replacement.h"

namespace pemo {

// The parts of a message that are reordered and encoded on their own: a control code ("*" and
// up to two more characters that are not line breaks), a line break (CR LF, a lone CR or a lone
// LF), and the runs of letters between them, each of which the game speaks as one voice file.
enum class PieceKind { kLetters, kCode, kLineBreak };

struct TextPiece {
  PieceKind kind = PieceKind::kLetters;
  std::size_t start = 0;
  std::size_t length = 0;
  bool operator==(const TextPiece&) const = default;
};

// The pieces of the bytes, or of the characters, in order and covering all of them. Bytes and
// the characters they stand for split the same way.
std::vector<TextPiece> SplitPieces(std::string_view bytes);
std::vector<TextPiece> SplitPieces(std::u32string_view text);

// The characters of the bytes (see ByteToChar), each run of Hebrew letters back in the order it
// is read.
std::u32string DecodeBytes(std::string_view bytes, CodePage page);

struct EncodedText {
  std::string bytes;
  // The characters the font cannot draw in any form, left out, in order.
  std::u32string rejected;
  // What became the letters the font draws in place of what was given (see DrawableForm): an
  // accent given apart from its letter, an ellipsis that became three full stops.
  std::vector<LetterReplacement> replacements;
  bool replaced() const { return !replacements.empty(); }
  // The bytes hold exactly the characters given.
  bool exact() const { return rejected.empty() && replacements.empty(); }
};

// The bytes of the characters in their drawable form (DrawableForm: normalised, close forms
// where the font lacks a character), each at its byte (see CharToByte), what is still not drawn
// left out; Hebrew runs of letters stored in visual order.
EncodedText EncodeText(std::u32string_view text, CodePage page);

// EncodeText of `text`, keeping the bytes of `before` for every piece that both begin and end of
// the text (in its drawable form) leave as DecodeBytes showed it, so that bytes that draw the same
// letter as another byte, or nothing, stay as they were outside what changed.
EncodedText EncodeChanged(std::string_view before, std::u32string_view text, CodePage page);

}  // namespace pemo
