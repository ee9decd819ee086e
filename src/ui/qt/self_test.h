// `pemo --self-test FILE`: once the window is on the screen, what it shows of the first message
// is printed from the widgets themselves, and the program ends. Checks an installation: the
// program, its libraries and platform plugin, the file and the binding all have to work.
#pragma once

#include <QString>
#include <functional>

namespace pemo {

class QtPlatform;
class WindowBinding;

// The report of the main window as shown: its title, the file's name and the two message boxes.
// `ok` is whether a message is shown at all.
struct SelfTestReport {
  bool ok = false;
  QString text;
};

SelfTestReport ReportShownWindow(const WindowBinding& main_window);

// Nobody is there to answer: every question start-up can ask is answered at once, so the run
// always comes to its report. A file dialog or the font dialog is cancelled, the archive chooser
// takes the archive's first dialogue file, and each message box and each answer is told to
// `note`, one line each.
void AnswerForSelfTest(QtPlatform& platform, std::function<void(const QString& line)> note);

}  // namespace pemo
