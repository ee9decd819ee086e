// The editor as a translator uses it: start-up, typing into the new-message box, the keys and
// buttons, the slider, the portraits, the settings and the small windows, all through the real
// widgets, checking both the model and what the widgets show.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>
#include <QWindow>
#include <filesystem>

#include "qt_test_support.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/qt/control_views.h"
#include "ui/qt/qt_conversions.h"

namespace pemo {
namespace {

// Every widget of the window shows what its control holds.
void ExpectWidgetsShowTheModel(const WindowBinding& binding, const Window& window) {
  for (const Control* control : window.Controls()) {
    QWidget* widget = binding.ControlWidget(*control);
    // A control may have no widget in the binding, and then there is nothing to compare.
    if (widget == nullptr) continue;
    SCOPED_TRACE(control->FullName());
    // The widget's own state; its frames' state is theirs.
    EXPECT_EQ(!widget->isHidden(), control->Visible());
    // Qt sets WA_ForceDisabled on a widget disabled by its own call, while isEnabled() also turns
    // false under a disabled parent and would not match the control's own state.
    EXPECT_EQ(!widget->testAttribute(Qt::WA_ForceDisabled), control->Enabled());
    if (control->HasToolTipSource()) {
      // Built when shown: the widget holds none, and its tooltip event shows the model's.
      EXPECT_TRUE(widget->toolTip().isEmpty());
      QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), widget->mapToGlobal(QPoint(1, 1)));
      // sendEvent returns after the widget has handled the event, so the tooltip's text can be
      // read straight away.
      QApplication::sendEvent(widget, &help);
      // An empty one shows nothing (a tooltip still fading out keeps its text a moment).
      if (!control->ToolTip().empty()) {
        EXPECT_EQ(QToolTip::text(), ProgramText(control->ToolTip()));
      }
      QToolTip::hideText();
    } else {
      EXPECT_EQ(widget->toolTip(), ProgramText(control->ToolTip()));
    }
    // Kind() decides which derived class the control is cast to, so a control must report the kind
    // of its real type. Where the widget's class matters it is found with dynamic_cast.
    switch (control->Kind()) {
      case ControlKind::kLabel: {
        const auto& label = static_cast<const Label&>(*control);
        EXPECT_EQ(WidgetText(widget), ProgramText(label.Caption()));
        EXPECT_EQ(TextColor(widget), ColorFromModel(label.ForeColor()));
        break;
      }
      case ControlKind::kTextBox: {
        const auto& box = static_cast<const TextBox&>(*control);
        const auto* view = dynamic_cast<const MessageBoxView*>(widget);
        ASSERT_NE(view, nullptr);
        // The model holds the game's bytes and the widget shows letters, so the bytes are first
        // turned into display text with the code page the box itself uses.
        EXPECT_EQ(view->ShownText(), DisplayMessage(box.Text(), view->Page()).text);
        EXPECT_EQ(TextColor(widget, QPalette::Text), ColorFromModel(box.ForeColor()));
        break;
      }
      case ControlKind::kButton: {
        const auto* button = dynamic_cast<const WrappingButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Caption(), ProgramText(static_cast<const Button&>(*control).Caption()));
        break;
      }
      case ControlKind::kCheckBox: {
        const auto* check = dynamic_cast<const QCheckBox*>(widget);
        const int value = static_cast<const CheckBox&>(*control).Value();
        // The model's value is a number: 1 is checked, 2 is the grey middle state and anything
        // else is unchecked.
        EXPECT_EQ(check->checkState(), value == 1   ? Qt::Checked
                                       : value == 2 ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
        break;
      }
      case ControlKind::kSlider: {
        const auto* slider = dynamic_cast<const QSlider*>(widget);
        const auto& model = static_cast<const Slider&>(*control);
        EXPECT_EQ(slider->value(), model.Value());
        // The model may hold a Max below its Min. The widget's maximum is then Min: with Min 1 and
        // Max 0 it is 1.
        EXPECT_EQ(slider->maximum(), std::max(model.Min(), model.Max()));
        break;
      }
      default:
        // Controls of other kinds are compared by visibility, enabled state and tooltip alone.
        break;
    }
  }
}

// Counts the key presses that reach the window itself, i.e. that a box passed on.
class KeyPressCounter : public QObject {
 public:
  // Returning false lets the event go on to its receiver, so counting does not change what the
  // window does with the key.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++count;
    return false;
  }
  int count = 0;
};

class MainWindowTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so no test sees the files, answers or
  // settings another one left in its editor.
  void SetUp() override { editor = std::make_unique<Editor>(); }

  QPlainTextEdit* GR() { return editor->Box("TextMessageGR"); }
  QPlainTextEdit* GB() { return editor->Box("TextMessageGB"); }
  QString Shown(const char* name) { return WidgetText(editor->Widget(name)); }
  void ShowCodes() {
    // The click toggles the box, so it is made only when the codes are hidden; otherwise it would
    // hide them again.
    if (editor->form.CheckHideControlCharacters.Checked()) {
      ClickWidget(editor->Widget("CheckHideControlCharacters"));
    }
  }
  void SelectAllAndType(const QString& text) {
    PressKey(GR(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    TypeText(GR(), text);
  }

  std::unique_ptr<Editor> editor;
};

TEST_F(MainWindowTest, StartUpAsksForTheFileThenShowsTheFixedSizeWindow) {
  ASSERT_TRUE(editor->StartWithExample());
  ASSERT_EQ(editor->file_requests.size(), 1u);
  const FileDialogRequest& open = editor->file_requests[0];
  EXPECT_EQ(open.mode, FileDialogMode::kOpen);
  EXPECT_EQ(open.title, "Open Flight of the Amazon Queen Dialogue files (.DOG)");
  EXPECT_EQ(open.filter,
            "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog|Game archive (*.1c)|*.1c");
  EXPECT_EQ(std::filesystem::path(open.initial_directory), editor->dir.Path() / "DOG");

  WindowView* top = editor->main_window.Widget();
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->windowTitle(), QStringLiteral(" PEMO dialogue editor v.1.0 - Tovarin"));
  // Equal minimum and maximum sizes are what keep the window from being resized.
  EXPECT_EQ(top->minimumSize(), top->maximumSize());
  EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  EXPECT_EQ(Shown("LabelOriginalFilename"), QStringLiteral("EXAMPLE1.DOG"));
  EXPECT_EQ(Shown("LabelOriginalSize"),
            QString::number(ExampleDogBytes().size()) + QStringLiteral(" bytes"));
  EXPECT_EQ(Shown("LabelPerson"), QStringLiteral("Roz Oroz"));
  // The codes are hidden at start-up. The stored message is *01Hello there.*02*03Who are you?*04,
  // and the pair *02*03 between the two segments shows as the line break.
  EXPECT_EQ(GB()->toPlainText(), QStringLiteral("Hello there.\nWho are you?"));
  const auto* roz = dynamic_cast<PictureView*>(editor->Widget("Picture1"));
  ASSERT_NE(roz, nullptr);
  EXPECT_TRUE(roz->isVisibleTo(top));
  EXPECT_EQ(roz->Image().size(), QSize(72, 72));
  EXPECT_FALSE(editor->Widget("Picture2")->isVisibleTo(top));
  ExpectWidgetsShowTheModel(editor->main_window, editor->form.window);
}

// Keys as the keyboard delivers them: to the window, which hands them to its focus widget.
void KeyboardType(QWindow* window, const std::string& text) {
  for (const char c : text) {
    // A line break in the text stands for the Return key; the other characters are sent as they
    // are.
    if (c == '\n') {
      QTest::keyClick(window, Qt::Key_Return);
    } else {
      QTest::keyClick(window, c);
    }
  }
}

TEST_F(MainWindowTest, ATranslatorWorksWithTheKeyboardOnly) {
  ASSERT_TRUE(editor->StartWithExample());
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Top()));
  QWindow* window = editor->Top()->windowHandle();
  // Start-up leaves the new-message box with the focus.
  EXPECT_EQ(QApplication::focusWidget(), GR());
  // The count is taken before typing because the check below is on the difference: three blank
  // messages are filled, so it must fall by exactly three.
  const int blank_before = editor->form.BlankMessageCount;
  KeyboardType(window, "Hallo.\nWer bist du?");
  QTest::keyClick(window, Qt::Key_F12);
  EXPECT_EQ(Shown("LabelOriginalMessage"), QStringLiteral("2"));
  EXPECT_EQ(QApplication::focusWidget(), GR());
  KeyboardType(window, "Ich suche einen Weg von dieser Insel.");
  QTest::keyClick(window, Qt::Key_F12);
  // Two Backspaces cut "Schoenes Wetter" to "Schoenes Wett" and "er" completes it again, so an
  // edit lost or applied twice would show in the stored message.
  KeyboardType(window, "Schoenes Wetter");
  QTest::keyClick(window, Qt::Key_Backspace);
  QTest::keyClick(window, Qt::Key_Backspace);
  KeyboardType(window, "er");
  // From message 3 back to message 2: the box must show the text stored there when F12 left it.
  QTest::keyClick(window, Qt::Key_F11);
  EXPECT_EQ(GR()->toPlainText(), QStringLiteral("Ich suche einen Weg von dieser Insel."));

  const auto& rows = editor->form.Session().Table().rows;
  // The codes were never typed. They come from the original and are put around the typed lines,
  // with *02*03 where Return was pressed.
  EXPECT_EQ(editor->form.Session().Table().FindByRealIndex(1)->new_message,
            "*01Hallo.*02*03Wer bist du?*04");
  EXPECT_EQ(editor->form.Session().Table().FindByRealIndex(2)->new_message,
            "*05Ich suche einen Weg von dieser Insel.");
  EXPECT_EQ(editor->form.Session().Table().FindByRealIndex(3)->new_message, "*06Schoenes Wetter");
  EXPECT_FALSE(rows.empty());
  EXPECT_EQ(Shown("LabelBlankMessages"), QString::number(blank_before - 3));
  ExpectWidgetsShowTheModel(editor->main_window, editor->form.window);

  // The backup is read while the program still runs and before any save command, so its contents
  // can only come from the automatic backup.
  const std::string backup = ReadFile(editor->form.BackupPath());
  EXPECT_NE(backup.find("*06Schoenes Wetter"), std::string::npos);
  EXPECT_EQ(std::filesystem::path(editor->form.BackupPath()).filename(), "EXAMPLE1_1.tmf");

  ClickWidget(editor->Widget("btnExit"));
  EXPECT_TRUE(editor->platform.EndRequested());
  EXPECT_FALSE(editor->Top()->isVisible());
}

TEST_F(MainWindowTest, EverythingLiesInsideTheWindow) {
  ASSERT_TRUE(editor->StartWithExample());
  WindowView* top = editor->main_window.Widget();
  // The rectangle starts at 0,0 because the widgets' positions are converted to the window's own
  // coordinates, not the screen's.
  const QRect client(QPoint(0, 0), top->size());
  for (const Control* control : editor->form.window.Controls()) {
    QWidget* widget = editor->main_window.ControlWidget(*control);
    // isVisibleTo leaves out widgets hidden themselves or by a frame around them, such as the
    // settings panel not chosen at the moment.
    if (widget == nullptr || !widget->isVisibleTo(top)) continue;
    // The custom-order slider waits beyond the right edge when there is no custom order.
    if (control->FullName() == "Slider2") continue;
    SCOPED_TRACE(control->FullName());
    // A widget's geometry is relative to its parent. mapTo adds up the offsets of the frames in
    // between, so that a widget inside a frame is measured against the window too.
    const QRect in_window(widget->mapTo(top, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(client.contains(in_window)) << in_window.x() << "," << in_window.y() << " "
                                            << in_window.width() << "x" << in_window.height();
  }
}

TEST_F(MainWindowTest, CancellingTheOpenDialogEndsWithoutAWindow) {
  // No file answer is queued, which stands for the dialog being cancelled. Load then reports false
  // and asks the platform to end.
  EXPECT_FALSE(editor->form.Load());
  EXPECT_TRUE(editor->platform.EndRequested());
  EXPECT_FALSE(editor->main_window.Widget()->isVisible());
}

TEST_F(MainWindowTest, TypingIntoTheNewMessageBoxStoresValidatesAndBacksUp) {
  ASSERT_TRUE(editor->StartWithExample());
  ShowCodes();
  EXPECT_EQ(GB()->toPlainText(), QStringLiteral("*01Hello there.*02*03Who are you?*04"));
  const int blank_before = editor->form.BlankMessageCount;
  // The original has four codes and one is typed so far, so the counter is red. The message is
  // stored and no longer counts as blank even though it is incomplete.
  TypeText(GR(), QStringLiteral("*01Hallo."));
  EXPECT_EQ(editor->form.CurrentRow()->new_message, "*01Hallo.");
  EXPECT_EQ(Shown("LabelControlCharsGR"), QStringLiteral("1"));
  EXPECT_EQ(TextColor(editor->Widget("LabelControlCharsGR")), QColor(255, 0, 0));
  EXPECT_EQ(Shown("LabelBlankMessages"), QString::number(blank_before - 1));
  ExpectWidgetsShowTheModel(editor->main_window, editor->form.window);

  // With the remaining three codes the count reaches the original's four, and the counter turns
  // from red to blue.
  TypeText(GR(), QStringLiteral("*02*03Wer bist du?*04"));
  EXPECT_EQ(editor->form.CurrentRow()->new_message, "*01Hallo.*02*03Wer bist du?*04");
  EXPECT_EQ(Shown("LabelControlCharsGR"), QStringLiteral("4"));
  EXPECT_EQ(TextColor(editor->Widget("LabelControlCharsGR")), QColor(0, 0, 255));
  EXPECT_EQ(TextColor(GR(), QPalette::Text), QColor(0, 0, 0));
  // Work in progress can be saved with one message filled, while a new dialogue file cannot be
  // made yet with the others still blank.
  EXPECT_TRUE(editor->Widget("btnSaveFile(0)")->isEnabled());
  EXPECT_FALSE(editor->Widget("btnCreateNewDOG")->isEnabled());
  ExpectWidgetsShowTheModel(editor->main_window, editor->form.window);

  // Every key release rewrote the backup with the message as typed so far.
  const std::string backup = ReadFile(editor->form.BackupPath());
  EXPECT_NE(backup.find("*01Hallo.*02*03Wer bist du?*04"), std::string::npos);
}

TEST_F(MainWindowTest, TypingInHiddenModeKeepsTheOriginalsCodes) {
  ASSERT_TRUE(editor->StartWithExample());
  ASSERT_TRUE(editor->form.CheckHideControlCharacters.Checked());
  TypeText(GR(), QStringLiteral("Hallo."));
  PressKey(GR(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  TypeText(GR(), QStringLiteral("Wer bist du?"));
  EXPECT_EQ(GR()->toPlainText(), QStringLiteral("Hallo.\nWer bist du?"));
  // The same text has three forms here: the widget breaks lines with \n, the text box model with
  // \r\n, and the stored message has the codes *02*03 in that place.
  EXPECT_EQ(editor->form.TextMessageGR.Text(), "Hallo.\r\nWer bist du?");
  EXPECT_EQ(editor->form.CurrentRow()->new_message, "*01Hallo.*02*03Wer bist du?*04");
  ExpectWidgetsShowTheModel(editor->main_window, editor->form.window);
}

TEST_F(MainWindowTest, F12AndF11MoveBetweenMessagesAndPassTheKeyOn) {
  ASSERT_TRUE(editor->StartWithExample());
  KeyPressCounter passed_on;
  // The keys are sent to the box. A key press reaches the window's filter when the box leaves it
  // unhandled and Qt passes it up to the parents.
  editor->Top()->installEventFilter(&passed_on);
  PressKey(GR(), Qt::Key_F12);
  EXPECT_EQ(editor->form.Slider1.Value(), 2);
  EXPECT_EQ(Shown("LabelOriginalMessage"), QStringLiteral("2"));
  EXPECT_EQ(GB()->toPlainText(), QStringLiteral("I am looking for a way off this island."));
  EXPECT_EQ(dynamic_cast<QSlider*>(editor->Widget("Slider1"))->value(), 2);
  PressKey(GR(), Qt::Key_F12);
  PressKey(GR(), Qt::Key_F11);
  // The slider went from 1 to 2, to 3 and back to 2, one message for each key.
  EXPECT_EQ(editor->form.Slider1.Value(), 2);
  // The three presses so far are F12 twice and F11 once. The count is read before F5 and F1 are
  // pressed, so it says nothing about those.
  EXPECT_EQ(passed_on.count, 3);
  PressKey(GR(), Qt::Key_F5);
  EXPECT_EQ(editor->form.Slider1.Value(), editor->form.Slider1.Max());
  PressKey(GR(), Qt::Key_F1);
  EXPECT_EQ(editor->form.Slider1.Value(), 1);
  ExpectWidgetsShowTheModel(editor->main_window, editor->form.window);
}

TEST_F(MainWindowTest, F10CopiesTheOriginalAndIsConsumed) {
  ASSERT_TRUE(editor->StartWithExample());
  KeyPressCounter passed_on;
  editor->Top()->installEventFilter(&passed_on);
  PressKey(GR(), Qt::Key_F10);
  EXPECT_EQ(GR()->toPlainText(), GB()->toPlainText());
  EXPECT_EQ(editor->form.CurrentRow()->new_message, editor->form.CurrentRow()->original_message);
  // Unlike F11 and F12, the key ends in the box and does not reach the window.
  EXPECT_EQ(passed_on.count, 0);
  // Highlighted as the check box says.
  EXPECT_EQ(GR()->textCursor().selectedText().size(), GR()->toPlainText().size());
}

TEST_F(MainWindowTest, EscRestoresPauseClearsCtrlASelectsAll) {
  ASSERT_TRUE(editor->StartWithExample());
  TypeText(GR(), QStringLiteral("abc"));
  PressKey(GR(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  // The selection is checked in the model and in the widget, since a key handled by one has to be
  // carried over to the other.
  EXPECT_EQ(editor->form.TextMessageGR.SelStart(), 0);
  EXPECT_EQ(editor->form.TextMessageGR.SelLength(), 3);
  EXPECT_EQ(GR()->textCursor().selectedText(), QStringLiteral("abc"));
  // The message was blank before "abc" was typed, so restoring it gives an empty box.
  PressKey(GR(), Qt::Key_Escape);
  EXPECT_EQ(GR()->toPlainText(), QString());
  EXPECT_EQ(editor->form.TextMessageGR.Text(), "");
  TypeText(GR(), QStringLiteral("xyz"));
  PressKey(GR(), Qt::Key_Pause);
  EXPECT_EQ(GR()->toPlainText(), QString());
  // The check goes on to the stored row, because clearing has to empty the message itself and not
  // just what the box shows.
  EXPECT_EQ(editor->form.CurrentRow()->new_message, "");
  ExpectWidgetsShowTheModel(editor->main_window, editor->form.window);
}

TEST_F(MainWindowTest, TheButtonsRunTheirCommands) {
  ASSERT_TRUE(editor->StartWithExample());
  ClickWidget(editor->Widget("btnNextMessage"));
  EXPECT_EQ(editor->form.Slider1.Value(), 2);
  ClickWidget(editor->Widget("btnCopyOriginalMessage"));
  EXPECT_EQ(GR()->toPlainText(), GB()->toPlainText());
  ClickWidget(editor->Widget("btnClearMessage"));
  EXPECT_EQ(GR()->toPlainText(), QString());
  // Message 2 had no translation when it was reached, so restoring leaves it empty and does not
  // bring back the copied original.
  ClickWidget(editor->Widget("btnRestoreMessage"));
  EXPECT_EQ(GR()->toPlainText(), QString());
  ClickWidget(editor->Widget("btnPreviousMessage"));
  EXPECT_EQ(editor->form.Slider1.Value(), 1);
  // Every command ends with the focus in the new-message box.
  EXPECT_EQ(editor->form.window.Focus(), &editor->form.TextMessageGR);
  ExpectWidgetsShowTheModel(editor->main_window, editor->form.window);
}

TEST_F(MainWindowTest, DraggingTheSliderShowsTheMessageUnderIt) {
  ASSERT_TRUE(editor->StartWithExample());
  auto* slider = dynamic_cast<QSlider*>(editor->Widget("Slider1"));
  ASSERT_EQ(slider->maximum(), 13);
  // The press at x = 3 is meant to catch the handle, which stands at the left end while message 1
  // is shown.
  QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(3, slider->height() / 2));
  for (int x : {slider->width() / 4, slider->width() / 2}) {
    // The moves are built by hand so that they carry the left button as held down and no button as
    // newly pressed, as the events of a real drag do.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, slider->height() / 2),
                     slider->mapToGlobal(QPointF(x, slider->height() / 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
  }
  QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier,
                      QPoint(slider->width() / 2, slider->height() / 2));
  const int shown = editor->form.Slider1.Value();
  // Half the width is about message 7 on a scale of 1 to 13. Allowing 5 to 9 leaves room for the
  // handle's size and the style's margins, which shift the exact value.
  EXPECT_GT(shown, 4);
  EXPECT_LT(shown, 10);
  EXPECT_EQ(Shown("LabelOriginalMessage"), QString::number(shown));
  EXPECT_EQ(slider->value(), shown);
  ExpectWidgetsShowTheModel(editor->main_window, editor->form.window);
}

TEST_F(MainWindowTest, TheSpeakersPortraitFollowsTheBlock) {
  // The bytes are the usual example's; just the file name differs from the other tests.
  ASSERT_TRUE(editor->Start("FAYE1.DOG", ExampleDogBytes()));
  WindowView* top = editor->Top();
  EXPECT_TRUE(editor->Widget("Picture1")->isVisibleTo(top));
  EXPECT_FALSE(editor->Widget("Picture2")->isVisibleTo(top));
  PressKey(GR(), Qt::Key_F2);
  EXPECT_EQ(Shown("LabelBlock"), QStringLiteral("2"));
  EXPECT_FALSE(editor->Widget("Picture1")->isVisibleTo(top));
  const auto* faye = dynamic_cast<PictureView*>(editor->Widget("Picture2"));
  ASSERT_TRUE(faye->isVisibleTo(top));
  EXPECT_EQ(faye->Image().size(), QSize(72, 72));
  // Both portraits occupy the same place and take turns by visibility, so more than one shown at
  // once would overlap.
  EXPECT_EQ(faye->geometry().topLeft(), editor->Widget("Picture1")->geometry().topLeft());
  EXPECT_EQ(Shown("LabelPerson"), ProgramText(editor->form.LabelPerson.Caption()));
  EXPECT_NE(Shown("LabelPerson"), QStringLiteral("Roz Oroz"));
}

TEST_F(MainWindowTest, AlwaysOnTopNeitherMovesNorHidesTheWindow) {
  ASSERT_TRUE(editor->StartWithExample());
  WindowView* top = editor->Top();
  const QRect before = top->geometry();
  ClickWidget(editor->Widget("CheckAlwaysOnTop"));
  EXPECT_TRUE(editor->form.window.Topmost());
  EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Qt hides a window when its flags are changed, so it must have been shown again, and at its old
  // place, for this and the geometry check to hold.
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->geometry(), before);
  ClickWidget(editor->Widget("CheckAlwaysOnTop"));
  EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(top->geometry(), before);
}

TEST_F(MainWindowTest, AFontChosenForTheNewMessageChangesItsBoxAndScript) {
  ASSERT_TRUE(editor->StartWithExample());
  ClickWidget(editor->Widget("OptionSettingsNew"));
  // Choosing this option swaps the settings on view: the new message's font labels appear and the
  // check box for highlighting goes.
  EXPECT_TRUE(editor->Widget("LabelFontNew(0)")->isVisibleTo(editor->Top()));
  EXPECT_FALSE(editor->Widget("CheckHighlight")->isVisibleTo(editor->Top()));
  FontDialogResult greek;
  greek.outcome = FontDialogOutcome::kConfirmed;
  greek.font.face = "DejaVu Sans";
  greek.font.size = 14;
  greek.font.script = 161;
  greek.color = 0x800000;
  editor->font_answers.push_back(greek);
  ClickWidget(editor->Widget("LabelFontNew(1)"));
  ASSERT_EQ(editor->font_requests.size(), 1u);
  // The dialog is offered the box's font from before the change, so the translator starts from
  // what is in use.
  EXPECT_EQ(editor->font_requests[0].font.face, "Arial");
  EXPECT_EQ(Shown("LabelFontNew(0)"), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(Shown("LabelFontNew(3)"), QStringLiteral("Greek"));
  EXPECT_EQ(editor->Widget("LabelFontNew(3)")->toolTip(), QStringLiteral("161"));
  auto* box = dynamic_cast<MessageBoxView*>(GR());
  EXPECT_EQ(box->Page(), CodePage::kGreek);
  // The size is chosen in points: 14 points at 96 dots per inch are 14 * 96 / 72 = 18.67 pixels,
  // rounded to 19.
  EXPECT_EQ(box->font().pixelSize(), 19);
  // A Greek small alpha, U+03B1, is byte 0xE1 in the Greek code page. The check that follows shows
  // that typing uses the newly chosen script and not the one the box was made with.
  TypeText(GR(), QString(QChar(0x03B1)));
  EXPECT_EQ(editor->form.TextMessageGR.Text(), "\xE1");
  // The original box keeps its own script.
  EXPECT_EQ(dynamic_cast<MessageBoxView*>(GB())->Page(), CodePage::kRegular);
}

TEST_F(MainWindowTest, TheConfirmationWindowDisablesTheMainWindowAndCannotBeClosed) {
  ASSERT_TRUE(editor->StartWithExample());
  const std::string target = (editor->dir.Path() / "originals.tmf").string();
  editor->file_answers.push_back(target);
  // The file does not exist yet, so the first save writes it without a question. The same answer
  // given again is what brings up the confirmation.
  ClickWidget(editor->Widget("btnSaveFile(1)"));
  ASSERT_TRUE(std::filesystem::exists(target));
  ASSERT_EQ(editor->message_boxes.size(), 1u);
  EXPECT_EQ(editor->message_boxes[0].text, "Tempory Messages File is saved!");

  editor->file_answers.push_back(target);
  ClickWidget(editor->Widget("btnSaveFile(1)"));
  WindowView* confirm = editor->confirm_window.Widget();
  ASSERT_TRUE(confirm->isVisible());
  EXPECT_FALSE(editor->Top()->isEnabled());
  EXPECT_NE(WidgetText(editor->confirm_window.ControlWidget("Label1"))
                .indexOf(QStringLiteral("already exists")),
            -1);
  EXPECT_FALSE(confirm->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // close() returns false when the window refuses the close event, so the question has to be
  // answered with one of its buttons.
  EXPECT_FALSE(confirm->close());
  EXPECT_TRUE(confirm->isVisible());
  // The disabled main window takes no typing.
  TypeText(GR(), QStringLiteral("x"));
  EXPECT_EQ(editor->form.TextMessageGR.Text(), "");

  ClickWidget(editor->confirm_window.ControlWidget("btnYes"));
  EXPECT_FALSE(confirm->isVisible());
  EXPECT_TRUE(editor->Top()->isEnabled());
  // The second message box is the report of a completed save, which shows that Yes carried on with
  // the save that was waiting.
  EXPECT_EQ(editor->message_boxes.size(), 2u);
  ExpectWidgetsShowTheModel(editor->confirm_window, editor->form.Confirm()->window);
}

TEST_F(MainWindowTest, ClosingTheWindowWithUnsavedWorkAndNoBackupAsksFirst) {
  ASSERT_TRUE(editor->StartWithExample());
  ClickWidget(editor->Widget("CheckAutoBackup"));
  // The click toggles the box, so this also shows that the automatic backup is on by default. With
  // it on, the work would already be in a file and the question could not be tested.
  ASSERT_FALSE(editor->form.CheckAutoBackup.Checked());
  TypeText(GR(), QStringLiteral("Hola"));
  WindowView* confirm = editor->confirm_window.Widget();
  QWidget* cancel = editor->confirm_window.ControlWidget("btnCancel");

  // The window manager's close: the question, and the window stays.
  EXPECT_FALSE(editor->Top()->close());
  ASSERT_TRUE(confirm->isVisible());
  EXPECT_TRUE(editor->Top()->isVisible());
  EXPECT_FALSE(editor->Top()->isEnabled());
  EXPECT_FALSE(editor->platform.EndRequested());
  EXPECT_NE(WidgetText(editor->confirm_window.ControlWidget("Label1"))
                .indexOf(QStringLiteral("not saved")),
            -1);
  ASSERT_TRUE(cancel->isVisible());
  EXPECT_EQ(WidgetText(cancel), QStringLiteral("Cancel"));
  // Three buttons side by side, none over another.
  const QRect yes = editor->confirm_window.ControlWidget("btnYes")->geometry();
  const QRect no = editor->confirm_window.ControlWidget("btnNo")->geometry();
  // QRect::right() is the last pixel inside the rectangle, so a strict comparison with the next
  // button's left edge is enough to rule out any overlap.
  EXPECT_LT(yes.right(), no.left());
  EXPECT_LT(no.right(), cancel->geometry().left());
  EXPECT_LE(cancel->geometry().right(), confirm->width());
  ClickWidget(cancel);
  EXPECT_FALSE(confirm->isVisible());
  EXPECT_TRUE(editor->Top()->isEnabled());
  EXPECT_FALSE(editor->platform.EndRequested());
  EXPECT_EQ(editor->form.TextMessageGR.Text(), "Hola");

  // Yes: saved as "Save to text file" saves, then the program ends.
  const std::filesystem::path target = editor->dir.Path() / "work.tmf";
  // The answer is queued before the close because Yes leads straight to the save dialog, which
  // takes it from there.
  editor->file_answers.push_back(target.string());
  // Even when the program does end, close() itself returns false. The window goes away later, as
  // part of the answer Yes.
  EXPECT_FALSE(editor->Top()->close());
  ASSERT_TRUE(confirm->isVisible());
  ClickWidget(editor->confirm_window.ControlWidget("btnYes"));
  // The first request was the open dialog at start-up, so the second is the save dialog.
  ASSERT_EQ(editor->file_requests.size(), 2u);
  EXPECT_EQ(editor->file_requests[1].mode, FileDialogMode::kSave);
  EXPECT_NE(ReadFile(target).find("Hola"), std::string::npos);
  EXPECT_FALSE(editor->Top()->isVisible());
  EXPECT_TRUE(editor->platform.EndRequested());
}

TEST_F(MainWindowTest, TheAboutWindowHasNoCloseAndOpensOnlyItsWebLinks) {
  editor->InstallLinks();
  ASSERT_TRUE(editor->StartWithExample());
  ClickWidget(editor->Widget("btnAbout"));
  WindowView* about = editor->about_window.Widget();
  ASSERT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), QStringLiteral(" About Pemo"));
  EXPECT_FALSE(editor->Top()->isEnabled());
  EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(about->close());
  EXPECT_TRUE(about->isVisible());

  QWidget* home = editor->about_window.ControlWidget("LabelLink(0)");
  QWidget* scummvm = editor->about_window.ControlWidget("LabelLink(2)");
  EXPECT_FALSE(home->isEnabled());  // no address: greyed
  EXPECT_TRUE(scummvm->isEnabled());
  ClickWidget(home);
  ClickWidget(scummvm);
  ClickWidget(editor->about_window.ControlWidget("LabelLink(6)"));
  // Three labels were clicked and two addresses opened: the click on the greyed one had no effect.
  ASSERT_EQ(editor->opened_urls.size(), 2u);
  EXPECT_EQ(editor->opened_urls[0], QUrl(QStringLiteral("https://www.scummvm.org/")));
  EXPECT_EQ(editor->opened_urls[1], QUrl(QStringLiteral("https://forums.scummvm.org/")));
  const auto* picture =
      dynamic_cast<PictureView*>(editor->about_window.ControlWidget("PictureAbout"));
  EXPECT_FALSE(picture->Image().isNull());
  ExpectWidgetsShowTheModel(editor->about_window, editor->form.About()->window);

  // Esc presses OK, the cancel button.
  PressKey(editor->about_window.ControlWidget("cmdOK"), Qt::Key_Escape);
  EXPECT_FALSE(about->isVisible());
  EXPECT_TRUE(editor->Top()->isEnabled());
}

TEST_F(MainWindowTest, TheHelpWindowKeepsItsCloseButtonAndTheMainWindowStaysUsable) {
  ASSERT_TRUE(editor->StartWithExample());
  ClickWidget(editor->Widget("btnHelp"));
  WindowView* help = editor->help_window.Widget();
  ASSERT_TRUE(help->isVisible());
  EXPECT_TRUE(help->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // This window is not modal, unlike the about and confirmation windows, so typing in the main
  // window must still reach the message.
  EXPECT_TRUE(editor->Top()->isEnabled());
  EXPECT_EQ(WidgetText(editor->help_window.ControlWidget("LabelKey(9)")),
            QStringLiteral("Pause/Break"));
  TypeText(GR(), QStringLiteral("ok"));
  EXPECT_EQ(editor->form.TextMessageGR.Text(), "ok");
  // A second click while the window is open leaves it open; the button does not toggle it.
  ClickWidget(editor->Widget("btnHelp"));
  EXPECT_TRUE(help->isVisible());
  help->close();
  EXPECT_FALSE(help->isVisible());
  // Closed by its own button, the window must be marked hidden in the model as well, and the next
  // click on the help button must be able to show it again.
  EXPECT_FALSE(editor->form.Help()->window.Visible());
  // Exit closes it too.
  ClickWidget(editor->Widget("btnHelp"));
  ASSERT_TRUE(help->isVisible());
  ClickWidget(editor->Widget("btnExit"));
  EXPECT_FALSE(help->isVisible());
  EXPECT_FALSE(editor->Top()->isVisible());
  EXPECT_TRUE(editor->platform.EndRequested());
}

}  // namespace
}  // namespace pemo
