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
  QApplication::setWindowIcon(QIcon(QPixmap(QString::fromLatin1(kAboutPictureResource))));
}

}  // namespace pemo
