// Qt's keys as the virtual-key codes and shift states that the model's key handlers receive.
#pragma once

#include <QKeyEvent>
#include <optional>

namespace pemo {

// The virtual-key code of a Qt key: letters 65 to 90, digits 48 to 57, F1 to F24 from 112,
// Escape 27, Pause 19 and so on; the shifted characters of the US layout give their key's code
// ('*' is 56, '?' is 191), keypad keys their keypad codes. A key that produces a character
// without a key of its own gives the packet code; any other key gives nothing.
std::optional<int> VirtualKeyCode(int qt_key, Qt::KeyboardModifiers modifiers, bool has_text);
std::optional<int> VirtualKeyCode(const QKeyEvent& event);

// Shift 1, Ctrl 2, Alt 4.
int ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace pemo
