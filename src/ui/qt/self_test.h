// `pemo --self-test FILE`: once the window is on the screen, what it shows of the first message
// is printed from the widgets themselves, and the program ends. Checks an installation: the
// program, its libraries and platform plugin, the file and the binding all have to work.
#pragma once

#include <QString>

namespace pemo {

class WindowBinding;

// The report of the main window as shown: its title, the file's name and the two message boxes.
// `ok` is whether a message is shown at all.
struct SelfTestReport {
  bool ok = false;
  QString text;
};

SelfTestReport ReportShownWindow(const WindowBinding& main_window);

}  // namespace pemo
