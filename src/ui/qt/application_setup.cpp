#include "ui/qt/application_setup.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStyleFactory>

#include "resources/portrait_resources.h"
#include "ui/qt/built_in_image.h"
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
  // The program's own icon, the one installed for the menu entry. Asking the desktop's icon
  // theme for it instead costs every start a reading of the theme's whole index, and the
  // window system is handed every size the icon has: those of title bars and task lists do.
  QIcon icon;
  for (const int size : kWindowIconSizes) {
    const QImage image = ReadBuiltInImage(QString::fromLatin1(kIconResourcePrefix) +
                                          QString::number(size) + QStringLiteral(".png"));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  QApplication::setWindowIcon(icon);
  // Ties the windows to the installed menu entry, for the desktop's task list.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tovarin.Pemo"));
}

}  // namespace pemo
