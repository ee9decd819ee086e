// Pemo, the desktop editor: the command line, the open dialog (or the file named on the command
// line), then the main window until Exit.
#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "settings/settings_store.h"
#include "ui/form1.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/form_message_list.h"
#include "ui/qt/application_setup.h"
#include "ui/qt/command_line.h"
#include "ui/qt/deferred_window_binding.h"
#include "ui/qt/font_configuration_warm_up.h"
#include "ui/qt/program_location.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/self_test.h"
#include "ui/qt/window_binding.h"

namespace {

QStringList RawArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
  // The line is read before the window system is opened: help, version and mistakes need no
  // display.
  const pemo::EditorCommandLine command_line =
      pemo::ParseEditorCommandLine(RawArguments(argc, argv));
  const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
  switch (command_line.action) {
    case pemo::CommandLineAction::kHelp:
      Print(stdout, pemo::EditorHelpText(program));
      return 0;
    case pemo::CommandLineAction::kVersion:
      Print(stdout, pemo::EditorVersionText() + QLatin1Char('\n'));
      return 0;
    case pemo::CommandLineAction::kError:
      Print(stderr, program + QStringLiteral(": ") + command_line.message +
                        QStringLiteral("\nTry '") + program +
                        QStringLiteral(" --help' for more information.\n"));
      return 2;
    case pemo::CommandLineAction::kRun:
      break;
  }

  // Read while the window system is opened, instead of when the main window's first text is.
  pemo::FontConfigurationWarmUp font_configuration;
  QApplication app(argc, argv);
  pemo::SetUpApplication(app);

  const pemo::ProgramLocation location = pemo::LocateProgramDirectory();
  pemo::QtPlatform platform(location.directory);
  std::string settings_path = pemo::SettingsStore::DefaultFilePath();
  pemo::WriteDurability settings_durability = pemo::WriteDurability::kSynced;
  std::unique_ptr<QTemporaryDir> self_test_settings;
  if (command_line.self_test) {
    // Every question goes to standard error with its answer, and the settings are a fresh file
    // that goes away with the run.
    pemo::AnswerForSelfTest(platform,
                            [](const QString& line) { Print(stderr, line + QLatin1Char('\n')); });
    self_test_settings = std::make_unique<QTemporaryDir>();
    settings_path = pemo::PathFromQString(self_test_settings->filePath(QStringLiteral("Pemo.ini")));
    settings_durability = pemo::WriteDurability::kCached;  // nothing to keep after the run
  }
  pemo::SettingsStore settings(settings_path, settings_durability);
  pemo::Form1 form(platform, settings);
  // The small windows are shown and hidden by the main window's commands, and get their widgets
  // the first time they are shown.
  font_configuration.Wait();
  pemo::WindowBinding main_window(form.window, &platform.Images());
  pemo::DeferredWindowBinding confirm_window(form.Confirm()->window, &platform.Images());
  pemo::DeferredWindowBinding about_window(form.About()->window, &platform.Images());
  pemo::DeferredWindowBinding help_window(form.Help()->window, &platform.Images());
  pemo::DeferredWindowBinding message_list_window(form.MessageList()->window, &platform.Images());

  if (!location.problems.empty()) {
    platform.ShowMessageBox(pemo::ProgramDirectoryProblemMessage(location),
                            std::string(pemo::kApplicationTitle), pemo::MessageIcon::kExclamation);
  }
  // Cancelling the open dialog (or having no backup number left) ends the program here.
  if (!form.Load(command_line.file) || platform.EndRequested()) {
    return command_line.self_test ? 1 : 0;
  }

  if (command_line.self_test) {
    QTimer::singleShot(0, &app, [&main_window] {
      const pemo::SelfTestReport report = pemo::ReportShownWindow(main_window);
      Print(stdout, report.text);
      QCoreApplication::exit(report.ok ? 0 : 1);
    });
  }
  return app.exec();
}
