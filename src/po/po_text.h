// A message's bytes as the text of a PO string and back: each byte is what the chosen game
// font draws there, the text is UTF-8, and the window's line break CR LF is the "\n" of a PO
// file. The font's own rules (Hebrew read in logical order, typographic punctuation drawn as
// plain) are the text layer's, so a PO file and the window agree on every letter.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/code_pages.h"
#include "text/utf8.h"  // the PO layer's texts are UTF-8

namespace pemo {

// The UTF-8 text of a message, or nothing when it holds a zero byte, which a PO string cannot.
// CR LF becomes "\n"; a CR or LF on its own stays as it is.
std::optional<std::string> MessageToPoText(std::string_view bytes, CodePage page);

enum class PoTextProblem {
  kNone,
  kNotUtf8,        // the text is not valid UTF-8
  kNotInCodePage,  // characters the font cannot draw
};

struct MessageFromPoText {
  PoTextProblem problem = PoTextProblem::kNone;
  std::string bytes;        // the message, when there is no problem
  std::u32string rejected;  // kNotInCodePage: the characters the font cannot draw, in order
  bool replaced = false;    // punctuation the font lacks became what the game draws for it
};

// The bytes of a PO string's text: every "\n" becomes CR LF and every other character the byte
// its font draws it with, so that this undoes MessageToPoText. A character the font cannot
// draw is a problem, never replaced by another. Where the text begins or ends as `before`
// shows (the original message, say), those pieces keep before's bytes, which draw the same.
MessageFromPoText PoTextToMessage(std::string_view text, CodePage page,
                                  std::string_view before = {});

}  // namespace pemo
