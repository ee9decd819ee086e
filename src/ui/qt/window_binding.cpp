#include "ui/qt/window_binding.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/qt/control_views.h"
#include "ui/qt/layout_preview_view.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/row_list_view.h"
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

// --- WindowView ---

WindowView::WindowView(Window& window) : QWidget(nullptr, Qt::Window), window_(window) {}

void WindowView::closeEvent(QCloseEvent* event) {
  // The model decides: a window with its Close command runs its close request, one without it
  // its desktop-close handler if it has one, and either hides it through the model.
  event->ignore();
  window_.DesktopClose();
}

void WindowView::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    event->ignore();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Escape:
      window_.UserPressCancel();
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      window_.UserPressDefault();
      event->accept();
      return;
    default:
      event->ignore();
  }
}

void WindowView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (on_placed) on_placed();
}

void WindowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (on_placed) on_placed();
}

// --- WindowBinding ---

WindowBinding::WindowBinding(Window& window, const ImageStore* images)
    : window_(window), images_(images), top_(std::make_unique<WindowView>(window)) {
  top_->setObjectName(QString::fromStdString(window.Name()));
  top_->setAttribute(Qt::WA_QuitOnClose, false);
  top_->on_placed = [this] { ReportPlace(); };
  CreateViews();
  ApplyWindowFlags();
  Relayout();
  top_->setWindowTitle(ProgramText(window_.Caption()));
  top_->setEnabled(window_.Enabled());
  window_.AddObserver(this);
  if (window_.Visible()) ShowWindow(true);
}

WindowBinding::~WindowBinding() {
  window_.RemoveObserver(this);
  closing_ = true;
  top_.reset();
}

void WindowBinding::CreateViews() {
  // Laid out once, when all are there.
  creating_ = true;
  QWidget* parent = top_.get();
  std::vector<ControlView*> created;
  for (Control* control : window_.Controls()) {
    ControlView* view = nullptr;
    switch (control->Kind()) {
      case ControlKind::kTextBox:
        view = new MessageBoxView(static_cast<TextBox&>(*control), parent);
        break;
      case ControlKind::kLabel:
        view = new LabelView(static_cast<Label&>(*control), parent);
        break;
      case ControlKind::kCheckBox:
        view = new CheckBoxView(static_cast<CheckBox&>(*control), parent);
        break;
      case ControlKind::kOptionButton:
        view = new OptionButtonView(static_cast<OptionButton&>(*control), parent);
        break;
      case ControlKind::kButton:
        view = new ButtonView(static_cast<Button&>(*control), parent);
        break;
      case ControlKind::kFrame:
        view = new FrameView(static_cast<Frame&>(*control), parent);
        break;
      case ControlKind::kSlider:
        view = new SliderView(static_cast<Slider&>(*control), parent);
        break;
      case ControlKind::kProgressBar:
        view = new ProgressBarView(static_cast<ProgressBar&>(*control), parent);
        break;
      case ControlKind::kPictureBox:
        view = new PictureView(static_cast<PictureBox&>(*control), images_, parent);
        break;
      case ControlKind::kRowList:
        view = new RowListView(static_cast<RowList&>(*control), parent);
        break;
      case ControlKind::kLayoutPreview:
        view = new LayoutPreviewView(static_cast<LayoutPreviewBox&>(*control), parent);
        break;
      case ControlKind::kCommonDialog:
        break;  // the file dialog is the platform's, it has no widget of its own
    }
    if (view == nullptr) continue;
    QWidget* widget = view->Widget();
    widget->setObjectName(QString::fromStdString(control->FullName()));
    widget->installEventFilter(this);
    views_[control] = view;
    views_by_widget_[widget] = view;
    created.push_back(view);
  }
  // In the model's order, so that within each container later controls lie on top, as designed.
  for (ControlView* view : created) PlaceInContainer(*view);
  for (ControlView* view : created) {
    view->UpdateAll();
    for (Property property :
         {Property::kGeometry, Property::kEnabled, Property::kToolTip, Property::kVisible}) {
      ApplyCommon(*view, property);
    }
  }
  creating_ = false;
}

ControlView* WindowBinding::ViewOf(const Control* control) const {
  const auto it = views_.find(control);
  return it == views_.end() ? nullptr : it->second;
}

QWidget* WindowBinding::ControlWidget(const Control& control) const {
  ControlView* view = ViewOf(&control);
  return view != nullptr ? view->Widget() : nullptr;
}

QWidget* WindowBinding::ControlWidget(std::string_view full_name) const {
  const Control* control = window_.Find(full_name);
  return control != nullptr ? ControlWidget(*control) : nullptr;
}

QSize WindowBinding::ClientSize(const Window& window) {
  const int width = TwipsToPixels(window.Width()) - 2 * kBorderPixels;
  const int height = TwipsToPixels(window.Height()) - kCaptionPixels - 2 * kBorderPixels;
  return QSize(std::max(1, width), std::max(1, height));
}

void WindowBinding::PlaceInContainer(ControlView& view) {
  QWidget* parent = top_.get();
  if (Frame* container = view.Model().Container()) {
    if (ControlView* frame = ViewOf(container)) parent = frame->Widget();
  }
  QWidget* widget = view.Widget();
  if (widget->parentWidget() == parent) return;
  const bool had_focus = widget->hasFocus();
  widget->setParent(parent);
  widget->setGeometry(PlaceOf(view));
  widget->setVisible(view.Model().Visible());
  if (had_focus) widget->setFocus(Qt::OtherFocusReason);
}

void WindowBinding::UpdateReach(ControlView& view) {
  // A control placed wholly outside its container (the custom-order slider parked beyond the
  // window's edge) cannot be seen, so Tab does not stop at it either.
  QWidget* widget = view.Widget();
  const QWidget* parent = widget->parentWidget();
  const QSize parent_size = parent == top_.get() ? client_size_ : parent->size();
  const bool outside = !widget->geometry().intersects(QRect(QPoint(0, 0), parent_size));
  widget->setFocusPolicy(outside ? Qt::NoFocus : view.NormalFocusPolicy());
}

void WindowBinding::ApplyCommon(ControlView& view, Property property) {
  Control& control = view.Model();
  QWidget* widget = view.Widget();
  // What the window makes room for depends on its top-level controls' places and texts.
  const bool top_level = control.Container() == nullptr;
  switch (property) {
    case Property::kGeometry:
      if (top_level) {
        Relayout();
        break;
      }
      widget->setGeometry(PlaceOf(view));
      UpdateReach(view);
      // The children of a frame that moved or changed size may now be in or out of sight.
      for (const auto& [child, child_view] : views_) {
        if (child->Container() == &control) UpdateReach(*child_view);
      }
      break;
    case Property::kVisible:
      widget->setVisible(control.Visible());
      if (top_level) {
        Relayout();
      } else if (scale_ != 1.0) {
        ShareCaptionSize();
      }
      break;
    case Property::kEnabled:
      widget->setEnabled(control.Enabled());
      break;
    case Property::kToolTip:
      // A tooltip with a source is built when it is shown (eventFilter), not on every change.
      widget->setToolTip(control.HasToolTipSource() ? QString() : ProgramText(control.ToolTip()));
      break;
    case Property::kContainer:
      PlaceInContainer(view);
      UpdateReach(view);
      Relayout();
      break;
    case Property::kRepaint:
      widget->update();
      break;
    case Property::kCaption:
    case Property::kFont:
      view.Update(property);
      if (top_level && control.Kind() == ControlKind::kLabel) {
        Relayout();
      } else if (scale_ != 1.0 && view.FittedCaptionPixels() > 0) {
        ShareCaptionSize();
      }
      break;
    default:
      view.Update(property);
      break;
  }
}

void WindowBinding::OnPropertyChanged(Control& control, Property property) {
  ControlView* view = ViewOf(&control);
  if (view == nullptr) return;
  ++applying_;
  ApplyCommon(*view, property);
  --applying_;
}

void WindowBinding::ApplyWindowFlags() {
  Qt::WindowFlags flags =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (!window_.CloseRemoved()) flags |= Qt::WindowCloseButtonHint;
  if (window_.Topmost()) flags |= Qt::WindowStaysOnTopHint;
  if (top_->windowFlags() == flags) return;
  if (QWindow* handle = top_->windowHandle()) {
    // The window exists on the desktop: change its flags in place, so it is neither hidden,
    // moved, resized nor activated.
    top_->overrideWindowFlags(flags);
    handle->setFlags(flags);
  } else {
    top_->setWindowFlags(flags);
  }
}

namespace {

// A window is never drawn smaller than this to fit; a text that would need more is cut.
constexpr double kSmallestScale = 0.25;

}  // namespace

QSize WindowBinding::ScaledClientSize() const {
  const QSize designed = ClientSize(window_);
  if (scale_ == 1.0) return designed;
  return QSize(std::max(1, static_cast<int>(std::lround(designed.width() * scale_))),
               std::max(1, static_cast<int>(std::lround(designed.height() * scale_))));
}

QSize WindowBinding::FrameExtra() const {
  // The frame the window manager draws, once it has; until then the model's own caption and
  // borders stand in for it.
  QSize extra(2 * kBorderPixels, kCaptionPixels + 2 * kBorderPixels);
  if (top_->isVisible()) {
    const QSize frame = top_->frameGeometry().size() - top_->size();
    extra = extra.expandedTo(frame);
  }
  return extra;
}

QRect WindowBinding::AvailableArea() const {
  QScreen* screen = top_->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

int WindowBinding::TextShiftAt(int top) const {
  int shift = 0;
  for (const TextRoom& room : text_room_) {
    if (top >= room.from) shift += room.by;
  }
  return shift;
}

QRect WindowBinding::PlaceOf(ControlView& view) const {
  const Control& control = view.Model();
  QRect rect = GeometryToRect(control.GetGeometry(), scale_);
  if (control.Container() != nullptr) return rect;
  const int shift = TextShiftAt(rect.top());
  rect.translate(0, shift);
  // A label that got room for its text is as tall as the text.
  if (control.Kind() == ControlKind::kLabel && !text_room_.empty()) {
    auto* label = static_cast<QLabel*>(view.Widget());
    const int needed = label->heightForWidth(rect.width());
    if (needed > rect.height()) rect.setHeight(needed);
  }
  return rect;
}

void WindowBinding::SetViewScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  for (const auto& [control, view] : views_) view->SetScale(scale);
}

void WindowBinding::MeasureTextRoom() {
  // A label of several lines whose text runs into a control designed below it (the question of
  // the confirmation window into Yes and No, with a font wider than the design's): that control
  // and everything below it move down, and the window grows by as much.
  text_room_.clear();
  text_growth_ = 0;
  std::vector<ControlView*> top_level;
  for (Control* control : window_.Controls()) {
    if (control->Container() != nullptr || !control->Visible()) continue;
    if (ControlView* view = ViewOf(control)) top_level.push_back(view);
  }
  std::vector<ControlView*> labels;
  for (ControlView* view : top_level) {
    const Control& control = view->Model();
    if (control.Kind() == ControlKind::kLabel &&
        !static_cast<const Label&>(control).Caption().empty()) {
      labels.push_back(view);
    }
  }
  std::stable_sort(labels.begin(), labels.end(), [](ControlView* a, ControlView* b) {
    return a->Model().Top() < b->Model().Top();
  });
  for (ControlView* label_view : labels) {
    auto* label = static_cast<QLabel*>(label_view->Widget());
    QRect text = GeometryToRect(label_view->Model().GetGeometry(), scale_);
    text.translate(0, TextShiftAt(text.top()));
    const int needed = label->heightForWidth(text.width());
    const int line = QFontMetrics(label->font()).lineSpacing();
    // One line stays in its box as designed.
    if (needed < line * 3 / 2) continue;
    const int gap = std::max(2, line / 2);
    const int text_bottom = text.top() + needed;
    int first = std::numeric_limits<int>::max();  // scaled top, before any shift
    int first_shifted = 0;
    for (ControlView* other : top_level) {
      if (other == label_view) continue;
      const QRect designed = GeometryToRect(other->Model().GetGeometry(), scale_);
      const QRect place = designed.translated(0, TextShiftAt(designed.top()));
      const bool beside = place.right() < text.left() || place.left() > text.right();
      if (beside || place.top() <= text.top() || place.top() >= text_bottom + gap) continue;
      if (designed.top() < first) {
        first = designed.top();
        first_shifted = place.top();
      }
    }
    if (first == std::numeric_limits<int>::max()) continue;
    const int by = text_bottom + gap - first_shifted;
    text_room_.push_back({first, by});
    text_growth_ += by;
  }
}

void WindowBinding::Relayout() {
  if (creating_) return;
  // The model keeps its designed sizes; the real window is drawn smaller where the screen's
  // available area cannot hold it (large text settings, small screens), and taller where a text
  // needs it.
  const QRect available = AvailableArea();
  const QSize frame = FrameExtra();
  if (window_.Resizable()) {
    RelayoutResizable(available, frame);
    return;
  }
  const QSize designed = ClientSize(window_);
  double scale = 1.0;
  if (available.isValid()) {
    scale = std::min({1.0, double(available.width() - frame.width()) / designed.width(),
                      double(available.height() - frame.height()) / designed.height()});
  }
  scale = std::max(scale, kSmallestScale);
  // Text does not shrink exactly with the scale (whole pixels of font, lines that wrap
  // elsewhere): a few rounds, each a little smaller than the last one's shortfall says.
  for (int round = 0; round < 12; ++round) {
    SetViewScale(scale);
    MeasureTextRoom();
    const int height = ScaledClientSize().height() + text_growth_;
    if (!available.isValid() || height + frame.height() <= available.height() ||
        scale <= kSmallestScale) {
      break;
    }
    const double shortfall = double(available.height() - frame.height()) / height;
    scale = std::max(kSmallestScale, scale * std::min(shortfall, 0.98));
  }
  client_size_ = ScaledClientSize() + QSize(0, text_growth_);
  const QRect before = top_->frameGeometry();
  const int before_width = top_->width();
  top_->setFixedSize(client_size_);
  // A shown window that is drawn narrower or wider now (its text made it smaller to fit) keeps
  // its middle where it was; its top edge stays.
  if (top_->isVisible() && top_->Placed() && before_width != client_size_.width()) {
    const double middle = before.x() + before.width() / 2.0;
    const int outer_width = before.width() + client_size_.width() - before_width;
    top_->move(static_cast<int>(std::lround(middle - outer_width / 2.0)), top_->y());
  }
  for (const auto& [control, view] : views_) {
    view->Widget()->setGeometry(PlaceOf(*view));
  }
  for (const auto& [control, view] : views_) UpdateReach(*view);
  ShareCaptionSize();
  KeepOnScreen();
}

void WindowBinding::ShareCaptionSize() {
  int shared = 0;
  if (scale_ != 1.0) {
    for (const auto& [control, view] : views_) {
      if (!control->Visible()) continue;
      const int fitted = view->FittedCaptionPixels();
      if (fitted > 0) shared = shared == 0 ? fitted : std::min(shared, fitted);
    }
  }
  for (const auto& [control, view] : views_) view->SetCaptionLimit(shared);
}

void WindowBinding::RelayoutResizable(const QRect& available, const QSize& frame) {
  SetViewScale(1.0);
  text_room_.clear();
  text_growth_ = 0;
  QSize client = ClientSize(window_);
  Window least("least");
  least.Move(0, 0, window_.MinWidth(), window_.MinHeight());
  QSize minimum = ClientSize(least);
  if (available.isValid()) {
    const QSize room = (available.size() - frame).expandedTo(QSize(1, 1));
    client = client.boundedTo(room);
    minimum = minimum.boundedTo(room);
  }
  client_size_ = client;
  top_->setMinimumSize(minimum);
  top_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (top_->size() != client) top_->resize(client);
  for (const auto& [control, view] : views_) {
    view->Widget()->setGeometry(PlaceOf(*view));
  }
  for (const auto& [control, view] : views_) UpdateReach(*view);
  KeepOnScreen();
}

void WindowBinding::ReportPlace() {
  if (closing_ || !window_.Resizable() || !top_->isVisible() || !top_->Placed()) return;
  // In the model's terms: the outer size of a window with the model's caption and borders, as
  // ClientSize takes it back.
  const Geometry place{PixelsToTwips(top_->x()), PixelsToTwips(top_->y()),
                       PixelsToTwips(top_->width() + 2 * kBorderPixels),
                       PixelsToTwips(top_->height() + kCaptionPixels + 2 * kBorderPixels)};
  window_.UserPlace(place);
}

void WindowBinding::KeepOnScreen() {
  // A window that grew while shown keeps its top edge, unless that would take it past the
  // bottom of the available area.
  if (!top_->isVisible() || !top_->Placed()) return;
  const QRect available = AvailableArea();
  if (!available.isValid()) return;
  const QSize frame = FrameExtra();
  QPoint at = top_->pos();
  const int outer_width = top_->width() + frame.width();
  const int outer_height = top_->height() + frame.height();
  if (at.x() + outer_width > available.right() + 1) at.setX(available.right() + 1 - outer_width);
  if (at.y() + outer_height > available.bottom() + 1) {
    at.setY(available.bottom() + 1 - outer_height);
  }
  at.setX(std::max(at.x(), available.left()));
  at.setY(std::max(at.y(), available.top()));
  if (at != top_->pos()) top_->move(at);
}

void WindowBinding::ShowWindow(bool visible) {
  if (!visible) {
    top_->hide();
    return;
  }
  bool placed_now = false;
  if (!top_->Placed()) {
    // Centred on the screen when it shows after being laid out afresh (or where the user left
    // it in an earlier run); otherwise it stays where it was put.
    const QRect available = AvailableArea();
    if (window_.PlaceAsGiven()) {
      top_->move(TwipsToPixels(window_.Left()), TwipsToPixels(window_.Top()));
      // Left beside the other window in an earlier run, it may now stand over it (that one is
      // centred again at every start): where the two fit side by side, it goes beside it.
      if (available.isValid()) {
        const QSize outer = top_->size() + FrameExtra();
        const QWidget* other = OtherToStandBeside();
        if (other != nullptr && OuterOf(*other).intersects(QRect(top_->pos(), outer)) &&
            OuterOf(*other).width() + outer.width() <= available.width()) {
          PlaceBesideOther(available, outer);
        }
      }
    } else if (available.isValid()) {
      const QSize outer = top_->size() + FrameExtra();
      const QPoint corner = available.center() - QPoint(outer.width() / 2, outer.height() / 2);
      top_->move(std::max(available.left(), corner.x()), std::max(available.top(), corner.y()));
      PlaceBesideOther(available, outer);
    }
    top_->SetPlaced();
    placed_now = true;
  }
  top_->show();
  if (placed_now) {
    KeepOnScreen();
    ReportPlace();
  }
  if (!screen_followed_ && top_->windowHandle() != nullptr) {
    // Moved to another screen, the window fits that one.
    screen_followed_ = true;
    connect(top_->windowHandle(), &QWindow::screenChanged, this, [this] { Relayout(); });
  }
  BringForward();
  FollowFocus();
}

QWidget* WindowBinding::OtherToStandBeside() const {
  if (window_.PlaceBeside().empty()) return nullptr;
  const QString name = QString::fromStdString(window_.PlaceBeside());
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (other != top_.get() && other->isVisible() && other->objectName() == name) return other;
  }
  return nullptr;
}

QRect WindowBinding::OuterOf(const QWidget& window) {
  // With at least a Windows window's frame, as this window's own outer size reckons.
  const QSize least = window.size() + QSize(2 * kBorderPixels, kCaptionPixels + 2 * kBorderPixels);
  return QRect(window.pos(), window.frameGeometry().size().expandedTo(least));
}

void WindowBinding::PlaceBesideOther(const QRect& available, const QSize& outer) {
  if (QWidget* other = OtherToStandBeside()) {
    QRect beside = OuterOf(*other);
    // To its right where the screen has room, else to its left; where the two fit side by side
    // only with the other one moved, both stand in the middle of the screen; else against the
    // screen's right edge, where it hides the least of the other window.
    int left = beside.right() + 1;
    if (left + outer.width() > available.right() + 1) {
      left = beside.left() - outer.width();
      if (left < available.left()) {
        const int both = beside.width() + outer.width();
        if (both <= available.width()) {
          const int other_left = available.left() + (available.width() - both) / 2;
          other->move(other->x() + other_left - beside.left(), other->y());
          beside = OuterOf(*other);
          left = beside.right() + 1;
        } else {
          left = available.right() + 1 - outer.width();
        }
      }
    }
    const int top = std::clamp(beside.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - outer.height()));
    top_->move(std::max(available.left(), left), top);
  }
}

void WindowBinding::BringForward() {
  // Platforms without a window stack (the offscreen one of the tests) only activate.
  static const bool stacks = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                             QGuiApplication::platformName() != QLatin1String("minimal");
  if (stacks) top_->raise();
  top_->activateWindow();
}

void WindowBinding::FollowFocus() {
  Control* focus = window_.Focus();
  if (focus == nullptr) return;
  ControlView* view = ViewOf(focus);
  if (view == nullptr) return;
  QWidget* widget = view->Widget();
  if (widget->focusPolicy() == Qt::NoFocus) return;
  widget->setFocus(Qt::OtherFocusReason);
}

void WindowBinding::OnWindowPropertyChanged(Window& window, Property property) {
  if (&window != &window_) return;
  ++applying_;
  ApplyWindowProperty(property);
  --applying_;
}

void WindowBinding::ApplyWindowProperty(Property property) {
  switch (property) {
    case Property::kCaption:
      top_->setWindowTitle(ProgramText(window_.Caption()));
      break;
    case Property::kGeometry:
      // A window given its size while hidden is being loaded anew (the confirmation window is,
      // for every question): it is centred again when it shows.
      if (!top_->isVisible()) top_->ClearPlaced();
      Relayout();
      break;
    case Property::kVisible:
      ShowWindow(window_.Visible());
      break;
    case Property::kEnabled:
      top_->setEnabled(window_.Enabled());
      if (window_.Enabled() && window_.Visible()) {
        // Back from a window that had it disabled: the user goes on here.
        BringForward();
        FollowFocus();
      }
      break;
    case Property::kTopmost:
    case Property::kCloseRemoved:
      ApplyWindowFlags();
      break;
    case Property::kFocus:
      FollowFocus();
      break;
    case Property::kBringForward:
      BringForward();
      FollowFocus();
      break;
    case Property::kRepaint:
      top_->update();
      break;
    default:
      break;
  }
}

bool WindowBinding::eventFilter(QObject* watched, QEvent* event) {
  if (closing_) return false;
  if (event->type() == QEvent::ToolTip) {
    const auto it = views_by_widget_.find(watched);
    if (it != views_by_widget_.end() && it->second->Model().HasToolTipSource()) {
      const QString tip = ProgramText(it->second->Model().ToolTip());
      const auto* help = static_cast<QHelpEvent*>(event);
      if (tip.isEmpty()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(help->globalPos(), tip, it->second->Widget());
      }
      return true;
    }
  }
  // Focus that Qt moves on while following the model (a hidden control hands it on) is the
  // model's own doing, not the user's.
  if (event->type() == QEvent::FocusIn && applying_ == 0) {
    const auto it = views_by_widget_.find(watched);
    if (it != views_by_widget_.end()) {
      const Control& control = it->second->Model();
      // The user (a click, Tab) moved the focus; the model hears of it, unless it is the
      // control the model gave the focus to.
      if (window_.Focus() != &control) it->second->Model().UserFocus();
    }
  }
  return false;
}

}  // namespace pemo
