/*
 * Holds the text, selection, colour and font of an edit box and turns user input into edits of
 * them. Typed keys, pastes and the editing keys build a new text in ReplaceSelection, which passes
 * it to ApplyUserEdit; a whole edit from the widget goes there directly. State is stored first,
 * observers are notified next and on_change runs last, so a handler sees the finished edit.
 * Handlers run nested inside these calls and may disable the box, which is why the keystroke
 * methods ask AcceptsUserInput again between steps.
 */
#include "ui/toolkit/text_box.h"

#include <algorithm>
#include <utility>

#include "ui/toolkit/dump_format.h"
#include "ui/toolkit/keys.h"

namespace pemo {

TextBox::TextBox(Window& window, std::string name, int index)
    : Control(window, ControlKind::kTextBox, std::move(name), index) {}

void TextBox::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Taken before the reset below, so that kSelection is sent only when the caret or selection
  // really leaves the start.
  const bool selection_moved = sel_start_ != 0 || sel_length_ != 0;
  sel_start_ = 0;
  sel_length_ = 0;
  Notify(Property::kText);
  if (selection_moved) Notify(Property::kSelection);
  if (on_change) on_change();
}

std::string TextBox::SelectedText() const {
  // Relies on sel_start_ never exceeding the text's length, which the clamping in the setters
  // ensures; substr throws beyond it.
  return text_.substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void TextBox::SetSelStart(int start) { SetSelection(start, 0); }

void TextBox::SetSelLength(int length) { SetSelection(sel_start_, length); }

void TextBox::SetSelection(int start, int length) {
  // The start is clamped first, since the room for the length depends on it. In a text of 5 bytes,
  // (3, 10) becomes (3, 2) and (9, 4) becomes (5, 0).
  start = std::clamp(start, 0, Length());
  length = std::clamp(length, 0, Length() - start);
  if (start == sel_start_ && length == sel_length_) return;
  sel_start_ = start;
  sel_length_ = length;
  Notify(Property::kSelection);
}

void TextBox::SetForeColor(int color) {
  if (color == fore_color_) return;
  fore_color_ = color;
  Notify(Property::kForeColor);
}

void TextBox::SetFont(const Font& font) {
  if (font == font_) return;
  font_ = font;
  Notify(Property::kFont);
}

bool TextBox::UserEdit(std::string text, int sel_start, int sel_length) {
  if (!AcceptsUserInput()) return false;
  ApplyUserEdit(std::move(text), sel_start, sel_length);
  return true;
}

bool TextBox::UserSelect(int start, int length) {
  if (!AcceptsUserInput()) return false;
  SetSelection(start, length);
  return true;
}

bool TextBox::UserTypedLetters(const std::u32string& rejected,
                               const std::vector<LetterReplacement>& replaced) {
  if (!AcceptsUserInput()) return false;
  // With both lists empty the handler is not called, but the input still counts as accepted.
  if (on_typed_letters && (!rejected.empty() || !replaced.empty())) {
    on_typed_letters(rejected, replaced);
  }
  return true;
}

bool TextBox::UserTypeText(std::string_view bytes) {
  if (!AcceptsUserInput()) return false;
  ReplaceSelection(bytes);
  return true;
}

// The handler works on the caller's own variables; a key of 0 on return tells UserPressKey and
// UserTypeKeys to skip their edit.
bool TextBox::UserKeyDown(int& key, int& shift) {
  if (!AcceptsUserInput()) return false;
  if (on_key_down) on_key_down(key, shift);
  return true;
}

bool TextBox::UserKeyUp(int key, int shift) {
  if (!AcceptsUserInput()) return false;
  if (on_key_up) on_key_up(key, shift);
  return true;
}

bool TextBox::UserMouseUp(int button, int shift, int x, int y) {
  if (!AcceptsUserInput()) return false;
  if (on_mouse_up) on_mouse_up(button, shift, x, y);
  return true;
}

bool TextBox::UserPressKey(int key, int shift) {
  if (!AcceptsUserInput()) return false;
  int down_key = key;
  int down_shift = shift;
  UserKeyDown(down_key, down_shift);
  // The key-down handler may have hidden or disabled the box, so input is tested again before the
  // edit. UserKeyUp makes the same test itself.
  if (down_key != 0 && AcceptsUserInput()) DefaultKeyAction(down_key);
  // The release reports the physical key, whatever the key-down handler did with its copy.
  UserKeyUp(key, shift);
  return true;
}

bool TextBox::UserTypeKeys(std::string_view bytes) {
  if (!AcceptsUserInput()) return false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    std::string_view typed = bytes.substr(i, 1);
    if (byte == '\r' || byte == '\n') {
      // Skips the LF of a CR LF pair, so that "a\r\nb" makes three keystrokes and not four.
      if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      typed = "\r\n";
    }
    const KeyStroke stroke = KeyStrokeForByte(byte);
    int key = stroke.key;
    int shift = stroke.shift;
    // Stops when an earlier keystroke's handler left the box unable to take input; what was typed
    // until then stays in the text.
    if (!UserKeyDown(key, shift)) return false;
    if (key != 0 && AcceptsUserInput()) ReplaceSelection(typed);
    UserKeyUp(stroke.key, stroke.shift);
  }
  return true;
}

void TextBox::AppendProperties(PropertyList& properties) const {
  properties.emplace_back("Text", text_);
  properties.emplace_back("SelStart", std::to_string(sel_start_));
  properties.emplace_back("SelLength", std::to_string(sel_length_));
  properties.emplace_back("ForeColor", std::to_string(fore_color_));
  AppendFontProperties(properties, font_);
}

void TextBox::ApplyUserEdit(std::string text, int sel_start, int sel_length) {
  // An edit that leaves the text equal, such as replacing "a" with "a", only moves the selection
  // and runs no on_change.
  if (text == text_) {
    SetSelection(sel_start, sel_length);
    return;
  }
  text_ = std::move(text);
  // Clamped against the new text, so text_ must already be in place when Length is called.
  sel_start_ = std::clamp(sel_start, 0, Length());
  sel_length_ = std::clamp(sel_length, 0, Length() - sel_start_);
  Notify(Property::kText);
  Notify(Property::kSelection);
  if (on_change) on_change();
}

// Builds the text before the selection, the bytes and the text after it. With "abcd", selection
// (1, 2) and "X" the result is "aXd" with the caret at 2. Empty bytes delete the selection.
void TextBox::ReplaceSelection(std::string_view bytes) {
  std::string text = text_.substr(0, static_cast<std::size_t>(sel_start_));
  text += bytes;
  const int caret = static_cast<int>(text.size());
  text += std::string_view(text_).substr(static_cast<std::size_t>(sel_start_ + sel_length_));
  ApplyUserEdit(std::move(text), caret, 0);
}

void TextBox::DefaultKeyAction(int key) {
  // Gives '\0' outside the text, so the CR LF tests below can look beyond either end without a
  // range check of their own.
  const auto at = [this](int position) -> char {
    return position >= 0 && position < Length() ? text_[static_cast<std::size_t>(position)] : '\0';
  };
  const int caret = sel_start_ + sel_length_;
  switch (key) {
    case key::kReturn:
      ReplaceSelection("\r\n");
      break;
    case key::kTab:
      ReplaceSelection("\t");
      break;
    case key::kBack:
      if (sel_length_ == 0) {
        if (sel_start_ == 0) return;
        // A line break goes as a whole.
        const int width = (at(sel_start_ - 1) == '\n' && at(sel_start_ - 2) == '\r') ? 2 : 1;
        SetSelection(sel_start_ - width, width);
      }
      ReplaceSelection("");
      break;
    case key::kDelete:
      if (sel_length_ == 0) {
        if (sel_start_ >= Length()) return;
        const int width = (at(sel_start_) == '\r' && at(sel_start_ + 1) == '\n') ? 2 : 1;
        SetSelection(sel_start_, width);
      }
      ReplaceSelection("");
      break;
    case key::kLeft:
      // Left with a selection drops it and lands on its start; Right lands on its end. Neither
      // moves further in that press.
      if (sel_length_ > 0) {
        SetSelStart(sel_start_);
      } else if (sel_start_ > 0) {
        const int width = (at(sel_start_ - 1) == '\n' && at(sel_start_ - 2) == '\r') ? 2 : 1;
        SetSelStart(sel_start_ - width);
      }
      break;
    case key::kRight:
      if (sel_length_ > 0) {
        SetSelStart(caret);
      } else if (caret < Length()) {
        const int width = (at(caret) == '\r' && at(caret + 1) == '\n') ? 2 : 1;
        SetSelStart(caret + width);
      }
      break;
    case key::kHome: {
      // The search starts one byte before the caret, so a caret already at a line's start finds
      // the break that opens this line and stays. In "ab\r\ncd" with the caret at 5 it finds 3 and
      // goes to 4. A caret of 0 is tested apart, as the search would then match a '\n' at position
      // 0.
      const std::size_t line_break = text_.rfind('\n', caret > 0 ? caret - 1 : 0);
      SetSelStart(caret == 0 || line_break == std::string::npos ? 0
                                                                : static_cast<int>(line_break) + 1);
      break;
    }
    case key::kEnd: {
      std::size_t line_end = text_.find('\n', static_cast<std::size_t>(caret));
      if (line_end == std::string::npos) {
        line_end = text_.size();
      } else if (line_end > 0 && text_[line_end - 1] == '\r') {
        --line_end;
      }
      SetSelStart(static_cast<int>(line_end));
      break;
    }
    default:
      break;
  }
}

}  // namespace pemo
