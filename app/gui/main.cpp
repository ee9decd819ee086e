// Pemo, the desktop editor: the open dialog first, then the main window until Exit.
#include <QApplication>

#include "settings/settings_store.h"
#include "ui/form1.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/qt/application_setup.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/window_binding.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pemo::SetUpApplication(app);

  pemo::QtPlatform platform;
  pemo::SettingsStore settings(pemo::SettingsStore::DefaultFilePath());
  pemo::Form1 form(platform, settings);
  // The small windows are bound once and shown and hidden by the main window's commands.
  pemo::WindowBinding main_window(form.window, &platform.Images());
  pemo::WindowBinding confirm_window(form.Confirm()->window, &platform.Images());
  pemo::WindowBinding about_window(form.About()->window, &platform.Images());
  pemo::WindowBinding help_window(form.Help()->window, &platform.Images());

  // Cancelling the open dialog (or having no backup number left) ends the program here.
  if (!form.Load() || platform.EndRequested()) return 0;
  return app.exec();
}
