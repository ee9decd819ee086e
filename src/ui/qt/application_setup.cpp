#include "ui/qt/application_setup.h"

#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>

#include "resources/portrait_resources.h"
#include "ui/qt/qt_conversions.h"
#include "ui/toolkit/font.h"

namespace pemo {

void SetUpApplication(QApplication& app) {
  InitPortraitResources();
  InstallFontSubstitutions();
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(fusion);
  Font font;
  font.face = "MS Sans Serif";
  font.size = 8.25;
  QApplication::setFont(FontFromModel(font));
  app.setQuitOnLastWindowClosed(false);
  QCoreApplication::setApplicationName(QStringLiteral("Pemo"));
  QCoreApplication::setOrganizationName(QStringLiteral("Tovarin"));
  // The installed icon where the desktop's theme has it, else the About picture it is drawn from.
  QApplication::setWindowIcon(QIcon::fromTheme(
      QStringLiteral("pemo"), QIcon(QPixmap(QString::fromLatin1(kAboutPictureResource)))));
  // Ties the windows to the installed menu entry, for the desktop's task list.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tovarin.Pemo"));
}

}  // namespace pemo
