// What a start costs beyond its main window: the windows it does not show get no widgets until
// they are shown, the program's icon is its own at the sizes windows use, the compiled-in images
// are read without loading any image plugin, and the font configuration read beforehand serves
// the toolkit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "qt_test_support.h"
#include "resources/portrait_resources.h"
#include "ui/qt/built_in_image.h"
#include "ui/qt/deferred_window_binding.h"
#include "ui/qt/font_configuration_warm_up.h"
#include "ui/toolkit/label.h"

namespace pemo {
namespace {

// The top-level widget of that name, if there is one.
QWidget* TopLevel(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) return widget;
  }
  return nullptr;
}

TEST(DeferredWindowBinding, AWindowGetsItsWidgetsWhenFirstShownAndKeepsThem) {
  TestApplication();
  Window window("FormLater");
  Label label(window, "Label1");
  window.SetCaption(" Later");
  window.Move(0, 0, 4000, 3000);
  label.Move(120, 120, 2000, 255);
  label.SetCaption("first");

  DeferredWindowBinding deferred(window, nullptr);
  label.SetCaption("while hidden");
  EXPECT_EQ(deferred.Binding(), nullptr);
  EXPECT_EQ(TopLevel(QStringLiteral("FormLater")), nullptr);

  window.Show();
  QApplication::processEvents();
  WindowBinding* binding = deferred.Binding();
  ASSERT_NE(binding, nullptr);
  ASSERT_EQ(TopLevel(QStringLiteral("FormLater")), binding->Widget());
  EXPECT_TRUE(binding->Widget()->isVisible());
  EXPECT_EQ(binding->Widget()->windowTitle(), QStringLiteral(" Later"));
  EXPECT_EQ(WidgetText(binding->ControlWidget("Label1")), QStringLiteral("while hidden"));

  // From then on it is an ordinary binding: it follows the model, hidden and shown again.
  label.SetCaption("shown");
  EXPECT_EQ(WidgetText(binding->ControlWidget("Label1")), QStringLiteral("shown"));
  window.Hide();
  EXPECT_FALSE(binding->Widget()->isVisible());
  window.Show();
  EXPECT_EQ(deferred.Binding(), binding);
  EXPECT_TRUE(binding->Widget()->isVisible());
}

TEST(DeferredWindowBinding, AWindowShownAlreadyIsBoundAtOnce) {
  TestApplication();
  Window window("FormNow");
  window.Move(0, 0, 4000, 3000);
  window.Show();
  DeferredWindowBinding deferred(window, nullptr);
  ASSERT_NE(deferred.Binding(), nullptr);
  EXPECT_TRUE(deferred.Binding()->Widget()->isVisible());
}

TEST(ApplicationSetup, TheWindowsCarryTheProgramsOwnIcon) {
  TestApplication();
  const QIcon icon = QApplication::windowIcon();
  std::vector<int> sizes;
  for (const QSize& size : icon.availableSizes()) sizes.push_back(size.width());
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128}));
  // The pixels are those of the installed icon, pixel for pixel (as a pixmap holds them).
  const QImage drawn =
      icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage installed = QImage(QStringLiteral(PEMO_ICONS_DIR "/48x48/apps/pemo.png"))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(installed.isNull());
  EXPECT_EQ(drawn, installed);
}

// Whether an image plugin (imageformats/libq*.so) was loaded into this process.
bool AnImagePluginIsLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

TEST(BuiltInImages, AreReadWithoutAnyImagePlugin) {
  TestApplication();
  ASSERT_FALSE(AnImagePluginIsLoaded());
  for (const char* name : {"Picture1", "PictureFaye", "PictureJimmy"}) {
    EXPECT_FALSE(
        ReadBuiltInImage(QString::fromLatin1(kPortraitResourcePrefix) + QString::fromLatin1(name))
            .isNull())
        << name;
  }
  EXPECT_FALSE(ReadBuiltInImage(QString::fromLatin1(kAboutPictureResource)).isNull());
  EXPECT_TRUE(ReadBuiltInImage(QStringLiteral(":/portraits/NoSuchPicture")).isNull());
  EXPECT_FALSE(AnImagePluginIsLoaded());
}

// Read on its own thread before the application exists, the configuration is the one the
// toolkit's fonts then come from: the design's faces resolve to the installed ones.
TEST(FontConfigurationWarmUp, TheToolkitFindsTheFontsAfterIt) {
  FontConfigurationWarmUp warm_up;
  warm_up.Wait();
  TestApplication();
  EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

}  // namespace
}  // namespace pemo
