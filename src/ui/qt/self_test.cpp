/*
 * Reads the texts back from the main window's widgets, not from the model, and joins them into a
 * printable report with a verdict.
 */
#include "ui/qt/self_test.h"

#include <QLabel>

#include "ui/qt/control_views.h"
#include "ui/qt/window_binding.h"

namespace pemo {

SelfTestReport ReportShownWindow(const WindowBinding& main_window) {
  SelfTestReport report;
  const WindowView* window = main_window.Widget();
  // The cast gives null both for a control that is not found and for a widget of another type;
  // either way its part of the report stays empty.
  const auto* name =
      dynamic_cast<const QLabel*>(main_window.ControlWidget("LabelOriginalFilename"));
  const auto* original =
      dynamic_cast<const MessageBoxView*>(main_window.ControlWidget("TextMessageGB"));
  const auto* translation =
      dynamic_cast<const MessageBoxView*>(main_window.ControlWidget("TextMessageGR"));
  const bool visible = window != nullptr && window->isVisible();
  const QString shown = original != nullptr ? original->ShownText() : QString();
  // Only a visible window and a non-empty original message count; a missing file name or
  // translation does not fail the test.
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

}  // namespace pemo
