/*
 * Works out how large a window may be on its screen once a frame is allowed for, then cuts a
 * dialog's minimum and current size down to that; with no screen found, sizes stay untouched.
 */
#include "ui/qt/screen_fit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "ui/qt/window_binding.h"

namespace pemo {

QRect RoomForWindow(const QWidget& window) {
  const QWidget* parent = window.parentWidget();
  QScreen* screen = parent != nullptr ? parent->screen() : window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return QRect();
  // The frame of a window the desktop has already framed, at least that of a Windows window
  // with a caption and a border.
  QSize frame(2 * kBorderPixels, kCaptionPixels + 2 * kBorderPixels);
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other->isVisible() && other->isWindow()) {
      frame = frame.expandedTo(other->frameGeometry().size() - other->size());
    }
  }
  const QRect available = screen->availableGeometry();
  // The floor of 1 by 1 keeps the rectangle valid when the frame outgrows the area; 1000 by 700
  // less a frame of 10 by 30 leaves 990 by 670.
  return QRect(available.topLeft(), (available.size() - frame).expandedTo(QSize(1, 1)));
}

void FitToScreen(QWidget& window) {
  const QRect room = RoomForWindow(window);
  if (!room.isValid()) return;
  window.ensurePolished();
  const QSize wanted = window.testAttribute(Qt::WA_Resized)
                           ? window.size()
                           : window.sizeHint().expandedTo(window.minimumSizeHint());
  // The minimum goes down first, because resize cannot take a widget below its minimum size.
  window.setMinimumSize(window.minimumSizeHint().boundedTo(room.size()));
  window.resize(wanted.boundedTo(room.size()));
}

}  // namespace pemo
