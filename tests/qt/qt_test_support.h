// What the Qt tests share: the application object, temporary directories, and a running editor
// (Form1 with the real bindings and QtPlatform) started on a dialogue file of our own making,
// with scripted answers for the dialogs.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "settings/settings_store.h"
#include "ui/form1.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/window_binding.h"

namespace pemo {

// The one QApplication of a test program, set up as the program sets itself up. Under the
// offscreen platform its screen is the one TestScreenFromEnvironment gives.
QApplication& TestApplication();

// A screen's size in its own pixels and its dots per inch (96 is 100 %).
struct TestScreen {
  int width = 1920;
  int height = 1080;
  int dpi = 96;
};
// PEMO_TEST_SCREEN="1366x768@144", or a 1920 x 1080 screen at 96 dpi.
TestScreen TestScreenFromEnvironment();

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string String() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

// The bytes of the sample file EXAMPLE1.DOG.
std::string ExampleDogBytes();
// A dialogue file of `count` protagonist messages and a cutscene name.
std::string ManyMessagesDogBytes(int count);

struct ShownMessageBox {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::kNone;
};

// Form1 with its four windows bound, in a program directory of its own. The file dialogs are
// answered from `file_answers` (an empty queue cancels), message boxes are recorded.
class Editor {
 public:
  Editor();
  ~Editor();

  // Writes the file to DOG/<name> and runs start-up choosing it. False when start-up ended the
  // program.
  bool Start(const std::string& dog_name, const std::string& bytes);
  bool StartWithExample() { return Start("EXAMPLE1.DOG", ExampleDogBytes()); }
  // Starts on a file of `count` messages, opens a translation file that makes every one of them
  // invalid, and asks to create the new dialogue file: the confirmation window then lists them
  // all. False when any step did not come about.
  bool AskWithInvalidMessages(int count);
  // Puts the program's links.ini into the program directory.
  void InstallLinks();

  QApplication& app;
  TempDir dir;
  QtPlatform platform;
  SettingsStore settings;
  Form1 form;
  WindowBinding main_window;
  WindowBinding confirm_window;
  WindowBinding about_window;
  WindowBinding help_window;
  WindowBinding message_list_window;
  std::deque<std::string> file_answers;
  std::vector<FileDialogRequest> file_requests;
  std::vector<ShownMessageBox> message_boxes;
  std::deque<FontDialogResult> font_answers;
  std::vector<FontDialogRequest> font_requests;
  std::vector<QUrl> opened_urls;

  QWidget* Widget(const char* full_name) const;
  QPlainTextEdit* Box(const char* full_name) const;
  WindowView* Top() const { return main_window.Widget(); }
};

// Key presses as the keyboard sends them to a widget: press, then release.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());
// Types the characters one key at a time.
void TypeText(QWidget* widget, const QString& text);
void ClickWidget(QWidget* widget);
// The QLabel text or button text of a widget.
QString WidgetText(const QWidget* widget);
// The colour the widget draws its text in while active.
QColor TextColor(const QWidget* widget, QPalette::ColorRole role = QPalette::WindowText);

}  // namespace pemo
