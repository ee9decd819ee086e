// How the bytes of a message box appear in its QPlainTextEdit, and how what the user did there
// turns back into bytes. Every byte is one character through the box's code page; CR LF, a
// lone CR and a lone LF are each one line break. An edit keeps the bytes of everything the user
// did not touch exactly as they were, so a text put in and read back unchanged is the same
// bytes, and only the characters typed in are encoded (those the code page lacks are left out).
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_pages.h"

namespace pemo {

struct MessageDisplay {
  QString text;  // what the widget shows: one character a byte, '\n' for each line break
  // The byte offset of every position of `text`, from 0 to text.size() inclusive.
  std::vector<int> offsets;

  int ByteOffset(int position) const;
  // The widget position of a byte offset; an offset inside a CR LF pair counts as its start.
  int Position(int byte_offset) const;
};

MessageDisplay DisplayMessage(std::string_view bytes, CodePage page);

struct MergedEdit {
  std::string bytes;  // the message after the edit
  int sel_start = 0;  // the selection after the edit, in bytes
  int sel_length = 0;
  // How many typed characters the code page could not hold (left out of `bytes`).
  int rejected = 0;
  // The widget's text is exactly what `bytes` displays; otherwise the widget must be re-set.
  bool exact = true;
  MessageDisplay display;  // the display of `bytes`
};

// The widget went from `before` (showing `before_bytes`) to `widget_text`, with the text cursor
// from `anchor` to `position` (UTF-16 positions of `widget_text`). The unchanged head and tail
// are found around the cursor (what was typed ends at the cursor), their bytes kept, and the
// characters in between encoded; a typed line break is CR LF.
MergedEdit MergeWidgetEdit(std::string_view before_bytes, const MessageDisplay& before,
                           const QString& widget_text, int anchor, int position, CodePage page);

// The text of a QTextDocument's raw form with its block separators as '\n'.
QString WidgetLines(QString raw_text);

}  // namespace pemo
