// The yardstick of the start-up benchmark: a Qt program that shows one empty window and leaves as
// soon as the event loop runs, as `pemo --self-test` leaves once its first message is shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  // The main window's size, so both ask the display for the same area.
  window.resize(1000, 600);
  window.show();
  QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
  return app.exec();
}
