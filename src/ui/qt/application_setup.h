// The program-wide look of the desktop window: the Fusion style, so it looks the same on every
// desktop, the design's faces resolved to installed ones, "MS Sans Serif" 8.25 points as the
// default font, the window icon, and no automatic quit when a window closes (only Exit ends).
#pragma once

#include <QApplication>

namespace pemo {

void SetUpApplication(QApplication& app);

}  // namespace pemo
