// Dialogs of Qt's own making (the file dialogs, the archive chooser, the font dialog) sized to
// the screen they open on: as large as they ask to be, never larger than the screen has room
// for with a title bar, so their buttons stay within reach on a small screen with large text.
#pragma once

#include <QRect>
#include <QWidget>

namespace pemo {

// The room a window has on the screen it opens on (its parent's, else the primary one): the
// screen's available area less the frame a window manager puts around it.
QRect RoomForWindow(const QWidget& window);

// Bounds the window's size (the one it was given, else the one it asks for) and its minimum size
// to that room. Call it before the window is shown.
void FitToScreen(QWidget& window);

}  // namespace pemo
