// The widgets of the other model controls and of the window itself: they show every property
// change at once and hand clicks, checks and slider moves back to the model.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <initializer_list>
#include <memory>

#include "qt_test_support.h"
#include "ui/qt/control_views.h"
#include "ui/qt/image_store.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/option_button.h"
#include "ui/toolkit/picture_box.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/slider.h"

namespace pemo {
namespace {

// The model window and its controls are laid out in SetUp(), in twips at 15 to the pixel, with no
// widgets yet. A test may change the model first, to see that Bind() picks up the state it finds,
// and again afterwards, to see that the widgets follow. Input then goes to the widgets and the
// model is checked for the result.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    window.SetCaption(" A window");
    window.Move(0, 0, 9000, 6000);
    frame.Move(150, 150, 4500, 3000);
    frame.SetCaption("Frame");
    // Only the label and the two option buttons go into the frame. The other controls stay
    // directly on the window.
    frame.Add(label);
    frame.Add(option1);
    frame.Add(option2);
    label.Move(150, 300, 3000, 255);
    option1.Move(150, 700, 1200, 400);
    option2.Move(1500, 700, 1200, 400);
    check.Move(5000, 150, 2500, 255);
    button.Move(5000, 600, 1500, 450);
    slider.Move(0, 3300, 8000, 255);
    bar.Move(150, 3700, 6000, 180);
    picture.Move(5000, 1200, 900, 600);
  }

  // Creates the widgets and shows the window through the model. Processing the events lets Qt deal
  // with the pending show and layout work before a test looks at a widget.
  void Bind() {
    binding = std::make_unique<WindowBinding>(window, &images);
    window.Show();
    QApplication::processEvents();
  }

  // Gives null when the control's widget is of another type, so the tests check the widget class
  // along with the lookup.
  template <typename T>
  T* WidgetOf(const Control& control) {
    return dynamic_cast<T*>(binding->ControlWidget(control));
  }

  // The order matters: the controls take the window in their constructors, and the binding,
  // declared last, is destroyed first, while the window and the image store it was given still
  // exist.
  ImageStore images;
  Window window{"TestWindow"};
  Frame frame{window, "Frame1"};
  Label label{window, "Label1"};
  OptionButton option1{window, "Option", 0};
  OptionButton option2{window, "Option", 1};
  CheckBox check{window, "Check1"};
  Button button{window, "Button1"};
  Slider slider{window, "Slider1"};
  ProgressBar bar{window, "ProgressBar1"};
  PictureBox picture{window, "Picture1"};
  std::unique_ptr<WindowBinding> binding;
};

TEST_F(ControlsTest, WidgetsArePlacedFromTheirTwipsInsideTheirFrames) {
  Bind();
  QWidget* frame_widget = binding->ControlWidget(frame);
  QWidget* label_widget = binding->ControlWidget(label);
  ASSERT_NE(frame_widget, nullptr);
  EXPECT_EQ(frame_widget->parentWidget(), binding->Widget());
  EXPECT_EQ(label_widget->parentWidget(), frame_widget);
  // At 15 twips to the pixel, 150, 150, 4500, 3000 becomes 10, 10, 300, 200. The label's place
  // counts from the frame's corner, not the window's.
  EXPECT_EQ(frame_widget->geometry(), QRect(10, 10, 300, 200));
  EXPECT_EQ(label_widget->geometry(), QRect(10, 20, 200, 17));
  label.Move(300, 450, 1500, 300);
  EXPECT_EQ(label_widget->geometry(), QRect(20, 30, 100, 20));
  // Out of the frame: back on the window.
  frame.Remove(label);
  EXPECT_EQ(label_widget->parentWidget(), binding->Widget());
  // Qt hides a widget when it gets a new parent, so the binding has to show it again after the
  // move.
  EXPECT_TRUE(label_widget->isVisible());
  EXPECT_EQ(label_widget->objectName(), QStringLiteral("Label1"));
  // A control that is one of an array is looked up by its name with the index in brackets.
  EXPECT_EQ(binding->ControlWidget("Option(1)"), binding->ControlWidget(option2));
}

TEST_F(ControlsTest, VisibilityEnabledStateAndTooltipFollowTheModel) {
  Bind();
  QWidget* label_widget = binding->ControlWidget(label);
  label.SetToolTip("The path\\to it");
  EXPECT_EQ(label_widget->toolTip(), QStringLiteral("The path\\to it"));
  label.SetVisible(false);
  EXPECT_FALSE(label_widget->isVisible());
  label.SetVisible(true);
  EXPECT_TRUE(label_widget->isVisible());
  // Only the frame is hidden; the label's own Visible stays true. Its widget disappears because it
  // is a child of the frame's widget, and the disabled state below reaches it the same way.
  frame.SetVisible(false);
  EXPECT_FALSE(label_widget->isVisible());
  frame.SetVisible(true);
  button.SetEnabled(false);
  EXPECT_FALSE(binding->ControlWidget(button)->isEnabled());
  frame.SetEnabled(false);
  EXPECT_FALSE(label_widget->isEnabled());
}

TEST_F(ControlsTest, LabelsShowCaptionColourFontAndAlignmentAndTakeClicks) {
  int clicks = 0;
  label.on_click = [&] { ++clicks; };
  label.SetCaption("first");
  Bind();
  auto* widget = WidgetOf<QLabel>(label);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->text(), QStringLiteral("first"));
  // The model's line break is CR LF; the widget gets a plain line feed.
  label.SetCaption("two\r\nlines");
  EXPECT_EQ(widget->text(), QStringLiteral("two\nlines"));
  // The model's colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue and
  // not red.
  label.SetForeColor(0xFF0000);  // blue
  EXPECT_EQ(TextColor(widget), QColor(0, 0, 255));
  label.SetAlignment(Alignment::kCenter);
  EXPECT_EQ(widget->alignment(), Qt::AlignHCenter | Qt::AlignTop);
  Font font;
  font.face = "MS Sans Serif";
  font.size = 8.25;
  font.weight = 700;
  label.SetFont(font);
  // 8.25 points at 96 dots per inch is 8.25 * 96 / 72 = 11 pixels. The weight of 700 makes it
  // bold.
  EXPECT_EQ(widget->font().pixelSize(), 11);
  EXPECT_TRUE(widget->font().bold());
  ClickWidget(widget);
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(widget, Qt::RightButton);
  EXPECT_EQ(clicks, 1);
  label.SetEnabled(false);
  ClickWidget(widget);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, FramesShowTheirCaptionAndBorder) {
  Bind();
  auto* widget = dynamic_cast<FrameView*>(binding->ControlWidget(frame));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->title(), QStringLiteral("Frame"));
  frame.SetCaption("Settings & more");
  // A group box takes a single "&" as the mark of a shortcut letter, so the view doubles it to
  // have it drawn.
  EXPECT_EQ(widget->title(), QStringLiteral("Settings && more"));
  // With a border the frame draws something; without one, nothing of its own.
  auto drawn_pixels = [&] {
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background and the child widgets, so only what the
    // frame itself paints is counted.
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) != 0;
    }
    return drawn;
  };
  label.SetVisible(false);
  option1.SetVisible(false);
  option2.SetVisible(false);
  EXPECT_GT(drawn_pixels(), 0);
  frame.SetBorder(false);
  // The caption is still set here, so without the border the caption must not be drawn either.
  EXPECT_EQ(drawn_pixels(), 0);
}

TEST_F(ControlsTest, CheckBoxesFollowTheModelAndHandClicksToIt) {
  std::vector<int> clicks;
  check.on_click = [&] { clicks.push_back(check.Value()); };
  check.SetCaption("Always on top");
  Bind();
  auto* widget = WidgetOf<QCheckBox>(check);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->text(), QStringLiteral("Always on top"));
  EXPECT_EQ(widget->checkState(), Qt::Unchecked);
  ClickWidget(widget);
  EXPECT_EQ(check.Value(), CheckBox::kChecked);
  EXPECT_EQ(widget->checkState(), Qt::Checked);
  // Setting the value from code runs on_click too, as a user's click does. This is the 2 in the
  // middle of the list checked at the end.
  check.SetValue(CheckBox::kGrayed);
  EXPECT_EQ(widget->checkState(), Qt::PartiallyChecked);
  ClickWidget(widget);  // greyed becomes checked
  EXPECT_EQ(widget->checkState(), Qt::Checked);
  EXPECT_EQ(clicks, (std::vector<int>{1, 2, 1}));
}

TEST_F(ControlsTest, AModelThatRefusesTheClickKeepsTheCheckBoxAsItWas) {
  check.on_click = [&] {
    // SetValue() runs on_click again from inside the handler. The test for kChecked ends that: on
    // the second run the value is already kUnchecked.
    if (check.Value() == CheckBox::kChecked) check.SetValue(CheckBox::kUnchecked);
  };
  Bind();
  auto* widget = WidgetOf<QCheckBox>(check);
  ClickWidget(widget);
  EXPECT_EQ(check.Value(), CheckBox::kUnchecked);
  // The click checked the box before the model took it back, so the widget must end up with the
  // model's value and not with the one the click gave it.
  EXPECT_EQ(widget->checkState(), Qt::Unchecked);
}

TEST_F(ControlsTest, OptionButtonsArePushButtonsOneOfWhichStaysDown) {
  option1.SetCaption("General");
  option2.SetCaption("New m.");
  // This comes before on_click is assigned and so is not in the count.
  option1.SetValue(true);
  int clicks = 0;
  option1.on_click = [&] { ++clicks; };
  Bind();
  auto* first = WidgetOf<QPushButton>(option1);
  auto* second = WidgetOf<QPushButton>(option2);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isCheckable());
  EXPECT_TRUE(first->isChecked());
  EXPECT_FALSE(second->isChecked());
  ClickWidget(second);
  EXPECT_TRUE(option2.Value());
  EXPECT_FALSE(option1.Value());
  EXPECT_TRUE(second->isChecked());
  EXPECT_FALSE(first->isChecked());
  // Pressing the selected one again leaves it selected.
  ClickWidget(second);
  EXPECT_TRUE(second->isChecked());
  EXPECT_TRUE(option2.Value());
  option1.SetValue(true);
  EXPECT_TRUE(first->isChecked());
  EXPECT_FALSE(second->isChecked());
  // The one call comes from SetValue(true) just above. Losing the selection to the other button
  // did not run on_click.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ButtonsShowTheirCaptionAndRunTheirClick) {
  int clicks = 0;
  button.on_click = [&] { ++clicks; };
  button.SetCaption("Copy original message (F10)");
  Bind();
  auto* widget = dynamic_cast<WrappingButton*>(binding->ControlWidget(button));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->Caption(), QStringLiteral("Copy original message (F10)"));
  // No font was set on this button, so bold is what it has by default.
  EXPECT_TRUE(widget->font().bold());
  ClickWidget(widget);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(window.Focus(), &button);
  button.SetEnabled(false);
  ClickWidget(widget);
  EXPECT_EQ(clicks, 1);
  button.SetCaption("Save & go");
  EXPECT_EQ(widget->Caption(), QStringLiteral("Save & go"));
  // Here "&" is plain text: it neither vanishes from the caption nor makes Alt+G or the like a
  // shortcut.
  EXPECT_TRUE(widget->shortcut().isEmpty());
}

TEST_F(ControlsTest, EnterAndEscPressTheDefaultAndTheCancelButton) {
  Button cancel{window, "Cancel1"};
  cancel.Move(5000, 1200, 1500, 450);
  int ok = 0;
  int cancelled = 0;
  button.on_click = [&] { ++ok; };
  cancel.on_click = [&] { ++cancelled; };
  button.SetDefault(true);
  cancel.SetCancel(true);
  Bind();
  // The keys go to the check box, which is neither of the two buttons, so the window has to pass
  // them on to the default and the cancel button.
  QWidget* check_widget = binding->ControlWidget(check);
  PressKey(check_widget, Qt::Key_Return);
  PressKey(check_widget, Qt::Key_Escape);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(ControlsTest, SlidersShowRangeAndValueAndOnlyTheUserScrolls) {
  std::vector<int> scrolls;
  slider.on_scroll = [&] { scrolls.push_back(slider.Value()); };
  slider.SetMin(1);
  slider.SetMax(13);
  slider.SetToolTip("Messages slider");
  Bind();
  auto* widget = WidgetOf<QSlider>(slider);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->orientation(), Qt::Horizontal);
  EXPECT_EQ(widget->minimum(), 1);
  EXPECT_EQ(widget->maximum(), 13);
  EXPECT_EQ(widget->toolTip(), QStringLiteral("Messages slider"));
  slider.SetValue(5);
  EXPECT_EQ(widget->value(), 5);
  // Unlike a check box's on_click, on_scroll does not run when code sets the value.
  EXPECT_TRUE(scrolls.empty());

  // Drag the thumb to the far right.
  QStyleOptionSlider option;
  option.initFrom(widget);
  option.orientation = Qt::Horizontal;
  option.minimum = widget->minimum();
  option.maximum = widget->maximum();
  option.sliderPosition = widget->value();
  option.sliderValue = widget->value();
  const QRect handle =
      widget->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, widget);
  QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, handle.center());
  // A move with the button held has no button of its own but has the left one among those down.
  // Without that the slider would not take it as a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(widget->width() - 1, handle.center().y()),
                   widget->mapToGlobal(QPointF(widget->width() - 1, handle.center().y())),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier,
                      QPoint(widget->width() - 1, handle.center().y()));
  ASSERT_FALSE(scrolls.empty());
  EXPECT_EQ(scrolls.back(), 13);
  EXPECT_EQ(slider.Value(), 13);

  PressKey(widget, Qt::Key_Home);
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_EQ(scrolls.back(), 1);
  // A maximum below the minimum keeps the value at the minimum.
  slider.SetMax(0);
  EXPECT_EQ(widget->minimum(), 1);
  EXPECT_EQ(widget->maximum(), 1);
  EXPECT_EQ(widget->value(), 1);
}

TEST_F(ControlsTest, TheProgressBarShowsFractionalValuesInProportion) {
  bar.SetMax(893);
  Bind();
  auto* widget = WidgetOf<QProgressBar>(bar);
  ASSERT_NE(widget, nullptr);
  EXPECT_FALSE(widget->isTextVisible());
  bar.SetValue(446.5);
  // QProgressBar holds only whole numbers, so the view shows the value as a share of kScale: 446.5
  // / 893 is exactly one half.
  EXPECT_EQ(widget->value(), ProgressBarView::kScale / 2);
  bar.SetValue(893);
  EXPECT_EQ(widget->value(), ProgressBarView::kScale);
  bar.SetValue(0.0893);
  EXPECT_EQ(widget->value(), 1);
  // A maximum of zero leaves no share to work out; the bar shows empty.
  bar.SetMax(0);
  EXPECT_EQ(widget->value(), 0);
}

TEST_F(ControlsTest, PicturesAreDrawnAtTheirOwnSizeFromTheTopLeftClipped) {
  // The box is 60 x 40 pixels, so this image is too wide for it and only half as high, which shows
  // both the clipping and the part left bare.
  QImage image(80, 20, QImage::Format_RGB32);
  image.fill(QColor(10, 200, 30));
  const ImageHandle handle = images.Add(image);
  int clicks = 0;
  picture.on_click = [&] { ++clicks; };
  Bind();
  QWidget* widget = binding->ControlWidget(picture);
  ASSERT_EQ(widget->size(), QSize(60, 40));
  picture.SetPicture(handle, "test");
  QImage shown(widget->size(), QImage::Format_ARGB32);
  shown.fill(Qt::transparent);
  // Leaving out the window background keeps the pixels the picture does not cover transparent, so
  // their alpha tells whether anything was drawn.
  widget->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(10, 200, 30));
  EXPECT_EQ(shown.pixelColor(59, 19), QColor(10, 200, 30));  // clipped at the box's edge
  EXPECT_EQ(shown.pixelColor(30, 20).alpha(), 0);            // below the image: nothing
  picture.ClearPicture();
  // Rendering paints over what is there and erases nothing, so the old picture has to be wiped
  // before looking again.
  shown.fill(Qt::transparent);
  widget->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
  ClickWidget(widget);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TheWindowShowsItsCaptionAtItsClientSizeAndFollowsVisibility) {
  Bind();
  WindowView* top = binding->Widget();
  EXPECT_EQ(top->windowTitle(), QStringLiteral(" A window"));
  // 9000 x 6000 twips outside: 600 x 400 pixels less the caption and the borders.
  EXPECT_EQ(top->size(), QSize(600 - 6, 400 - 29));
  // Equal minimum and maximum sizes keep the user from resizing the window. A height set by the
  // model still has to get through, as the next step shows: 7500 twips is 500 pixels, less 29.
  EXPECT_EQ(top->minimumSize(), top->maximumSize());
  EXPECT_TRUE(top->isVisible());
  window.SetHeight(7500);
  EXPECT_EQ(top->size(), QSize(594, 500 - 29));
  window.SetCaption("Other");
  EXPECT_EQ(top->windowTitle(), QStringLiteral("Other"));
  window.SetEnabled(false);
  EXPECT_FALSE(top->isEnabled());
  window.SetEnabled(true);
  window.Hide();
  EXPECT_FALSE(top->isVisible());
  const Qt::WindowFlags flags = top->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(ControlsTest, TheWindowIsCentredOnTheScreenWhenItFirstShows) {
  Bind();
  // The available area leaves out what the desktop keeps for itself, such as a task bar. The
  // centres may differ by up to 20 pixels each way.
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint centre = binding->Widget()->frameGeometry().center();
  EXPECT_LE(std::abs(centre.x() - available.center().x()), 20);
  EXPECT_LE(std::abs(centre.y() - available.center().y()), 20);
}

TEST_F(ControlsTest, TopmostChangesNeitherPlaceNorSizeNorVisibility) {
  Bind();
  WindowView* top = binding->Widget();
  const QRect before = top->geometry();
  window.SetTopmost(true);
  // Changing a widget's window flags makes Qt hide it, and it may come back elsewhere. The view
  // therefore has to show it again with the same geometry, which the checks below look for.
  EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_NE(top->windowHandle(), nullptr);
  // The flag has to reach the native window as well, since the widget keeps flags of its own.
  EXPECT_TRUE(top->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->geometry(), before);
  window.SetTopmost(false);
  EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->geometry(), before);
}

TEST_F(ControlsTest, AWindowWithoutItsCloseCommandCannotBeClosedFromTheTitleBar) {
  int requests = 0;
  window.on_close_request = [&] {
    ++requests;
    window.Hide();
  };
  Bind();
  WindowView* top = binding->Widget();
  window.SetCloseRemoved(true);
  EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // close() gives false when the widget refuses the close event. The model is not even asked, so
  // the request count stays at zero.
  EXPECT_FALSE(top->close());  // what the title bar's button and Alt+F4 do
  EXPECT_TRUE(top->isVisible());
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(requests, 0);
  window.SetCloseRemoved(false);
  EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // Now the request reaches the model, whose handler hides the window, and the widget follows.
  top->close();
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(top->isVisible());
}

TEST_F(ControlsTest, FocusThatQtHandsOnWhenTheModelHidesAControlIsNotTheUsersMove) {
  Bind();
  // A widget has the keyboard focus only while its window is active, so the checks below would
  // mean nothing before that.
  ASSERT_TRUE(QTest::qWaitForWindowActive(binding->Widget()));
  int others_got_focus = 0;
  for (Control* control : std::initializer_list<Control*>{&check, &slider, &option1, &option2}) {
    control->on_got_focus = [&] { ++others_got_focus; };
  }
  button.SetFocus();
  ASSERT_TRUE(binding->ControlWidget(button)->hasFocus());
  // Qt passes the focus on by itself when the focused widget is hidden. The model must end with no
  // focus, and no other control may hear of getting it.
  button.SetVisible(false);
  EXPECT_EQ(window.Focus(), nullptr);
  EXPECT_EQ(others_got_focus, 0);
  // A user's Tab does move it.
  QWidget* now = QApplication::focusWidget();
  ASSERT_NE(now, nullptr);
  PressKey(now, Qt::Key_Tab);
  EXPECT_NE(window.Focus(), nullptr);
  EXPECT_EQ(binding->ControlWidget(*window.Focus()), QApplication::focusWidget());
}

TEST_F(ControlsTest, AControlParkedOutsideTheWindowIsNotATabStop) {
  Bind();
  QWidget* widget = binding->ControlWidget(slider);
  EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus);
  // This puts the slider's left edge 360 twips, or 24 pixels, beyond the window's full width. Tab
  // must not stop on a control nobody can see, and moving it back makes it a stop again.
  slider.SetLeft(window.Width() + 360);
  EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
  slider.SetLeft(0);
  EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
}  // namespace pemo
