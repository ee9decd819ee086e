// The Qt side of one model window: a top-level widget with one widget per control, parented
// following the model's frames and placed from the twips. The binding observes the model and
// updates the widgets at once on every property change; the widgets hand every user input back
// to the model. Bind a window after its controls exist; the window and its controls must
// outlive the binding.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/toolkit/property.h"
#include "ui/toolkit/window.h"

namespace pemo {

class ControlView;
class ImageStore;

// The model gives a window's outer size, as a Windows window with a fixed single border has it:
// a 23-pixel caption and a 3-pixel border on each side. The client area is what is left.
inline constexpr int kCaptionPixels = 23;
inline constexpr int kBorderPixels = 3;

// The top-level widget of a model window. Closing it from the title bar (or with Alt+F4) asks the
// model, which may or may not close it; Enter and Esc that no control took press the window's
// default and cancel buttons.
class WindowView : public QWidget {
 public:
  explicit WindowView(Window& window);

  Window& Model() { return window_; }
  // Whether it was placed on the screen yet (windows are centred when first shown).
  bool Placed() const { return placed_; }
  void SetPlaced() { placed_ = true; }
  void ClearPlaced() { placed_ = false; }
  // Runs after the window moved or changed its size, whoever did it.
  std::function<void()> on_placed;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Window& window_;
  bool placed_ = false;
};

class WindowBinding : public QObject, public Observer {
 public:
  // `images` resolves the picture boxes' images; it may be null (no images shown) and must
  // outlive the binding.
  WindowBinding(Window& window, const ImageStore* images);
  ~WindowBinding() override;
  WindowBinding(const WindowBinding&) = delete;
  WindowBinding& operator=(const WindowBinding&) = delete;

  WindowView* Widget() const { return top_.get(); }
  // The widget of a control, by the control or by its full name ("LabelFontNew(3)"); null
  // when there is none (the file-dialog object has no widget).
  QWidget* ControlWidget(const Control& control) const;
  QWidget* ControlWidget(std::string_view full_name) const;

  // The client size for the model's outer size, in pixels, as designed.
  static QSize ClientSize(const Window& window);
  // How many times its designed size the real window is drawn (1, or less where the screen's
  // available area is too small for it), and how many pixels it grew to hold its texts.
  double Scale() const { return scale_; }
  int TextGrowth() const { return text_growth_; }

  void OnPropertyChanged(Control& control, Property property) override;
  void OnWindowPropertyChanged(Window& window, Property property) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateViews();
  void ApplyCommon(ControlView& view, Property property);
  void PlaceInContainer(ControlView& view);
  void UpdateReach(ControlView& view);
  void ApplyWindowProperty(Property property);
  void ApplyWindowFlags();
  // Scale, room for the texts, the window's size and every widget's place, from the model and the
  // screen: the real window fits the screen's available area and shows every text whole.
  void Relayout();
  void SetViewScale(double scale);
  // Gives the one-line captions in the program's font one size (see ControlView::CaptionLimit).
  void ShareCaptionSize();
  void MeasureTextRoom();
  int TextShiftAt(int top) const;
  QRect PlaceOf(ControlView& view) const;
  QSize ScaledClientSize() const;
  QSize FrameExtra() const;
  QRect AvailableArea() const;
  void KeepOnScreen();
  void ShowWindow(bool visible);
  // Moves a window that is to stand beside another next to it (see Window::PlaceBeside), and the
  // other one too where that makes room for both side by side.
  void PlaceBesideOther(const QRect& available, const QSize& outer);
  // The visible window this one is to stand beside, or null.
  QWidget* OtherToStandBeside() const;
  // A window's rectangle with its frame.
  static QRect OuterOf(const QWidget& window);
  // A resizable window: its size as the model gives it, bounded by the screen, at the scale it
  // was designed for; the model lays it out for the size.
  void RelayoutResizable(const QRect& available, const QSize& frame);
  // Tells the model of a resizable window where it stands and how large it is.
  void ReportPlace();
  void BringForward();
  void FollowFocus();
  ControlView* ViewOf(const Control* control) const;

  Window& window_;
  const ImageStore* images_;
  // The views are widgets under top_, which owns them.
  std::map<const Control*, ControlView*> views_;
  std::map<const QObject*, ControlView*> views_by_widget_;
  std::unique_ptr<WindowView> top_;
  bool closing_ = false;   // the widgets are being destroyed: no more input to the model
  int applying_ = 0;       // inside a model change being shown
  bool creating_ = false;  // the views are being made
  bool screen_followed_ = false;
  double scale_ = 1.0;
  // Where the real window makes room for a text longer than its design allows: every top-level
  // widget whose scaled top is at or below `from` moves down by `by` pixels.
  struct TextRoom {
    int from;
    int by;
  };
  std::vector<TextRoom> text_room_;
  int text_growth_ = 0;
  QSize client_size_;
};

}  // namespace pemo
