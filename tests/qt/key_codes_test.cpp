// Qt's keys as the virtual-key codes and shift states of the model's key handlers.
#include "ui/qt/key_codes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "ui/toolkit/keys.h"

namespace pemo {
namespace {

// One key as Qt reports it and the virtual-key code it must give; std::nullopt stands for a key
// with no code to pass to the model. has_text tells whether the press carries characters.
struct KeyCase {
  int qt_key;
  Qt::KeyboardModifiers modifiers;
  bool has_text;
  std::optional<int> expected;
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside KeyCase;
// without it a failing case would print as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << "Qt key 0x" << std::hex << c.qt_key << " modifiers 0x" << c.modifiers.toInt();
}

class VirtualKeyCodeTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyCodeTest, MapsTheKey) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(VirtualKeyCode(c.qt_key, c.modifiers, c.has_text), c.expected);
}

// Qt names the character where a virtual key names the key, so shifted signs go back to their key
// on a US keyboard: * with Shift is 8 and ? is 191, while * with the keypad modifier is 106.
// Keypad 5 is 101, not '5', and Shift+Tab, a key of its own in Qt, is plain Tab. A key with no
// code that still types something, such as 0x03B1 (α), becomes kPacket; without text, as for
// VolumeUp, there is no code.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyCodeTest,
    ::testing::Values(KeyCase{Qt::Key_F1, Qt::NoModifier, false, key::kF1},
                      KeyCase{Qt::Key_F5, Qt::NoModifier, false, key::kF5},
                      KeyCase{Qt::Key_F10, Qt::NoModifier, false, key::kF10},
                      KeyCase{Qt::Key_F11, Qt::NoModifier, false, key::kF11},
                      KeyCase{Qt::Key_F12, Qt::NoModifier, false, key::kF12},
                      KeyCase{Qt::Key_Pause, Qt::NoModifier, false, key::kPause},
                      KeyCase{Qt::Key_Escape, Qt::NoModifier, true, key::kEscape},
                      KeyCase{Qt::Key_A, Qt::ControlModifier, true, key::kA},
                      KeyCase{Qt::Key_Z, Qt::NoModifier, true, 90},
                      KeyCase{Qt::Key_7, Qt::NoModifier, true, '7'},
                      KeyCase{Qt::Key_Asterisk, Qt::ShiftModifier, true, '8'},
                      KeyCase{Qt::Key_Question, Qt::ShiftModifier, true, 191},
                      KeyCase{Qt::Key_Return, Qt::NoModifier, true, key::kReturn},
                      KeyCase{Qt::Key_Enter, Qt::KeypadModifier, true, key::kReturn},
                      KeyCase{Qt::Key_Backspace, Qt::NoModifier, true, key::kBack},
                      KeyCase{Qt::Key_Delete, Qt::NoModifier, false, key::kDelete},
                      KeyCase{Qt::Key_Backtab, Qt::ShiftModifier, false, key::kTab},
                      KeyCase{Qt::Key_Left, Qt::NoModifier, false, key::kLeft},
                      KeyCase{Qt::Key_End, Qt::NoModifier, false, key::kEnd},
                      KeyCase{Qt::Key_5, Qt::KeypadModifier, true, 101},
                      KeyCase{Qt::Key_Asterisk, Qt::KeypadModifier, true, 106},
                      KeyCase{Qt::Key_Shift, Qt::ShiftModifier, false, key::kShift},
                      KeyCase{Qt::Key_Control, Qt::ControlModifier, false, key::kControl},
                      KeyCase{0x03B1, Qt::NoModifier, true, key::kPacket},
                      KeyCase{Qt::Key_unknown, Qt::NoModifier, true, key::kPacket},
                      KeyCase{Qt::Key_VolumeUp, Qt::NoModifier, false, std::nullopt}));

TEST(ShiftState, ShiftCtrlAndAltAreOneTwoAndFour) {
  EXPECT_EQ(ShiftState(Qt::NoModifier), 0);
  EXPECT_EQ(ShiftState(Qt::ShiftModifier), shift::kShift);
  EXPECT_EQ(ShiftState(Qt::ControlModifier), shift::kCtrl);
  EXPECT_EQ(ShiftState(Qt::AltModifier), shift::kAlt);
  // The states are bits and add up; the keypad modifier has none and is left out.
  EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier),
            shift::kShift | shift::kCtrl);
}

TEST(VirtualKeyCode, CtrlAOfARealKeyEventIsAWithCtrl) {
  // With Ctrl held the event's text is the control character 0x01, yet the code has to come from
  // the key.
  const QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  EXPECT_EQ(VirtualKeyCode(event), key::kA);
  EXPECT_EQ(ShiftState(event.modifiers()), shift::kCtrl);
}

}  // namespace
}  // namespace pemo
