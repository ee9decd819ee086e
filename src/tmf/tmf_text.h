// The text of a translation file as the reader sees it: which encoding it is in (the game's bytes
// as the program writes it, or UTF-8, UTF-16 or UTF-32 as a text editor may save it), its lines,
// and how a message line's text becomes the bytes of a message. The same for the dialogue's
// translation files and the game text's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_pages.h"
#include "text/letter_replacement.h"

namespace pemo {

enum class TmfEncoding {
  kGameBytes,  // each byte the byte of a message, as the program writes translation files
  kUtf8,       // with a byte order mark, or non-ASCII and valid UTF-8 throughout
  kUtf16,      // with a byte order mark, or a first line of ASCII letters between zeros
  kUtf32,      // with a byte order mark
};

// The text of a file. It views the bytes it was made from, so those must outlive it.
class TmfText {
 public:
  explicit TmfText(std::string_view bytes);
  TmfText(const TmfText&) = delete;
  TmfText& operator=(const TmfText&) = delete;

  TmfEncoding Encoding() const { return encoding_; }
  bool ByteOrderMark() const { return byte_order_mark_; }
  // Line 2 is kTmfEscapedLine: messages are escaped.
  bool Escaped() const { return escaped_; }
  // The game's bytes, or UTF-8 for every other encoding, without the byte order mark.
  std::string_view Text() const { return decoded_ ? std::string_view(owned_) : view_; }

 private:
  TmfEncoding encoding_ = TmfEncoding::kGameBytes;
  bool byte_order_mark_ = false;
  bool escaped_ = false;
  bool decoded_ = false;  // the text is owned_, decoded from UTF-16 or UTF-32
  std::string_view view_;
  std::string owned_;
};

// The line of text that starts at position, which moves past its line end: a CR ends a line and
// a LF right after it belongs to that line end; any other LF is an ordinary character. Nothing
// at the end of the text.
std::optional<std::string_view> NextTmfLine(std::string_view text, std::size_t& position);

// Line 1 of a file's text in whatever encoding it is in (empty for an empty file), for sorting a
// folder of files by what they are for.
std::string TmfFirstLine(std::string_view bytes);

// "read as UTF-8", "read as UTF-8 (it starts with a byte order mark)", "read as UTF-16"; empty
// for the game's bytes.
std::string TmfEncodingNote(const TmfText& text);

// Escapes: the size of a text once escaped, writing it, and the text an escaped one stands for.
// A backslash before anything but "r", "n" or another backslash stands for itself.
std::size_t TmfEscapedSize(std::string_view text);
char* PutTmfEscaped(char* at, std::string_view text);
std::size_t TmfUnescapedSize(std::string_view escaped);
std::string UnescapeTmfText(std::string_view escaped);

// The message a message line's text stands for.
struct TmfMessageText {
  std::string bytes;
  std::u32string rejected;  // characters the font cannot draw; the message is not taken
  bool not_utf8 = false;    // a line of a UTF-8 file that is not UTF-8; not taken
  // Letters written otherwise than the line gives them: normalised, or in their close form.
  std::vector<LetterReplacement> replacements;
  bool ok() const { return rejected.empty() && !not_utf8; }
};

// The game's bytes as they stand (escapes undone); text of any other encoding turned into the
// bytes that font draws its letters with, as typing them in does: the pieces that begin and end
// it as `before` (the original) shows keep before's bytes.
TmfMessageText TmfLineMessage(const TmfText& file, std::string_view text, CodePage font,
                              std::string_view before);

}  // namespace pemo
