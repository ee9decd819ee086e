// The Qt widgets that show the model controls, one class per kind of control. Each follows its
// control's properties (Update) and hands the user's input back to the control's User* methods;
// none of them decides anything. The binding (window_binding.h) creates them.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <string>

#include "text/code_pages.h"
#include "ui/qt/message_text.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/option_button.h"
#include "ui/toolkit/picture_box.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/slider.h"
#include "ui/toolkit/text_box.h"

namespace pemo {

class ImageStore;

// What the binding needs of every view. Geometry, visibility, enabled state, tooltip and
// container are the binding's; a view updates what is its own kind's.
class ControlView {
 public:
  virtual ~ControlView() = default;
  virtual QWidget* Widget() = 0;
  virtual Control& Model() = 0;
  virtual void Update(Property property) = 0;
  // Shows everything the model holds, once after creation.
  virtual void UpdateAll() = 0;
  // The focus policy the widget has when a user can reach it.
  virtual Qt::FocusPolicy NormalFocusPolicy() const { return Qt::NoFocus; }

  // The factor by which the window's real layout is drawn smaller than designed, so that it fits
  // the screen (1: as designed). Fonts follow it; the binding places the widget.
  double Scale() const { return scale_; }
  void SetScale(double scale) {
    scale_ = scale;
    ApplyFont();
  }
  // A window drawn smaller shows its one-line captions in the program's own font at one size,
  // the largest at which each of them fits its box, so that no caption stands smaller than its
  // neighbours. The size at which this view's caption fits (0: it has none of that kind), and
  // the size the window chose (0: none).
  virtual int FittedCaptionPixels() { return 0; }
  int CaptionLimit() const { return caption_limit_; }
  void SetCaptionLimit(int pixels) {
    if (pixels == caption_limit_) return;
    caption_limit_ = pixels;
    ApplyFont();
  }

 protected:
  // Sets the widget's font for the current scale: the program's font unless the kind has one.
  virtual void ApplyFont();

 private:
  double scale_ = 1.0;
  int caption_limit_ = 0;
};

// The one-pixel border of a box with a viewport (a message box, the message list's table), drawn
// by a child that lies above the viewport and takes no input. At a screen scale between whole
// numbers (150 %) a viewport drawn over its box's own frame hides part of it; this border stays
// whole at every scale. The box has no frame of its own and keeps its viewport one pixel in.
class FrameLines : public QWidget {
 public:
  explicit FrameLines(QWidget& box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget& box_;
};

// A message box. The widget shows the bytes through the code page of the box's script; every
// edit goes back as the whole new text with its selection (TextBox::UserEdit), and what the
// code page could not take as typed as TextBox::UserTypedLetters; keys go to the model first and a
// key it consumes never reaches the widget.
class MessageBoxView : public QPlainTextEdit, public ControlView {
 public:
  MessageBoxView(TextBox& box, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return box_; }
  void Update(Property property) override;
  void UpdateAll() override;
  Qt::FocusPolicy NormalFocusPolicy() const override { return Qt::StrongFocus; }

  CodePage Page() const { return page_; }
  // What the widget shows, block separators as '\n', without the isolates of codes.
  QString ShownText() const;

 protected:
  void ApplyFont() override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // What is copied is the message's text, without the isolates of its codes.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void ShowModelText();
  void ShowModelSelection();
  void ApplyColor();
  void ApplyDirection();
  void ShowToolTipAtCaret();
  // The document's text, block separators as '\n', with the isolates of codes.
  QString DocumentLines() const;
  // The document holds the isolates where the display's codes are, and nothing else besides.
  bool IsolatesInPlace() const;
  // Sets the document from the model now, or once Qt's event is done when inside one.
  void RequestResync();
  void StepOverIsolates(const QKeyEvent& event);
  void OnTextChanged();
  void OnCursorMoved();
  // Re-sets the widget from the model when an edit inside a Qt event asked for it.
  void FinishEvent();

  TextBox& box_;
  CodePage page_ = CodePage::kRegular;
  std::string shown_bytes_;  // the model text the widget shows
  MessageDisplay display_;   // how it shows it
  bool syncing_ = false;     // the widget is being set from the model
  bool editing_ = false;     // an edit of the widget is being handed to the model
  bool model_changed_ = false;
  int event_depth_ = 0;
  bool resync_pending_ = false;
};

// A label: caption, colour, font and alignment; a left click is the label's Click.
class LabelView : public QLabel, public ControlView {
 public:
  LabelView(Label& label, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return label_; }
  void Update(Property property) override;
  void UpdateAll() override;
  int FittedCaptionPixels() override;

 protected:
  void ApplyFont() override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  Label& label_;
};

// A frame: a group box with its caption, or, without a border, nothing but its children. A frame
// only a few pixels high without caption is drawn as a separator line.
class FrameView : public QGroupBox, public ControlView {
 public:
  FrameView(Frame& frame, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return frame_; }
  void Update(Property property) override;
  void UpdateAll() override;
  bool DrawsAsLine() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Frame& frame_;
};

class CheckBoxView : public QCheckBox, public ControlView {
 public:
  CheckBoxView(CheckBox& check, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return check_; }
  void Update(Property property) override;
  void UpdateAll() override;
  Qt::FocusPolicy NormalFocusPolicy() const override { return Qt::StrongFocus; }
  int FittedCaptionPixels() override;
  // The side of the box that is checked: the style's own, smaller in a window drawn smaller.
  int IndicatorSide() const;

 protected:
  void ApplyFont() override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowValue();
  int CaptionRoom() const;

  CheckBox& check_;
  bool syncing_ = false;
};

// A push button in the bold caption font that draws its caption wrapped onto as many lines as
// it needs.
class WrappingButton : public QPushButton {
 public:
  explicit WrappingButton(QWidget* parent);
  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// An option button drawn as a push button that stays down while selected.
class OptionButtonView : public WrappingButton, public ControlView {
 public:
  OptionButtonView(OptionButton& option, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return option_; }
  void Update(Property property) override;
  void UpdateAll() override;
  Qt::FocusPolicy NormalFocusPolicy() const override { return Qt::StrongFocus; }

 protected:
  void ApplyFont() override;

 private:
  void ShowValue();

  OptionButton& option_;
  bool syncing_ = false;
};

class ButtonView : public WrappingButton, public ControlView {
 public:
  ButtonView(Button& button, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return button_; }
  void Update(Property property) override;
  void UpdateAll() override;
  Qt::FocusPolicy NormalFocusPolicy() const override { return Qt::StrongFocus; }

 protected:
  void ApplyFont() override;

 private:
  Button& button_;
};

// A horizontal slider; every value the user moves it to is a Scroll.
class SliderView : public QSlider, public ControlView {
 public:
  SliderView(Slider& slider, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return slider_; }
  void Update(Property property) override;
  void UpdateAll() override;
  Qt::FocusPolicy NormalFocusPolicy() const override { return Qt::StrongFocus; }

 private:
  void ShowRangeAndValue();

  Slider& slider_;
  bool syncing_ = false;
};

// A progress bar; the fractional value is shown in proportion, on a scale of 0 to kScale.
class ProgressBarView : public QProgressBar, public ControlView {
 public:
  static constexpr int kScale = 10000;

  ProgressBarView(ProgressBar& bar, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return bar_; }
  void Update(Property property) override;
  void UpdateAll() override;

 private:
  ProgressBar& bar_;
};

// A picture box: its image at its own size from the top-left corner, clipped, never scaled.
class PictureView : public QWidget, public ControlView {
 public:
  PictureView(PictureBox& picture, const ImageStore* images, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return picture_; }
  void Update(Property property) override;
  void UpdateAll() override;
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PictureBox& picture_;
  const ImageStore* images_;
  QImage image_;
};

// The widget colour of a model colour, for the states a user sees it in (a disabled control
// keeps the style's greyed colour).
void SetForegroundColor(QWidget& widget, QPalette::ColorRole role, int model_color);

}  // namespace pemo
