// A multi-line edit box over bytes: text, selection, colour and font, with the change, key,
// focus and mouse events the window's behaviour is written against.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/letter_replacement.h"
#include "ui/toolkit/control.h"
#include "ui/toolkit/font.h"

namespace pemo {

class TextBox : public Control {
 public:
  TextBox(Window& window, std::string name, int index = -1);

  // Text is bytes, one byte one character, line breaks as CR LF.
  const std::string& Text() const { return text_; }
  // Setting the text it already holds runs nothing. A different text puts the caret at the
  // start and runs on_change at once, nested inside this call.
  void SetText(std::string text);

  int SelStart() const { return sel_start_; }
  int SelLength() const { return sel_length_; }
  std::string SelectedText() const;
  // Moves the caret (clamped into the text) and selects nothing.
  void SetSelStart(int start);
  // Selects from the caret on, clamped to the text's end.
  void SetSelLength(int length);
  void SetSelection(int start, int length);

  int ForeColor() const { return fore_color_; }  // red + 256 * green + 65536 * blue
  void SetForeColor(int color);
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);

  std::function<void()> on_change;
  // Key code and shift state by reference: a handler consumes the key by setting both to 0.
  std::function<void(int& key, int& shift)> on_key_down;
  std::function<void(int key, int shift)> on_key_up;
  // Button 1 left, 2 right, 4 middle; x and y in twips inside the box.
  std::function<void(int button, int shift, int x, int y)> on_mouse_up;
  // What the user typed or pasted that the box's code page did not take as it came: the
  // characters it has no byte for in any form (left out), and those it wrote otherwise (a
  // decomposed accent as its letter, a typographic quote as '"'), in order.
  std::function<void(const std::u32string& rejected,
                     const std::vector<LetterReplacement>& replaced)>
      on_typed_letters;

  // User input. Each returns false and does nothing while the box cannot take input. None of
  // them moves the focus; the binding reports that through UserFocus.

  // The user changed the text in the widget: the whole new text and the selection after it.
  // Runs on_change when the text differs, after the selection is in place.
  bool UserEdit(std::string text, int sel_start, int sel_length);
  // The user moved the caret or the selection.
  bool UserSelect(int start, int length);
  // What the user typed held characters that were left out or written otherwise (after the edit
  // of the rest).
  bool UserTypedLetters(const std::u32string& rejected,
                        const std::vector<LetterReplacement>& replaced);
  // One edit that replaces the selection with the bytes (a paste), caret after them.
  bool UserTypeText(std::string_view bytes);
  bool UserKeyDown(int& key, int& shift);
  bool UserKeyUp(int key, int shift);
  bool UserMouseUp(int button, int shift, int x, int y);
  // A key that types no character: key-down; when the handler left the key alone, the box's
  // own action for Back, Delete, Enter, Tab, Left, Right, Home and End; then key-up.
  bool UserPressKey(int key, int shift);
  // Types the bytes one keystroke at a time as a user would (see KeyStrokeForByte): key-down,
  // the byte replacing the selection unless the handler consumed the key, key-up. CR LF, a lone
  // CR and a lone LF are each one Enter, which types CR LF.
  bool UserTypeKeys(std::string_view bytes);

 protected:
  void AppendProperties(PropertyList& properties) const override;
  bool TakesFocus() const override { return true; }

 private:
  int Length() const { return static_cast<int>(text_.size()); }
  // Puts a user's edit in place: selection first, then the change event on a real change.
  void ApplyUserEdit(std::string text, int sel_start, int sel_length);
  void ReplaceSelection(std::string_view bytes);
  // The editing action of a key nobody consumed; other keys do nothing.
  void DefaultKeyAction(int key);

  std::string text_;
  int sel_start_ = 0;
  int sel_length_ = 0;
  int fore_color_ = 0;
  Font font_;
};

}  // namespace pemo
