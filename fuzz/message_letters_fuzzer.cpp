// Fuzzes the letters of message bytes from any file through the game fonts: the first byte picks
// the font, the rest is a message. Its text is one character a byte, encodes back without a
// rejected character to as many bytes, and an unchanged text keeps every byte as it was. The same
// rest read as UTF-8, as a PO or translation file gives it, encodes (normalised, close forms) to
// bytes whose text encodes back to them unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "text/code_pages.h"
#include "text/font_notes.h"
#include "text/text_encoding.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const pemo::CodePage page = pemo::kAllCodePages[data[0] % std::size(pemo::kAllCodePages)];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::u32string text = pemo::DecodeBytes(bytes, page);
  if (text.size() != bytes.size()) std::abort();
  const pemo::EncodedText encoded = pemo::EncodeText(text, page);
  if (!encoded.rejected.empty() || encoded.bytes.size() != bytes.size()) std::abort();
  // Outside Hebrew every character encodes on its own, so the text reads back the same.
  if (!pemo::InVisualOrder(page) && pemo::DecodeBytes(encoded.bytes, page) != text) std::abort();
  if (pemo::EncodeChanged(bytes, text, page).bytes != bytes) std::abort();
  const std::string warning = pemo::UndrawnBytesWarning(bytes, page);
  if (warning.empty() != pemo::UndrawnBytes(bytes, page).empty()) std::abort();
  if (const std::optional<std::u32string> unicode = pemo::DecodeUtf8(bytes)) {
    const pemo::EncodedText taken = pemo::EncodeText(*unicode, page);
    if (!pemo::InVisualOrder(page)) {
      const pemo::EncodedText again = pemo::EncodeText(pemo::DecodeBytes(taken.bytes, page), page);
      if (again.bytes != taken.bytes || !again.exact()) std::abort();
    }
    if (pemo::ReplacementsText(taken.replacements).empty() != taken.replacements.empty()) {
      std::abort();
    }
  }
  return 0;
}
