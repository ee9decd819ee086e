/*
 * Prepares the surroundings the Qt tests run in and drives a whole editor without a user.
 * TestApplication describes the screen in a file and an environment variable before it constructs
 * the QApplication, because the platform reads both at that moment. An Editor holds that
 * application, a form with its bound windows, and platform hooks that take answers from queues and
 * record what was asked. Start and AskWithInvalidMessages queue a file and then work the form's
 * controls as a user would. The free functions handle files byte for byte, build dialogue files
 * through BuildDog and send key and mouse events.
 */
#include "qt_test_support.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "tools/dog_builder/dog_builder.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/form_message_list.h"
#include "ui/qt/application_setup.h"

namespace pemo {

QApplication& TestApplication() {
  // QApplication keeps references to argc and the argument array, so they are static and outlive
  // it.
  static int argc = 1;
  static char name[] = "pemo_qt_tests";
  static char* argv[] = {name, nullptr};
  // Made once and kept to the end of the program: widgets of any test may live until then.
  static QApplication* app = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A platform chosen by the caller, such as a real display, is left alone.
    if (platform.isEmpty() || platform == "offscreen") {
      // The offscreen platform's one screen, as PEMO_TEST_SCREEN says ("1366x768@144": pixels
      // and dots per inch), a 1920 x 1080 one at 96 dpi unless it says otherwise.
      const std::filesystem::path config =
          std::filesystem::temp_directory_path() /
          ("pemo-qt-screen-" + std::to_string(QCoreApplication::applicationPid()) + ".json");
      const TestScreen screen = TestScreenFromEnvironment();
      // The scale is logicalDpi over logicalBaseDpi: 144 over 96 gives 1.5.
      WriteFile(config, "{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": " +
                            std::to_string(screen.width) +
                            ", \"height\": " + std::to_string(screen.height) +
                            ", \"logicalDpi\": " + std::to_string(screen.dpi) +
                            ", \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
      qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") +
                                     QFile::encodeName(QString::fromStdString(config.string())));
    }
    auto* created = new QApplication(argc, argv);
    // The platform has read its screen by now.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.startsWith("offscreen:configfile=")) {
      std::error_code ignored;
      // The prefix "offscreen:configfile=" has 21 characters, so mid(21) leaves the path. The
      // error code overload keeps a failed removal from throwing.
      std::filesystem::remove(QFile::decodeName(chosen.mid(21)).toStdString(), ignored);
    }
    SetUpApplication(*created);
    return created;
  }();
  return *app;
}

TestScreen TestScreenFromEnvironment() {
  TestScreen screen;
  const QString wanted = QString::fromLocal8Bit(qgetenv("PEMO_TEST_SCREEN"));
  // The pattern is anchored at both ends, so "1366x768@144" sets all three values, while
  // "1366x768" sets none and leaves the defaults.
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)@(\\d+)$")).match(wanted);
  if (match.hasMatch()) {
    screen.width = match.captured(1).toInt();
    screen.height = match.captured(2).toInt();
    screen.dpi = match.captured(3).toInt();
  }
  return screen;
}

TempDir::TempDir() {
  // The counter separates directories within one process; the random number and the clock separate
  // those of different processes.
  static std::atomic<int> counter{0};
  std::random_device random;
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = std::filesystem::temp_directory_path() /
          ("pemo-qt-" + std::to_string(random()) + "-" + std::to_string(stamp) + "-" +
           std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // A destructor must not throw, so a failure to remove the directory goes into the code and is
  // dropped.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Creates the missing parents, which lets Start write into DOG before that directory exists.
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps \r\n and zero bytes as given, and trunc replaces any earlier content.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ExampleDogBytes() { return BuildDog(ExampleDogSpec()).bytes; }

std::string ManyMessagesDogBytes(int count) {
  DogSpec spec;
  for (int i = 1; i <= count; ++i) {
    // The messages are numbered from 1: a count of 3 gives m1, m2 and m3.
    spec.block1.push_back(Line(static_cast<std::uint16_t>(i), "m" + std::to_string(i)));
  }
  spec.cutscene.text = "c.CUT";
  return BuildDog(spec).bytes;
}

bool Editor::AskWithInvalidMessages(int count) {
  if (!Start("MANY.DOG", ManyMessagesDogBytes(count))) return false;
  // Control codes shown as they are stored, so the cut-short codes below stay in the messages.
  if (form.CheckHideControlCharacters.Value() == CheckBox::kChecked) {
    form.CheckHideControlCharacters.UserClick();
  }
  // A "*" at the end is a control code cut short: every protagonist message is translated and
  // invalid, the cutscene name stays as it is. Each text differs from the one before, so showing
  // the messages in turn checks each.
  std::string tmf = "Original DOG file: MANY.DOG\r\n\r\n";
  // The entry after the last message repeats the cutscene name. For a count of 2 the lines are
  // "001 t1*", "002 t2*" and "003 c.CUT".
  for (int i = 1; i <= count + 1; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", i);
    tmf += std::string(number) + (i <= count ? " t" + std::to_string(i) + "*\r\n" : " c.CUT\r\n");
  }
  const auto path = dir.Path() / "invalid.tmf";
  WriteFile(path, tmf);
  // Must be queued before the click, because the hook runs during it and takes an empty queue for
  // a cancel.
  file_answers.push_back(path.string());
  form.btnOpenFile.UserClick();
  // A loaded message is checked when it is shown.
  for (int i = 1; i <= count; ++i) form.Slider1.UserScroll(i);
  // Goes on only if the form counted every message as invalid.
  if (form.LabelBadMessages.Caption() != std::to_string(count)) return false;
  if (!form.btnCreateNewDOG.UserClick()) return false;
  QApplication::processEvents();
  return form.Confirm()->window.Visible();
}

// Members are built in the order of their declaration: the application before any widget, the
// directory before the platform and settings that use its path, the form before the windows bound
// to it. Destruction runs the other way, so the directory goes after them. The hooks are set in
// the body, when the queues they use exist. They capture this, which stays valid because the
// TempDir member makes an Editor uncopyable.
Editor::Editor()
    : app(TestApplication()),
      platform(dir.String()),
      settings((dir.Path() / "config" / "Pemo.ini").string()),
      form(platform, settings),
      main_window(form.window, &platform.Images()),
      confirm_window(form.Confirm()->window, &platform.Images()),
      about_window(form.About()->window, &platform.Images()),
      help_window(form.Help()->window, &platform.Images()),
      message_list_window(form.MessageList()->window, &platform.Images()) {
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
  // Without overwrite_existing, copy_file would throw when links.ini is already there.
  std::filesystem::copy_file(PEMO_LINKS_INI, dir.Path() / "links.ini",
                             std::filesystem::copy_options::overwrite_existing);
}

bool Editor::Start(const std::string& dog_name, const std::string& bytes) {
  const auto path = dir.Path() / "DOG" / dog_name;
  WriteFile(path, bytes);
  // Load asks for the dialogue file while it runs, so the answer has to be waiting.
  file_answers.push_back(path.string());
  const bool started = form.Load();
  if (started) {
    QApplication::processEvents();
  }
  return started;
}

QWidget* Editor::Widget(const char* full_name) const {
  // The message list window is not searched. The first match wins, and an unknown name gives null.
  for (const WindowBinding* binding :
       {&main_window, &confirm_window, &about_window, &help_window}) {
    if (QWidget* widget = binding->ControlWidget(full_name)) return widget;
  }
  return nullptr;
}

QPlainTextEdit* Editor::Box(const char* full_name) const {
  // Gives null both for an unknown name and for a control that is not a plain text edit.
  return dynamic_cast<QPlainTextEdit*>(main_window.ControlWidget(full_name));
}

void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack. It
  // goes straight to the widget, whichever one has the focus.
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

void TypeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    int key = Qt::Key_unknown;
    if (ch.isLetter() && ch.unicode() < 128) {
      // Qt has one key for both cases of a letter: 'c' becomes Key_A + 2, which is Key_C.
      key = Qt::Key_A + (ch.toUpper().unicode() - 'A');
    } else if (ch.isDigit() && ch.unicode() < 128) {
      key = Qt::Key_0 + (ch.unicode() - '0');
    } else if (ch == QLatin1Char(' ')) {
      key = Qt::Key_Space;
    } else if (ch.unicode() < 128) {
      key = ch.unicode();  // Qt's keys for ASCII punctuation are the characters themselves
    }
    // Only capital letters bring Shift with them; other characters rely on the text sent along.
    // Characters outside ASCII keep Key_unknown and also arrive through that text.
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
  // A widget that is neither a label nor a button gives an empty string.
  return QString();
}

QColor TextColor(const QWidget* widget, QPalette::ColorRole role) {
  // Names the Active group explicitly, so the result does not depend on whether the window is
  // active during the test.
  return widget->palette().color(QPalette::Active, role);
}

}  // namespace pemo
