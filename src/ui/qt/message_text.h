// How the bytes of a message box appear in its QPlainTextEdit, and how what the user did there
// turns back into bytes. Every byte is one character through the code page of the box's font
// (a byte that font draws nothing for is the visible kNoGlyphShown), a run of Hebrew letters is
// shown in the order it is read; CR LF, a lone CR and a lone LF are each one line break. An edit
// keeps the bytes of everything the user did not touch exactly as they were, so a text put in
// and read back unchanged is the same bytes, and only what was typed in is encoded, as every text
// taken in from Unicode is (EncodeText): an accent typed apart from its letter becomes the letter,
// punctuation the font lacks what the game draws instead, characters it cannot draw are left out.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_pages.h"
#include "text/letter_replacement.h"
#include "text/text_encoding.h"

namespace pemo {

// What the widget shows for a byte the box's font draws nothing for.
inline constexpr char16_t kNoGlyphShown = u'\uFFFD';

struct MessageDisplay {
  // A stretch of the widget's text that stands for a stretch of bytes and is kept or encoded as
  // a whole: a character (a line break included), or a run of Hebrew letters or a control code
  // between Hebrew letters.
  struct Piece {
    PieceKind kind = PieceKind::kLetters;
    int position = 0;  // in the widget's text
    int length = 0;
    int byte = 0;  // in the message
    int byte_length = 0;
  };

  QString text;  // what the widget shows: '\n' for each line break
  // The byte offset of every position of `text`, from 0 to text.size() inclusive, ascending.
  // Inside a reordered run they count on from its start.
  std::vector<int> offsets;
  std::vector<Piece> pieces;  // in order, covering `text`

  int ByteOffset(int position) const;
  // The widget position of a byte offset; an offset inside a CR LF pair counts as its start.
  int Position(int byte_offset) const;
};

MessageDisplay DisplayMessage(std::string_view bytes, CodePage page);

struct MergedEdit {
  std::string bytes;  // the message after the edit
  int sel_start = 0;  // the selection after the edit, in bytes
  int sel_length = 0;
  // The typed characters the font cannot draw (left out of `bytes`), in order.
  std::u32string rejected;
  // What was typed and written otherwise: an accent typed apart from its letter as the letter,
  // punctuation the font lacks as what the game draws instead.
  std::vector<LetterReplacement> replacements;
  // The widget's text is exactly what `bytes` stand for; otherwise the widget must be re-set.
  bool exact = true;
  // How the widget's text stands for `bytes`: the widget's own text when exact (so a Hebrew run
  // stays as typed even where reading its bytes back would order it otherwise), else
  // DisplayMessage of the bytes.
  MessageDisplay display;
};

// The widget went from `before` (showing `before_bytes`) to `widget_text`, with the text cursor
// from `anchor` to `position` (UTF-16 positions of `widget_text`). The unchanged head and tail
// are found around the cursor (what was typed ends at the cursor), the bytes of their pieces
// kept, and the pieces in between encoded; a typed line break is CR LF. A letter and the accents
// that follow it are one piece, so that an accent typed after its letter joins it.
MergedEdit MergeWidgetEdit(std::string_view before_bytes, const MessageDisplay& before,
                           const QString& widget_text, int anchor, int position, CodePage page);

// The text of a QTextDocument's raw form with its block separators as '\n'.
QString WidgetLines(QString raw_text);

// In a box read right to left each control code stands between these two (left-to-right
// isolate, pop directional isolate): among Hebrew letters the bidirectional algorithm would
// otherwise draw the "*" on the right of its digits, "*03" as "03*".
inline constexpr char16_t kCodeIsolateStart = u'\u2066';
inline constexpr char16_t kCodeIsolateEnd = u'\u2069';

// What the widget's document holds for a display: its text, with every code isolated when the
// page is read right to left. The display's text, positions and offsets know nothing of the
// isolates; the three functions below take them out again.
QString DocumentText(const MessageDisplay& display, CodePage page);
// The document's text without the isolates: what the display's text is to be compared with.
QString WithoutIsolates(QString document_text);
// A position of the document as a position of the text without isolates.
int DisplayPosition(const QString& document_text, int document_position);
// The reverse: the document position of a display position, outside the isolates of the codes
// it lies between, so that what is typed there lands beside a code and not in it.
int DocumentPosition(const QString& document_text, int display_position);

}  // namespace pemo
