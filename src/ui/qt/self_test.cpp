/*
 * Reads the title, file name and both messages back from the main window's widgets into a text
 * report, and answers dialogs without a user. The answers are hooks that QtPlatform tries before
 * it opens a real dialog, so they have to be set before anything can ask.
 */
#include "ui/qt/self_test.h"

#include <QLabel>

#include "ui/qt/control_views.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/window_binding.h"

namespace pemo {

SelfTestReport ReportShownWindow(const WindowBinding& main_window) {
  SelfTestReport report;
  const WindowView* window = main_window.Widget();
  // ControlWidget gives null for an unknown name and the cast gives null for another widget type,
  // so a control that is not found leaves its part of the report empty.
  const auto* name =
      dynamic_cast<const QLabel*>(main_window.ControlWidget("LabelOriginalFilename"));
  const auto* original =
      dynamic_cast<const MessageBoxView*>(main_window.ControlWidget("TextMessageGB"));
  const auto* translation =
      dynamic_cast<const MessageBoxView*>(main_window.ControlWidget("TextMessageGR"));
  const bool visible = window != nullptr && window->isVisible();
  const QString shown = original != nullptr ? original->ShownText() : QString();
  // Only the window and the original message decide this; an empty file name or translation still
  // passes.
  report.ok = visible && !shown.isEmpty();
  report.text = QStringLiteral("Window: ") +
                (window != nullptr ? window->windowTitle() : QString()) +
                (visible ? QString() : QStringLiteral(" (not shown)")) + QLatin1Char('\n');
  report.text +=
      QStringLiteral("File: ") + (name != nullptr ? name->text() : QString()) + QLatin1Char('\n');
  report.text += QStringLiteral("Original message:\n") + shown + QLatin1Char('\n');
  report.text += QStringLiteral("New message:\n") +
                 (translation != nullptr ? translation->ShownText() : QString()) +
                 QLatin1Char('\n');
  return report;
}

// Each hook holds its own copy of `note`, so anything `note` refers to must outlive the hooks.
void AnswerForSelfTest(QtPlatform& platform, std::function<void(const QString& line)> note) {
  platform.message_box_hook = [note](const std::string& text, const std::string& title,
                                     MessageIcon) {
    note(ProgramText(title) + QStringLiteral(": ") + ProgramText(text));
  };
  platform.file_dialog_hook = [note](const FileDialogRequest& request) {
    note(ProgramText(request.title) + QStringLiteral(": cancelled"));
    // The empty path is what RunFileDialog also returns when a real dialog is cancelled.
    return std::string();
  };
  platform.font_dialog_hook = [note](const FontDialogRequest&) {
    note(QStringLiteral("Font dialog: cancelled"));
    return FontDialogResult{};
  };
  platform.chooser_hook =
      [note](const ArchiveChooserRequest& request) -> std::optional<std::string> {
    if (request.entries.empty()) {
      note(ProgramText(request.title) + QStringLiteral(": cancelled"));
      return std::nullopt;
    }
    const std::string& first = request.entries.front().name;
    note(ProgramText(request.title) + QStringLiteral(": ") + ProgramText(first));
    return first;
  };
}

}  // namespace pemo
