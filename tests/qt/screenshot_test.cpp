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
// text): the main window, then the confirmation window with a long list of invalid messages.
TEST_F(Screenshot, WindowsOnTheScreen) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    GTEST_SKIP() << "no real screen";
  }
  const auto grab_screen = [](const char* name) {
    for (int i = 0; i < 20; ++i) QTest::qWait(25);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->grabWindow(0).save(ScreenshotPath(name)));
  };
  {
    Editor editor;
    ASSERT_TRUE(editor.StartWithExample());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.Top()));
    grab_screen("screen_main");
    editor.form.TextMessageGR.UserTypeKeys("Hola");
    editor.form.btnMessageList.UserClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.message_list_window.Widget()));
    grab_screen("screen_message_list");
  }
  for (const int count : {20, 110, 250}) {
    Editor editor;
    ASSERT_TRUE(editor.AskWithInvalidMessages(count));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.confirm_window.Widget()));
    const std::string name = "screen_confirm_" + std::to_string(count);
    grab_screen(name.c_str());
    Save(editor.confirm_window.Widget(), ("confirm_" + std::to_string(count)).c_str());
  }
  // The message box that a created dialogue file ends with, and one with a long path.
  const auto box = MakeMessageBox("DOG file is created!", "", MessageIcon::kNone, nullptr);
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  grab_screen("screen_message_created");
  box->hide();
  const auto error = MakeMessageBox(
      "Error in /home/translator/Flight of the Amazon Queen/german translation/DOG/FAYE1.DOG",
      " PEMO dialogue editor v.1.0 - Tovarin", MessageIcon::kExclamation, nullptr);
  error->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(error.get()));
  grab_screen("screen_message_error");
}

TEST_F(Screenshot, FontDialog) {
  FontDialogRequest request;
  FontDialog dialog(request);
  dialog.show();
  Save(&dialog, "font_dialog");
}

}  // namespace
}  // namespace pemo
