/*
 * Converts messages between the game's bytes and UTF-8, going through UTF-32 characters both ways.
 * The font's part is left to DecodeBytes and EncodeChanged; line breaks and the reasons for
 * refusing a text are handled here.
 */
#include "po/po_text.h"

#include <utility>

#include "text/text_encoding.h"

namespace pemo {

std::optional<std::string> MessageToPoText(std::string_view bytes, CodePage page) {
  if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
  const std::u32string characters = DecodeBytes(bytes, page);
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // The next character decides, so a CR that stands alone or ends the message is written out:
    // "A\r\nB\r" becomes "A\nB\r".
    const bool line_break =
        characters[i] == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n';
    if (line_break) continue;  // the LF that follows stands for the pair
    AppendUtf8(text, characters[i]);
  }
  return text;
}

MessageFromPoText PoTextToMessage(std::string_view text, CodePage page, std::string_view before) {
  MessageFromPoText result;
  const std::optional<std::u32string> characters = DecodeUtf8(text);
  if (!characters) {
    result.problem = PoTextProblem::kNotUtf8;
    return result;
  }
  std::u32string with_line_breaks;
  with_line_breaks.reserve(characters->size());
  for (const char32_t c : *characters) {
    if (c == U'\n') with_line_breaks += U'\r';
    with_line_breaks += c;
  }
  EncodedText encoded = EncodeChanged(before, with_line_breaks, page);
  // One character the font cannot draw refuses the whole text, and bytes stays empty.
  if (!encoded.rejected.empty()) {
    result.problem = PoTextProblem::kNotInCodePage;
    result.rejected = std::move(encoded.rejected);
    return result;
  }
  result.bytes = std::move(encoded.bytes);
  result.replacements = std::move(encoded.replacements);
  return result;
}

}  // namespace pemo
