// The real windows on the screen that PEMO_TEST_SCREEN describes (CMake runs this program once
// for each screen size and text scale): each window and dialog fits the screen's available area
// (the fixed ones centred on it), every text of the confirmation window stands whole above its
// buttons, captions and check boxes are drawn whole, the message list stands beside the main
// window where both fit, and the model keeps the sizes it was designed with.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <set>

#include "qt_test_support.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/form_message_list.h"
#include "ui/qt/control_views.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/row_list_view.h"
#include "ui/window_places.h"

namespace pemo {
namespace {

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window with the frame a window manager puts around it (the binding reckons with at least a
// Windows caption and border when the platform draws none).
QRect Outer(const QWidget* top) {
  QRect outer = top->frameGeometry();
  const QSize least = top->size() + QSize(2 * kBorderPixels, kCaptionPixels + 2 * kBorderPixels);
  if (outer.width() < least.width() || outer.height() < least.height()) {
    outer = QRect(top->pos(), least);
  }
  return outer;
}

// A widget's rectangle in its window's client area.
QRect InWindow(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

class ScreenFit : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    const TestScreen screen = TestScreenFromEnvironment();
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + "@" +
                 std::to_string(screen.dpi));
  }

  static void ExpectFitsAndCentred(const QWidget* top) {
    const QRect available = Available();
    const QRect outer = Outer(top);
    EXPECT_TRUE(available.contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height() << " on "
        << available.width() << "x" << available.height();
    const int left = outer.left() - available.left();
    const int right = available.right() - outer.right();
    const int above = outer.top() - available.top();
    const int below = available.bottom() - outer.bottom();
    EXPECT_LE(std::abs(left - right), 2) << left << " " << right;
    EXPECT_LE(std::abs(above - below), 2) << above << " " << below;
  }
};

TEST_F(ScreenFit, TheMainWindowFitsTheScreenCentredAndShowsAllItsControls) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  WindowView* top = editor.Top();
  ExpectFitsAndCentred(top);
  // The model keeps the designed width; the real window is only drawn smaller.
  EXPECT_EQ(editor.form.window.Width(), 14980);
  const QSize designed = WindowBinding::ClientSize(editor.form.window);
  const QSize room =
      Available().size() - QSize(2 * kBorderPixels, kCaptionPixels + 2 * kBorderPixels);
  if (designed.width() <= room.width() && designed.height() <= room.height()) {
    EXPECT_EQ(editor.main_window.Scale(), 1.0);
    EXPECT_EQ(top->size(), designed);
  } else {
    EXPECT_LT(editor.main_window.Scale(), 1.0);
  }
  // The counters, the settings and the whole lower button row are inside the window.
  for (const char* name :
       {"Frame3", "LabelBadMessages", "FrameSettings", "CheckAlwaysOnTop", "btnSaveFile(0)",
        "btnExit", "btnHelp", "TextMessageGR", "Slider1", "ProgressBar1"}) {
    SCOPED_TRACE(name);
    QWidget* widget = editor.Widget(name);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(top->rect().contains(InWindow(widget)));
  }
  // Its parts keep their proportions: the two message boxes stand side by side with the frames.
  const QRect gr = InWindow(editor.Widget("TextMessageGR"));
  const QRect settings = InWindow(editor.Widget("FrameSettings"));
  EXPECT_LT(gr.right(), settings.left());
  EXPECT_NEAR(double(gr.width()) / top->width(), 9060.0 / (14980 - 90), 0.01);
}

TEST_F(ScreenFit, TheMainWindowWithItsPreviewFitsTheScreen) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  WindowView* top = editor.Top();
  editor.form.CheckShowPreview.UserClick();
  QApplication::processEvents();
  EXPECT_EQ(editor.form.window.Width(), kWidthWithPreview);
  const QRect available = Available();
  EXPECT_TRUE(available.contains(Outer(top)))
      << Outer(top).width() << "x" << Outer(top).height() << " on " << available.width() << "x"
      << available.height();
  // The preview stands whole beside the frames, as tall as the window's controls reach.
  const QRect preview = InWindow(editor.Widget("PreviewGR"));
  EXPECT_TRUE(top->rect().contains(preview));
  EXPECT_LT(InWindow(editor.Widget("FrameSettings")).right(), preview.left());
  EXPECT_GE(preview.bottom(), InWindow(editor.Widget("btnExit")).bottom());
  // Hidden again, the window is as wide as it was designed.
  editor.form.CheckShowPreview.UserClick();
  QApplication::processEvents();
  EXPECT_EQ(editor.form.window.Width(), 14980);
  EXPECT_TRUE(available.contains(Outer(top)));
}

TEST_F(ScreenFit, TheSmallWindowsFitTheScreenCentred) {
  Editor editor;
  editor.InstallLinks();
  ASSERT_TRUE(editor.StartWithExample());
  editor.form.btnAbout.UserClick();
  QApplication::processEvents();
  ASSERT_TRUE(editor.about_window.Widget()->isVisible());
  ExpectFitsAndCentred(editor.about_window.Widget());
  EXPECT_TRUE(editor.about_window.Widget()->rect().contains(
      InWindow(editor.about_window.ControlWidget("cmdOK"))));
  editor.form.About()->cmdOK.UserClick();
  editor.form.btnHelp.UserClick();
  QApplication::processEvents();
  ASSERT_TRUE(editor.help_window.Widget()->isVisible());
  ExpectFitsAndCentred(editor.help_window.Widget());
  EXPECT_TRUE(editor.help_window.Widget()->rect().contains(
      InWindow(editor.help_window.ControlWidget("cmdOK"))));
}

// However long the list of invalid messages, the question stands whole above Yes and No and the
// window stays on the screen; the model keeps the heights the count gives it.
TEST_F(ScreenFit, TheConfirmationWindowHoldsItsWholeTextAboveItsButtons) {
  struct Case {
    int invalid;
    int model_height;
  };
  const Case cases[] = {{2, 1940}, {20, 2060}, {110, 3320}, {111, 1940}, {250, 1940}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.invalid);
    Editor editor;
    ASSERT_TRUE(editor.AskWithInvalidMessages(c.invalid));
    FormConfirm& confirm = *editor.form.Confirm();
    EXPECT_EQ(confirm.window.Height(), c.model_height);
    EXPECT_EQ(confirm.btnYes.Top(), c.model_height - 900);
    WindowView* top = editor.confirm_window.Widget();
    const QRect available = Available();
    EXPECT_TRUE(available.contains(Outer(top)))
        << Outer(top).y() << " " << Outer(top).height() << " of " << available.height()
        << " at scale " << editor.confirm_window.Scale();
    // Centred across the screen, however much it had to shrink; it grows downwards from where
    // it opened, as far as the screen lets it.
    const QRect outer = Outer(top);
    EXPECT_LE(std::abs((outer.left() - available.left()) - (available.right() - outer.right())), 2);
    const auto* label = static_cast<QLabel*>(editor.confirm_window.ControlWidget("Label1"));
    const QRect text = InWindow(label);
    const int needed = label->heightForWidth(text.width());
    EXPECT_GE(text.height(), needed);
    for (const char* button : {"btnYes", "btnNo"}) {
      SCOPED_TRACE(button);
      const QRect place = InWindow(editor.confirm_window.ControlWidget(button));
      EXPECT_LE(text.top() + needed, place.top());
      EXPECT_TRUE(top->rect().contains(place));
    }
    // The question is the text's last line.
    EXPECT_TRUE(
        label->text().endsWith(QStringLiteral("\nAre you sure you want to create the .DOG file?")));
  }
}

// The largest pixel size of the captions in the program's own font that a window shows: those of
// one window share one size.
TEST_F(ScreenFit, TheMainWindowDrawsItsCaptionsAtOneSizeAndItsCheckBoxesWhole) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  std::set<int> caption_sizes;
  for (const char* name :
       {"LabelNewFileCaption(0)", "LabelNewFileCaption(4)", "LabelNewFileCaption(5)",
        "LabelOriginalFileCaption(3)", "LabelTextBlockCaption(2)", "LabelNewMessageCaption(1)",
        "CheckHideControlCharacters", "CheckHighlight", "CheckRememberLastDirectory",
        "CheckShowPreview"}) {
    SCOPED_TRACE(name);
    QWidget* widget = editor.Widget(name);
    ASSERT_NE(widget, nullptr);
    caption_sizes.insert(QFontInfo(widget->font()).pixelSize());
    const QString text = WidgetText(widget);
    const QFontMetrics metrics(widget->font());
    if (auto* check = dynamic_cast<CheckBoxView*>(widget)) {
      // The box to check stands whole in the control, and so does the caption beside it.
      EXPECT_LE(check->IndicatorSide(), check->height());
      EXPECT_LE(check->IndicatorSide() + metrics.horizontalAdvance(text), check->width());
    } else {
      EXPECT_LE(metrics.horizontalAdvance(text), widget->width()) << text.toStdString();
      EXPECT_LE(static_cast<QLabel*>(widget)->heightForWidth(widget->width()), widget->height());
    }
  }
  EXPECT_EQ(caption_sizes.size(), 1u);
}

// A dialog of Qt's making, run as the program runs it: `check` looks at it once it is up, then
// it is cancelled.
void WhileShown(const std::function<void()>& run, const std::function<void(QWidget&)>& check) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    seen = true;
    check(*dialog);
    static_cast<QDialog*>(dialog)->reject();
  });
  run();
  EXPECT_TRUE(seen);
}

TEST_F(ScreenFit, TheDialogsFitTheScreenWithTheirButtons) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  QtPlatform platform;  // the real dialogs, nobody scripted
  const auto expect_fits = [](QWidget& dialog) {
    EXPECT_TRUE(Available().contains(Outer(&dialog)))
        << Outer(&dialog).width() << "x" << Outer(&dialog).height() << " on " << Available().width()
        << "x" << Available().height();
    // Every button can be reached.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(&dialog) || button->text().isEmpty()) continue;
      SCOPED_TRACE(button->text().toStdString());
      EXPECT_TRUE(dialog.rect().contains(InWindow(button)));
    }
  };
  for (const FileDialogMode mode : {FileDialogMode::kOpen, FileDialogMode::kSave}) {
    FileDialogRequest request;
    request.mode = mode;
    request.title = "Open Flight of the Amazon Queen Dialogue files (.DOG)";
    request.initial_directory = editor.dir.String();
    request.filter = "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog";
    WhileShown([&] { platform.RunFileDialog(request); }, expect_fits);
  }
  ArchiveChooserRequest chooser;
  chooser.title = "Dialogue files in queen.1c";
  for (int i = 0; i < 60; ++i)
    chooser.entries.push_back({"FAYE" + std::to_string(i) + ".DOG", "", 3});
  WhileShown([&] { platform.ChooseArchiveEntry(chooser); }, expect_fits);
  WhileShown([&] { platform.ShowFontDialog(FontDialogRequest{}); }, expect_fits);
}

TEST_F(ScreenFit, TheMessageListStandsBesideTheMainWindowWhereBothFitAndShowsEveryColumn) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  editor.form.ShowMessageList(false);
  QApplication::processEvents();
  WindowView* list = editor.message_list_window.Widget();
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(editor.message_list_window.Scale(), 1.0);
  EXPECT_TRUE(Available().contains(Outer(list)));
  EXPECT_TRUE(Available().contains(Outer(editor.Top())));
  const QRect main = Outer(editor.Top());
  if (main.width() + Outer(list).width() <= Available().width()) {
    EXPECT_FALSE(main.intersects(Outer(list)));
    EXPECT_EQ(Outer(list).left(), main.right() + 1);
  }
  // The model knows where the window stands and how large it is.
  EXPECT_EQ(editor.form.MessageList()->window.Left(), PixelsToTwips(list->x()));
  EXPECT_EQ(WindowBinding::ClientSize(editor.form.MessageList()->window), list->size());
  // Every column in sight, the state the widest but one.
  auto* table =
      dynamic_cast<RowListView*>(editor.message_list_window.ControlWidget("ListMessages"));
  ASSERT_NE(table, nullptr);
  int columns = 0;
  for (int i = 0; i < kListColumnCount - 1; ++i) columns += table->columnWidth(i);
  const int state = static_cast<int>(ListColumn::kState);
  EXPECT_GE(table->viewport()->width() - columns,
            table->horizontalHeader()->sectionSizeHint(state));
  // The one-line search field shows its line without scrolling.
  auto* search =
      dynamic_cast<QPlainTextEdit*>(editor.message_list_window.ControlWidget("TextSearch"));
  ASSERT_NE(search, nullptr);
  EXPECT_FALSE(search->verticalScrollBar()->isVisible());
  // The whole state of the selected row, under the table.
  auto* state_line =
      dynamic_cast<QLabel*>(editor.message_list_window.ControlWidget("LabelCurrentState"));
  ASSERT_NE(state_line, nullptr);
  EXPECT_EQ(state_line->text(), QStringLiteral("Message 1: blank"));
  EXPECT_TRUE(list->rect().contains(InWindow(state_line)));
  EXPECT_TRUE(
      list->rect().contains(InWindow(editor.message_list_window.ControlWidget("cmdClose"))));
}

// The main window is centred at every start: a list left beside it in an earlier run, which
// would now stand over it, keeps its size and goes beside it where the two fit side by side.
TEST_F(ScreenFit, AListLeftBesideTheMainWindowInAnEarlierRunIsNotOpenedOverIt) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  QApplication::processEvents();
  const QRect main = Outer(editor.Top());
  const Geometry left_there{PixelsToTwips(main.center().x()), PixelsToTwips(main.top()), 9000,
                            6000};
  ASSERT_TRUE(WindowPlaces(WindowPlacesPath(editor.settings.FilePath()))
                  .Write(editor.form.MessageList()->window.Name(), left_there));
  editor.form.ShowMessageList(false);
  QApplication::processEvents();
  WindowView* list = editor.message_list_window.Widget();
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(editor.form.MessageList()->window.Width(), left_there.width);
  EXPECT_TRUE(Available().contains(Outer(list)));
  if (Outer(editor.Top()).width() + Outer(list).width() <= Available().width()) {
    EXPECT_FALSE(Outer(editor.Top()).intersects(Outer(list)));
  }
}

}  // namespace
}  // namespace pemo
