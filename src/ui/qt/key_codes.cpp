/*
 * Translates a Qt key press in stages: the keypad, then the ranges of letters, digits and function
 * keys, then a switch of single keys, and last the packet code for a key that only brings text.
 * The first stage that matches wins, so their order decides between keys that share a Qt value. No
 * state is kept between presses.
 */
#include "ui/qt/key_codes.h"

#include "ui/toolkit/keys.h"

namespace pemo {
namespace {

// Keypad 7 gives 96 + 7 = 103. Keys not listed, such as Enter or the arrows, give nothing here,
// and the caller goes on to the general table with them.
std::optional<int> KeypadCode(int qt_key) {
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return 96 + (qt_key - Qt::Key_0);
  switch (qt_key) {
    case Qt::Key_Asterisk:
      return 106;
    case Qt::Key_Plus:
      return 107;
    case Qt::Key_Minus:
      return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
      return 110;
    case Qt::Key_Slash:
      return 111;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<int> VirtualKeyCode(int qt_key, Qt::KeyboardModifiers modifiers, bool has_text) {
  // This has to come before the digit range: Qt gives both 5 keys the same value, and only the
  // modifier makes one 101 and the other 53.
  if (modifiers.testFlag(Qt::KeypadModifier)) {
    if (auto code = KeypadCode(qt_key)) return code;
  }
  // Qt reports a letter key by its capital whether or not Shift is held, so one range covers both
  // cases.
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return key::kA + (qt_key - Qt::Key_A);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return '0' + (qt_key - Qt::Key_0);
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return key::kF1 + (qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Backspace:
      return key::kBack;
    case Qt::Key_Tab:
    // Qt turns Shift+Tab into Key_Backtab; the shift state still tells the two apart.
    case Qt::Key_Backtab:
      return key::kTab;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return key::kReturn;
    case Qt::Key_Shift:
      return key::kShift;
    case Qt::Key_Control:
      return key::kControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return key::kMenu;
    case Qt::Key_Pause:
      return key::kPause;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return key::kEscape;
    case Qt::Key_Space:
      return key::kSpace;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return key::kEnd;
    case Qt::Key_Home:
      return key::kHome;
    case Qt::Key_Left:
      return key::kLeft;
    case Qt::Key_Up:
      return key::kUp;
    case Qt::Key_Right:
      return key::kRight;
    case Qt::Key_Down:
      return key::kDown;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return key::kDelete;
    case Qt::Key_Meta:
      return 91;
    case Qt::Key_Menu:
      return 93;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    // The shifted digit row.
    case Qt::Key_ParenRight:
      return '0';
    case Qt::Key_Exclam:
      return '1';
    case Qt::Key_At:
      return '2';
    case Qt::Key_NumberSign:
      return '3';
    case Qt::Key_Dollar:
      return '4';
    case Qt::Key_Percent:
      return '5';
    case Qt::Key_AsciiCircum:
      return '6';
    case Qt::Key_Ampersand:
      return '7';
    // Only the asterisk of the main keys gets this far, as the keypad's has already returned 106;
    // plus, minus, comma, period and slash below divide the same way.
    case Qt::Key_Asterisk:
      return '8';
    case Qt::Key_ParenLeft:
      return '9';
    // The punctuation keys of the US layout, plain and shifted.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
      return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
      return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return 222;
    default:
      break;
  }
  // A letter such as é matches no case above but brings text, so it ends here; a key without text
  // gives nothing.
  if (has_text) return key::kPacket;
  return std::nullopt;
}

std::optional<int> VirtualKeyCode(const QKeyEvent& event) {
  return VirtualKeyCode(event.key(), event.modifiers(), !event.text().isEmpty());
}

// The flags add up, so Shift with Ctrl is 3; other modifiers, the keypad's among them, are
// ignored.
int ShiftState(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) state |= shift::kShift;
  if (modifiers.testFlag(Qt::ControlModifier)) state |= shift::kCtrl;
  if (modifiers.testFlag(Qt::AltModifier)) state |= shift::kAlt;
  return state;
}

}  // namespace pemo
