// The keyboard and the desktop around the real windows: Enter and Esc in the confirmation window
// and the focus it shows, Tab through the main window, the Help window brought forward, and a
// close that the window manager delivers to the main window.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "qt_test_support.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"

namespace pemo {
namespace {

class WindowKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor = std::make_unique<Editor>();
    ASSERT_TRUE(editor->StartWithExample());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Top()));
  }

  QPlainTextEdit* GR() { return editor->Box("TextMessageGR"); }

  // Saves the originals over an existing file, which asks whether to replace it.
  WindowView* AskToReplace() {
    target = (editor->dir.Path() / "originals.tmf").string();
    WriteFile(target, "keep me");
    editor->file_answers.push_back(target);
    ClickWidget(editor->Widget("btnSaveFile(1)"));
    WindowView* confirm = editor->confirm_window.Widget();
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(confirm));
    return confirm;
  }

  std::unique_ptr<Editor> editor;
  std::string target;
};

QImage Render(QWidget* widget) { return widget->grab().toImage(); }

TEST_F(WindowKeyboardTest, TheConfirmationWindowOpensOnYesAndShowsIt) {
  WindowView* confirm = AskToReplace();
  QWidget* yes = editor->confirm_window.ControlWidget("btnYes");
  QWidget* no = editor->confirm_window.ControlWidget("btnNo");
  EXPECT_EQ(QApplication::focusWidget(), yes);
  // The focus is drawn although no key moved it there.
  const QImage focused = Render(yes);
  no->setFocus(Qt::OtherFocusReason);
  EXPECT_NE(Render(yes), focused);
  EXPECT_NE(Render(no), Render(yes));
  (void)confirm;
}

// Enter presses the button that has the focus; Esc answers No wherever the focus is.
TEST_F(WindowKeyboardTest, EnterPressesTheFocusedButtonAndEscAnswersNo) {
  struct Case {
    const char* name;
    const char* focus;  // "" leaves it where the window put it
    Qt::Key key;
    bool replaced;
  };
  const Case cases[] = {
      {"Enter on Yes", "", Qt::Key_Return, true},
      {"keypad Enter on Yes", "", Qt::Key_Enter, true},
      {"Esc", "", Qt::Key_Escape, false},
      {"Enter on No", "btnNo", Qt::Key_Return, false},
      {"Esc on No", "btnNo", Qt::Key_Escape, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowView* confirm = AskToReplace();
    if (*c.focus != '\0') {
      QWidget* button = editor->confirm_window.ControlWidget(c.focus);
      QTest::keyClick(confirm->windowHandle(), Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), button);
    }
    QTest::keyClick(confirm->windowHandle(), c.key);
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(editor->Top()->isEnabled());
    EXPECT_EQ(ReadFile(target) != "keep me", c.replaced);
  }
}

TEST_F(WindowKeyboardTest, TabAndShiftTabMoveTheFocusOutOfTheMessageBoxAndBack) {
  QWindow* window = editor->Top()->windowHandle();
  ASSERT_EQ(QApplication::focusWidget(), GR());
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  // Out with Tab and back with Shift+Tab, in both spellings a keyboard sends it.
  const Step steps[][2] = {
      {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}},
      {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::ShiftModifier}},
      {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Tab, Qt::NoModifier}},
      // Ctrl+Tab leaves the box too, rather than typing a tab byte.
      {{Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}},
  };
  for (const auto& there_and_back : steps) {
    QTest::keyClick(window, there_and_back[0].key, there_and_back[0].modifiers);
    QWidget* left_to = QApplication::focusWidget();
    ASSERT_NE(left_to, nullptr);
    EXPECT_NE(left_to, GR());
    // The model follows the user's move.
    ASSERT_NE(editor->form.window.Focus(), nullptr);
    EXPECT_EQ(editor->main_window.ControlWidget(*editor->form.window.Focus()), left_to);
    QTest::keyClick(window, there_and_back[1].key, there_and_back[1].modifiers);
    EXPECT_EQ(QApplication::focusWidget(), GR());
    EXPECT_EQ(editor->form.window.Focus(), &editor->form.TextMessageGR);
  }
  EXPECT_EQ(editor->form.TextMessageGR.Text().find('\t'), std::string::npos);
  EXPECT_EQ(editor->form.TextMessageGB.Text().find('\t'), std::string::npos);
}

TEST_F(WindowKeyboardTest, ASecondClickOnHelpBringsTheHelpWindowForward) {
  ClickWidget(editor->Widget("btnHelp"));
  WindowView* help = editor->help_window.Widget();
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  // The user goes back to the main window, which now stands in front.
  editor->Top()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Top()));
  ClickWidget(editor->Widget("btnHelp"));
  EXPECT_TRUE(QTest::qWaitForWindowActive(help));
  EXPECT_EQ(QApplication::activeWindow(), help);
  EXPECT_EQ(QApplication::focusWidget(), editor->help_window.ControlWidget("cmdOK"));
}

TEST_F(WindowKeyboardTest, TheWindowManagersCloseOnTheMainWindowDoesWhatExitDoes) {
  ClickWidget(editor->Widget("btnHelp"));
  ClickWidget(editor->Widget("CheckHighlight"));
  editor->Top()->close();  // what the window manager's close button and Alt+F4 do
  EXPECT_TRUE(editor->platform.EndRequested());
  EXPECT_FALSE(editor->Top()->isVisible());
  EXPECT_FALSE(editor->help_window.Widget()->isVisible());
  EXPECT_EQ(editor->settings.RegRead(SettingsStore::PathOf("Highlight text automatically")), "0");
}

TEST_F(WindowKeyboardTest, TheMainWindowStaysWhileTheQuestionWaits) {
  WindowView* confirm = AskToReplace();
  EXPECT_FALSE(editor->Top()->close());
  EXPECT_FALSE(confirm->close());
  EXPECT_TRUE(editor->Top()->isVisible());
  EXPECT_TRUE(confirm->isVisible());
  EXPECT_FALSE(editor->platform.EndRequested());
}

}  // namespace
}  // namespace pemo
