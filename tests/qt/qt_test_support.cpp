#include "qt_test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

#include "tools/dog_builder/dog_builder.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/qt/application_setup.h"

namespace pemo {

QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "pemo_qt_tests";
  static char* argv[] = {name, nullptr};
  // Made once and kept to the end of the program: widgets of any test may live until then.
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* created = new QApplication(argc, argv);
    SetUpApplication(*created);
    return created;
  }();
  return *app;
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device random;
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = std::filesystem::temp_directory_path() /
          ("pemo-qt-" + std::to_string(random()) + "-" + std::to_string(stamp) + "-" +
           std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ExampleDogBytes() { return BuildDog(ExampleDogSpec()).bytes; }

Editor::Editor()
    : app(TestApplication()),
      platform(dir.String()),
      settings((dir.Path() / "config" / "Pemo.ini").string()),
      form(platform, settings),
      main_window(form.window, &platform.Images()),
      confirm_window(form.Confirm()->window, &platform.Images()),
      about_window(form.About()->window, &platform.Images()),
      help_window(form.Help()->window, &platform.Images()) {
  platform.file_dialog_hook = [this](const FileDialogRequest& request) {
    file_requests.push_back(request);
    if (file_answers.empty()) return std::string();
    std::string answer = file_answers.front();
    file_answers.pop_front();
    return answer;
  };
  platform.message_box_hook = [this](const std::string& text, const std::string& title,
                                     MessageIcon icon) {
    message_boxes.push_back({text, title, icon});
  };
  platform.font_dialog_hook = [this](const FontDialogRequest& request) {
    font_requests.push_back(request);
    if (font_answers.empty()) return FontDialogResult{};
    FontDialogResult answer = font_answers.front();
    font_answers.pop_front();
    return answer;
  };
  platform.open_url_hook = [this](const QUrl& url) {
    opened_urls.push_back(url);
    return true;
  };
}

Editor::~Editor() = default;

void Editor::InstallLinks() {
  std::filesystem::copy_file(PEMO_LINKS_INI, dir.Path() / "links.ini",
                             std::filesystem::copy_options::overwrite_existing);
}

bool Editor::Start(const std::string& dog_name, const std::string& bytes) {
  const auto path = dir.Path() / "DOG" / dog_name;
  WriteFile(path, bytes);
  file_answers.push_back(path.string());
  const bool started = form.Load();
  if (started) {
    QApplication::processEvents();
  }
  return started;
}

QWidget* Editor::Widget(const char* full_name) const {
  for (const WindowBinding* binding :
       {&main_window, &confirm_window, &about_window, &help_window}) {
    if (QWidget* widget = binding->ControlWidget(full_name)) return widget;
  }
  return nullptr;
}

QPlainTextEdit* Editor::Box(const char* full_name) const {
  return dynamic_cast<QPlainTextEdit*>(main_window.ControlWidget(full_name));
}

void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

void TypeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    int key = Qt::Key_unknown;
    if (ch.isLetter() && ch.unicode() < 128) {
      key = Qt::Key_A + (ch.toUpper().unicode() - 'A');
    } else if (ch.isDigit() && ch.unicode() < 128) {
      key = Qt::Key_0 + (ch.unicode() - '0');
    } else if (ch == QLatin1Char(' ')) {
      key = Qt::Key_Space;
    } else if (ch.unicode() < 128) {
      key = ch.unicode();  // Qt's keys for ASCII punctuation are the characters themselves
    }
    const Qt::KeyboardModifiers modifiers =
        ch.isUpper() ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::NoModifier;
    PressKey(widget, key, modifiers, QString(ch));
  }
}

void ClickWidget(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

QString WidgetText(const QWidget* widget) {
  if (const auto* label = dynamic_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = dynamic_cast<const QAbstractButton*>(widget)) return button->text();
  return QString();
}

QColor TextColor(const QWidget* widget, QPalette::ColorRole role) {
  return widget->palette().color(QPalette::Active, role);
}

}  // namespace pemo
