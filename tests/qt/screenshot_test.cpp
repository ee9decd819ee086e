// Renders the main window for the sample file to PNG files in the build tree, to look at: a
// block-1 message, a block-2 message, control codes hidden and shown, the settings frames.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>

#include "qt_test_support.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/form_message_list.h"
#include "ui/qt/archive_chooser_dialog.h"
#include "ui/qt/font_dialog.h"
#include "ui/qt/qt_platform.h"

namespace pemo {
namespace {

QString ScreenshotPath(const char* name) {
  QDir().mkpath(QStringLiteral(PEMO_SCREENSHOT_DIR));
  return QStringLiteral(PEMO_SCREENSHOT_DIR "/") + QString::fromLatin1(name) +
         QStringLiteral(".png");
}

void Save(QWidget* widget, const char* name) {
  QApplication::processEvents();
  const QPixmap shot = widget->grab();
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(shot.save(ScreenshotPath(name)));
}

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override { TestApplication(); }
};

TEST_F(Screenshot, MainWindowWithTheSampleFile) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  Save(editor.Top(), "main_block1_hidden");
  editor.form.CheckHideControlCharacters.UserClick();
  Save(editor.Top(), "main_block1_shown");
  editor.form.Slider1.UserScroll(7);
  Save(editor.Top(), "main_block2_shown");
  editor.form.CheckHideControlCharacters.UserClick();
  editor.form.TextMessageGR.UserTypeKeys("Wer will das wissen?");
  Save(editor.Top(), "main_block2_hidden_typed");
  editor.form.OptionSettingsNew.UserClick();
  Save(editor.Top(), "main_settings_new");
}

TEST_F(Screenshot, SmallWindows) {
  Editor editor;
  editor.InstallLinks();
  ASSERT_TRUE(editor.StartWithExample());
  editor.form.btnAbout.UserClick();
  Save(editor.about_window.Widget(), "about");
  editor.form.About()->cmdOK.UserClick();
  editor.form.btnHelp.UserClick();
  Save(editor.help_window.Widget(), "help");
  editor.form.Help()->cmdOK.UserClick();
  const std::string target = (editor.dir.Path() / "originals.tmf").string();
  WriteFile(target, "something");
  editor.file_answers.push_back(target);
  editor.form.btnSaveFile[1]->UserClick();
  Save(editor.confirm_window.Widget(), "confirm_overwrite");
  editor.form.Confirm()->btnNo.UserClick();
  editor.form.CheckAutoBackup.UserClick();
  editor.form.TextMessageGR.UserTypeKeys("Hola");
  editor.form.btnExit.UserClick();
  Save(editor.confirm_window.Widget(), "confirm_save_before_exit");
}

// The message list beside the main window, as a translator sees the two: drawn side by side.
TEST_F(Screenshot, MessageListBesideTheMainWindow) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  editor.form.TextMessageGR.UserTypeKeys("Wer will das wissen?");
  editor.form.btnNextMessage.UserClick();
  editor.form.TextMessageGR.UserTypeKeys("Hola*");
  editor.form.btnMessageList.UserClick();
  QApplication::processEvents();
  const QPixmap main = editor.Top()->grab();
  const QPixmap list = editor.message_list_window.Widget()->grab();
  ASSERT_FALSE(main.isNull());
  ASSERT_FALSE(list.isNull());
  QImage both(main.width() + list.width() + 8, std::max(main.height(), list.height()),
              QImage::Format_RGB32);
  both.fill(Qt::darkGray);
  QPainter painter(&both);
  painter.drawPixmap(0, 0, main);
  painter.drawPixmap(main.width() + 8, 0, list);
  painter.end();
  ASSERT_TRUE(both.save(ScreenshotPath("message_list_beside_main")));
  Save(editor.message_list_window.Widget(), "message_list");
}

TEST_F(Screenshot, ArchiveChooser) {
  ArchiveChooserRequest request;
  request.title = "Dialogue files in queen.1c";
  request.entries = {{"AZURA1.DOG", "Azura", 40},
                     {"FAYE1.DOG", "Faye Russell", 8},
                     {"FRANK.DOG", "Frank", 12},
                     {"SMUG1.DOG", "", 3}};
  ArchiveChooserDialog dialog(request);
  dialog.show();
  Save(&dialog, "archive_chooser");
  QTest::keyClicks(dialog.FilterBox(), "f");
  Save(&dialog, "archive_chooser_filtered");
}

TEST_F(Screenshot, NewMessagesInTheGameFonts) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  editor.form.CheckHideControlCharacters.UserClick();  // codes shown
  FontDialogResult hebrew;
  hebrew.outcome = FontDialogOutcome::kConfirmed;
  hebrew.font.face = "DejaVu Sans";
  hebrew.font.script = 177;
  editor.font_answers.push_back(hebrew);
  editor.form.OptionSettingsNew.UserClick();
  editor.form.LabelFontNew[1]->UserClick();
  // A Hebrew line with digits and a question mark, stored as drawn, shown right to left.
  editor.form.TextMessageGR.SetText("*01.123 \x8D\x85\x8C\x99*02*03?\x84\x9A\x80 \x89\x8E*04");
  Save(editor.Top(), "main_new_hebrew");
  FontDialogResult western = hebrew;
  western.font.script = 0;
  editor.font_answers.push_back(western);
  editor.form.LabelFontNew[1]->UserClick();
  // 0x84 draws nothing in the regular font: a stand-in, and the tooltip's warning.
  editor.form.TextMessageGR.SetText("*01\xADSe\xA4or!*02*03Sch\x84n*04");
  Save(editor.Top(), "main_new_undrawn_byte");
}

// The whole screen as the desktop shows it, the window manager's frames included, where the
// platform has a real screen to grab (xvfb-run with a window manager; QT_FONT_DPI for larger
// text; `./dev screenshots` runs it on each screen and scale): every window and dialog of the
// program, each file named after the screen ("1366x768@192_screen_main.png").
TEST_F(Screenshot, WindowsOnTheScreen) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    GTEST_SKIP() << "no real screen";
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
  const std::string tag =
      std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()) + "@" +
      std::to_string(
          static_cast<int>(std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio())));
  const auto grab_screen = [&](const std::string& name) {
    for (int i = 0; i < 20; ++i) QTest::qWait(25);
    const std::string file = tag + "_screen_" + name;
    ASSERT_TRUE(screen->grabWindow(0).save(ScreenshotPath(file.c_str())));
  };
  // A dialog of Qt's making, shot once it is up and then cancelled.
  const auto shoot_dialog = [&](const std::string& name, const std::function<void()>& run) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      seen = QTest::qWaitForWindowExposed(dialog);
      grab_screen(name);
      dialog->reject();
    });
    run();
    EXPECT_TRUE(seen) << name;
  };
  {
    Editor editor;
    editor.InstallLinks();
    QtPlatform platform;  // the real dialogs
    FileDialogRequest open;
    open.title = "Open Flight of the Amazon Queen Dialogue files (.DOG)";
    open.initial_directory = editor.dir.String();
    open.filter =
        "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog|Game archive (*.1c)|*.1c";
    shoot_dialog("open", [&] { platform.RunFileDialog(open); });
    ArchiveChooserRequest chooser;
    chooser.title = "Dialogue files in queen.1c";
    for (const char* name : {"AZURA1.DOG", "FAYE1.DOG", "FRANK.DOG", "SMUG1.DOG"}) {
      chooser.entries.push_back({name, "Faye Russell", 12});
    }
    shoot_dialog("chooser", [&] { platform.ChooseArchiveEntry(chooser); });
    ASSERT_TRUE(editor.StartWithExample());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.Top()));
    grab_screen("main");
    editor.form.TextMessageGR.UserTypeKeys("Hola");
    editor.form.btnMessageList.UserClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.message_list_window.Widget()));
    grab_screen("message_list");
    editor.form.CloseMessageList();
    editor.form.btnAbout.UserClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.about_window.Widget()));
    grab_screen("about");
    editor.form.About()->cmdOK.UserClick();
    editor.form.btnHelp.UserClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.help_window.Widget()));
    grab_screen("help");
    editor.form.Help()->cmdOK.UserClick();
    shoot_dialog("font", [&] { platform.ShowFontDialog(FontDialogRequest{}); });
    // The preview beside the boxes: a first segment too long for the game, with a French mark
    // the break leaves alone at a line's start, and a second one that fits.
    editor.form.CheckShowPreview.UserClick();
    editor.form.TextMessageGR.UserEdit(
        "Bonjour ! Est-ce bien ici le bureau du port ? Je cherche un bateau, une carte et une "
        "boisson fraiche, mais surtout quelqu'un qui sache ou se trouve la princesse disparue "
        "depuis hier soir ?\r\nQui etes-vous ?",
        0, 0);
    grab_screen("main_preview");
  }
  for (const int count : {20, 250}) {
    Editor editor;
    ASSERT_TRUE(editor.AskWithInvalidMessages(count));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.confirm_window.Widget()));
    grab_screen("confirm_" + std::to_string(count));
  }
  // The message box that a created dialogue file ends with, and one with a long path.
  const auto box = MakeMessageBox("DOG file is created!", "", MessageIcon::kNone, nullptr);
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  grab_screen("message_created");
  box->hide();
  const auto error = MakeMessageBox(
      "Error in /home/translator/Flight of the Amazon Queen/german translation/DOG/FAYE1.DOG",
      " PEMO dialogue editor v.1.0 - Tovarin", MessageIcon::kExclamation, nullptr);
  error->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(error.get()));
  grab_screen("message_error");
}

TEST_F(Screenshot, FontDialog) {
  FontDialogRequest request;
  FontDialog dialog(request);
  dialog.show();
  Save(&dialog, "font_dialog");
}

}  // namespace
}  // namespace pemo
