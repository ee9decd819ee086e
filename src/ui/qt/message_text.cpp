#include "ui/qt/message_text.h"

#include <QList>
#include <algorithm>

#include "text/drawable_form.h"

namespace pemo {
namespace {

using Piece = MessageDisplay::Piece;

char16_t Shown(char32_t ch) {
  if (IsNoGlyphStandIn(ch) || ch > 0xFFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return kNoGlyphShown;
  return static_cast<char16_t>(ch);
}

// Where edits keep bytes piece by piece: Hebrew runs and codes as a whole, any other text one
// character (a surrogate pair one piece) at a time, with the accents that join it.
std::vector<TextPiece> EditPieces(const std::u32string& units, CodePage page) {
  std::vector<TextPiece> pieces = SplitPieces(units);
  if (InVisualOrder(page)) return pieces;
  std::vector<TextPiece> single;
  single.reserve(units.size());
  for (const TextPiece& piece : pieces) {
    if (piece.kind == PieceKind::kLineBreak) {
      single.push_back(piece);
      continue;
    }
    const std::size_t end = piece.start + piece.length;
    for (std::size_t i = piece.start; i < end;) {
      const bool pair =
          QChar::isHighSurrogate(units[i]) && i + 1 < end && QChar::isLowSurrogate(units[i + 1]);
      std::size_t length = pair ? 2 : 1;
      while (i + length < end && !QChar::isSurrogate(units[i + length]) &&
             JoinsPrevious(units[i + length])) {
        ++length;
      }
      single.push_back({PieceKind::kLetters, i, length});
      i += length;
    }
  }
  return single;
}

// The widget's text one UTF-16 unit a character, so that positions stay the widget's; the
// Unicode line and paragraph separators are line breaks like '\n'.
std::u32string WidgetUnits(const QString& text) {
  std::u32string units;
  units.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar ch : text) {
    const char16_t unit = ch.unicode();
    units += (unit == 0x2028 || unit == 0x2029) ? U'\n' : static_cast<char32_t>(unit);
  }
  return units;
}

const Piece* FindPiece(const std::vector<Piece>& pieces, int position, int length) {
  const auto it = std::lower_bound(pieces.begin(), pieces.end(), position,
                                   [](const Piece& piece, int p) { return piece.position < p; });
  if (it == pieces.end() || it->position != position || it->length != length) return nullptr;
  return &*it;
}

void AddOffsets(MessageDisplay& display, const Piece& piece) {
  for (int i = 0; i < piece.length; ++i) {
    display.offsets.push_back(piece.byte + std::min(i, piece.byte_length));
  }
}

// The character an old position of the widget stood for, a byte's own stand-in where the widget
// shows kNoGlyphShown; kNoGlyphShown when the position lies in no piece of letters.
char32_t OldCharacter(std::string_view before_bytes, const MessageDisplay& before, int position,
                      CodePage page) {
  const auto it = std::upper_bound(before.pieces.begin(), before.pieces.end(), position,
                                   [](int p, const Piece& piece) { return p < piece.position; });
  if (it == before.pieces.begin()) return kNoGlyphShown;
  const Piece& piece = *(it - 1);
  if (piece.kind == PieceKind::kLineBreak || position >= piece.position + piece.length ||
      piece.byte + piece.byte_length > static_cast<int>(before_bytes.size())) {
    return kNoGlyphShown;
  }
  const std::u32string chars =
      DecodeBytes(before_bytes.substr(static_cast<std::size_t>(piece.byte),
                                      static_cast<std::size_t>(piece.byte_length)),
                  page);
  const auto index = static_cast<std::size_t>(position - piece.position);
  return index < chars.size() ? chars[index] : kNoGlyphShown;
}

}  // namespace

int MessageDisplay::ByteOffset(int position) const {
  if (offsets.empty()) return 0;
  const int last = static_cast<int>(offsets.size()) - 1;
  return offsets[static_cast<std::size_t>(std::clamp(position, 0, last))];
}

int MessageDisplay::Position(int byte_offset) const {
  // offsets is ascending; the first position whose offset reaches the byte, or the one before
  // it when the byte lies inside a CR LF pair.
  auto it = std::lower_bound(offsets.begin(), offsets.end(), byte_offset);
  if (it == offsets.end()) return static_cast<int>(offsets.size()) - 1;
  if (*it != byte_offset && it != offsets.begin()) --it;
  return static_cast<int>(it - offsets.begin());
}

MessageDisplay DisplayMessage(std::string_view bytes, CodePage page) {
  MessageDisplay display;
  display.text.reserve(static_cast<qsizetype>(bytes.size()));
  display.offsets.reserve(bytes.size() + 1);
  const bool whole_runs = InVisualOrder(page);
  for (const TextPiece& piece : SplitPieces(bytes)) {
    const int start = static_cast<int>(piece.start);
    const int length = static_cast<int>(piece.length);
    const int position = static_cast<int>(display.text.size());
    if (piece.kind == PieceKind::kLineBreak) {
      display.text.append(QLatin1Char('\n'));
      display.pieces.push_back({piece.kind, position, 1, start, length});
      AddOffsets(display, display.pieces.back());
      continue;
    }
    const std::u32string chars = DecodeBytes(bytes.substr(piece.start, piece.length), page);
    for (const char32_t ch : chars) display.text.append(QChar(Shown(ch)));
    if (whole_runs) {
      display.pieces.push_back({piece.kind, position, length, start, length});
    } else {
      for (int i = 0; i < length; ++i) {
        display.pieces.push_back({PieceKind::kLetters, position + i, 1, start + i, 1});
      }
    }
    for (int i = 0; i < length; ++i) display.offsets.push_back(start + i);
  }
  display.offsets.push_back(static_cast<int>(bytes.size()));
  return display;
}

MergedEdit MergeWidgetEdit(std::string_view before_bytes, const MessageDisplay& before,
                           const QString& widget_text, int anchor, int position, CodePage page) {
  const QString& old_text = before.text;
  const int old_length = static_cast<int>(old_text.size());
  const int new_length = static_cast<int>(widget_text.size());
  position = std::clamp(position, 0, new_length);
  anchor = std::clamp(anchor, 0, new_length);

  // The tail stays after the cursor; the head is what is left before it.
  const int suffix_limit = std::min(old_length, new_length - position);
  int suffix = 0;
  while (suffix < suffix_limit &&
         old_text[old_length - 1 - suffix] == widget_text[new_length - 1 - suffix]) {
    ++suffix;
  }
  const int prefix_limit = std::min(old_length - suffix, new_length - suffix);
  int prefix = 0;
  while (prefix < prefix_limit && old_text[prefix] == widget_text[prefix]) ++prefix;

  // Each piece of the new text keeps the bytes of the old piece it was, where the edit left it
  // whole; the others are encoded afresh.
  MergedEdit edit;
  const std::u32string units = WidgetUnits(widget_text);
  std::vector<Piece> pieces;
  bool drawn_as_typed = true;  // every piece stands for exactly what the widget shows
  for (const TextPiece& piece : EditPieces(units, page)) {
    const int start = static_cast<int>(piece.start);
    const int length = static_cast<int>(piece.length);
    const Piece* kept = nullptr;
    if (start + length <= prefix) {
      kept = FindPiece(before.pieces, start, length);
    } else if (start >= new_length - suffix) {
      kept = FindPiece(before.pieces, start + old_length - new_length, length);
    }
    const int byte = static_cast<int>(edit.bytes.size());
    if (kept != nullptr) {
      edit.bytes.append(before_bytes.substr(static_cast<std::size_t>(kept->byte),
                                            static_cast<std::size_t>(kept->byte_length)));
    } else if (piece.kind == PieceKind::kLineBreak) {
      edit.bytes += "\r\n";
      drawn_as_typed = drawn_as_typed && length == 1 && widget_text[start] == QLatin1Char('\n');
    } else {
      const QList<uint> code_points = widget_text.mid(start, length).toUcs4();
      const bool stand_in = std::any_of(code_points.begin(), code_points.end(),
                                        [](uint ch) { return IsNoGlyphStandIn(ch); });
      // A piece that is encoded afresh (a Hebrew run with a letter typed into it) keeps the
      // bytes the widget shows as kNoGlyphShown where the edit left them alone.
      QString resolved = widget_text.mid(start, length);
      for (int i = 0; i < length; ++i) {
        const int p = start + i;
        if (resolved[i] != QChar(kNoGlyphShown)) continue;
        const int old_position =
            p < prefix ? p : (p >= new_length - suffix ? p + old_length - new_length : -1);
        if (old_position < 0) continue;
        const char32_t old = OldCharacter(before_bytes, before, old_position, page);
        if (IsNoGlyphStandIn(old)) resolved[i] = QChar(static_cast<char16_t>(old));
      }
      const QList<uint> resolved_points = resolved.toUcs4();
      std::u32string chars(resolved_points.begin(), resolved_points.end());
      EncodedText encoded = EncodeText(chars, page);
      edit.bytes += encoded.bytes;
      edit.rejected += encoded.rejected;
      edit.replacements.insert(edit.replacements.end(), encoded.replacements.begin(),
                               encoded.replacements.end());
      drawn_as_typed = drawn_as_typed && encoded.exact() && !stand_in;
    }
    pieces.push_back({piece.kind, start, length, byte, static_cast<int>(edit.bytes.size()) - byte});
  }

  const int total = static_cast<int>(edit.bytes.size());
  auto byte_of = [&](int p) {
    const auto it = std::upper_bound(pieces.begin(), pieces.end(), p,
                                     [](int q, const Piece& piece) { return q < piece.position; });
    if (it == pieces.begin()) return 0;
    const Piece& piece = *(it - 1);
    if (p >= piece.position + piece.length) return piece.byte + piece.byte_length;
    return piece.byte + std::min(p - piece.position, piece.byte_length);
  };
  const int a = std::clamp(byte_of(anchor), 0, total);
  const int b = std::clamp(byte_of(position), 0, total);
  edit.sel_start = std::min(a, b);
  edit.sel_length = std::max(a, b) - edit.sel_start;

  edit.display = DisplayMessage(edit.bytes, page);
  edit.exact = edit.display.text == widget_text;
  if (!edit.exact && drawn_as_typed && InVisualOrder(page)) {
    // Read back, these Hebrew bytes would be ordered otherwise than typed (the bidirectional
    // algorithm cannot always be undone); they stand for what the translator typed, so that
    // stays on the screen.
    MessageDisplay typed;
    typed.text = widget_text;
    typed.pieces = std::move(pieces);
    for (const Piece& piece : typed.pieces) AddOffsets(typed, piece);
    typed.offsets.push_back(total);
    edit.display = std::move(typed);
    edit.exact = true;
  }
  return edit;
}

QString WidgetLines(QString raw_text) {
  raw_text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return raw_text;
}

namespace {

bool IsIsolate(QChar ch) { return ch == kCodeIsolateStart || ch == kCodeIsolateEnd; }

}  // namespace

QString DocumentText(const MessageDisplay& display, CodePage page) {
  if (!InVisualOrder(page)) return display.text;
  QString text;
  text.reserve(display.text.size() + 8);
  int copied = 0;
  for (const Piece& piece : display.pieces) {
    if (piece.kind != PieceKind::kCode) continue;
    text += QStringView(display.text).mid(copied, piece.position - copied);
    text += kCodeIsolateStart;
    text += QStringView(display.text).mid(piece.position, piece.length);
    text += kCodeIsolateEnd;
    copied = piece.position + piece.length;
  }
  text += QStringView(display.text).mid(copied);
  return text;
}

QString WithoutIsolates(QString document_text) {
  document_text.remove(kCodeIsolateStart);
  document_text.remove(kCodeIsolateEnd);
  return document_text;
}

int DisplayPosition(const QString& document_text, int document_position) {
  const int end = std::clamp(document_position, 0, static_cast<int>(document_text.size()));
  int position = 0;
  for (int i = 0; i < end; ++i) {
    if (!IsIsolate(document_text[i])) ++position;
  }
  return position;
}

int DocumentPosition(const QString& document_text, int display_position) {
  const int size = static_cast<int>(document_text.size());
  int i = 0;
  for (int shown = 0; i < size && shown < display_position; ++i) {
    if (!IsIsolate(document_text[i])) ++shown;
  }
  // Past the end of the code just left, never into the next one.
  while (i < size && document_text[i] == kCodeIsolateEnd) ++i;
  return i;
}

}  // namespace pemo
