#include "ui/qt/control_views.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/qt/image_store.h"
#include "ui/qt/key_codes.h"
#include "ui/qt/qt_conversions.h"

namespace pemo {
namespace {

int MouseButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

Qt::Alignment HorizontalAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::kLeft:
      return Qt::AlignLeft;
    case Alignment::kRight:
      return Qt::AlignRight;
    case Alignment::kCenter:
      return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

// Captions of buttons and check boxes: an "&" is shown as it stands, never as a mnemonic.
QString ButtonText(const std::string& caption) {
  QString text = ProgramText(caption);
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text;
}

// The smallest size a caption shrinks to so as to fit its control: 8 of the screen's own pixels,
// which is fewer of Qt's on a screen of high density.
int SmallestCaptionPixels(const QWidget& widget) {
  return std::max(1, static_cast<int>(std::ceil(8.0 / widget.devicePixelRatioF())));
}

// Whether a model font is the program's own caption font, the one the window's captions share.
bool IsCaptionFont(const QFont& font) { return font == QApplication::font(); }

// The largest pixel size, from the given one down to the smallest legible one, at which the text
// stands in one line of `room` pixels.
int PixelsToFit(QFont font, const QString& text, int room, int smallest) {
  int pixels = font.pixelSize();
  while (pixels > smallest) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
    --pixels;
  }
  return pixels;
}

}  // namespace

void ControlView::ApplyFont() { Widget()->setFont(ScaledFont(QApplication::font(), scale_)); }

void SetForegroundColor(QWidget& widget, QPalette::ColorRole role, int model_color) {
  QPalette palette = widget.palette();
  const QColor color = ColorFromModel(model_color);
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
  widget.setPalette(palette);
}

// --- FrameLines ---

FrameLines::FrameLines(QWidget& box) : QWidget(&box), box_(box) {
  setObjectName(QStringLiteral("FrameLines"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(box.rect());
  box.installEventFilter(this);
  raise();
}

bool FrameLines::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &box_) {
    if (event->type() == QEvent::Resize) setGeometry(box_.rect());
    // A child added later (a scroll bar made when first needed) would lie above the border.
    if (event->type() == QEvent::ChildAdded) raise();
  }
  return QWidget::eventFilter(watched, event);
}

void FrameLines::paintEvent(QPaintEvent*) {
  // One screen pixel at each edge, in the colour the style outlines its boxes with.
  QPainter painter(this);
  const qreal pixel = 1.0 / devicePixelRatioF();
  const QColor color = palette().color(QPalette::Window).darker(140).lighter(108);
  painter.fillRect(QRectF(0, 0, width(), pixel), color);
  painter.fillRect(QRectF(0, 0, pixel, height()), color);
  painter.fillRect(QRectF(width() - pixel, 0, pixel, height()), color);
  painter.fillRect(QRectF(0, height() - pixel, width(), pixel), color);
}

// --- MessageBoxView ---

MessageBoxView::MessageBoxView(TextBox& box, QWidget* parent) : QPlainTextEdit(parent), box_(box) {
  setFrameShape(QFrame::NoFrame);
  setViewportMargins(1, 1, 1, 1);
  new FrameLines(*this);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab and Shift+Tab move the focus through the window, as in any dialog: a tab byte is nothing
  // a message can show, and the keyboard could never leave the box.
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { OnTextChanged(); });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { OnCursorMoved(); });
  connect(this, &QPlainTextEdit::selectionChanged, this, [this] { OnCursorMoved(); });
}

QString MessageBoxView::DocumentLines() const { return WidgetLines(document()->toRawText()); }

QString MessageBoxView::ShownText() const { return WithoutIsolates(DocumentLines()); }

bool MessageBoxView::IsolatesInPlace() const {
  return DocumentLines() == DocumentText(display_, page_);
}

void MessageBoxView::ApplyFont() { setFont(FontFromModel(box_.GetFont(), Scale())); }

void MessageBoxView::UpdateAll() {
  ApplyFont();
  page_ = CodePageForScript(box_.GetFont().script);
  ApplyDirection();
  ApplyColor();
  ShowModelText();
}

void MessageBoxView::Update(Property property) {
  switch (property) {
    case Property::kText:
      if (editing_) {
        model_changed_ = true;
      } else if (box_.Text() != shown_bytes_) {
        ShowModelText();
      }
      break;
    case Property::kSelection:
      if (editing_) {
        model_changed_ = true;
      } else {
        ShowModelSelection();
      }
      break;
    case Property::kForeColor:
      ApplyColor();
      break;
    case Property::kFont: {
      ApplyFont();
      const CodePage page = CodePageForScript(box_.GetFont().script);
      if (page != page_) {
        // The same bytes, shown as the characters of the new script.
        page_ = page;
        ApplyDirection();
        ShowModelText();
      }
      break;
    }
    default:
      break;
  }
}

void MessageBoxView::ApplyColor() { SetForegroundColor(*this, QPalette::Text, box_.ForeColor()); }

void MessageBoxView::ApplyDirection() {
  // Hebrew is read and typed right to left; the bytes keep the order the game draws.
  QTextOption option = document()->defaultTextOption();
  const bool right_to_left = InVisualOrder(page_);
  option.setTextDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  // Lines of right-to-left text start at the right edge.
  option.setAlignment(right_to_left ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft);
  document()->setDefaultTextOption(option);
}

void MessageBoxView::ShowModelText() {
  syncing_ = true;
  shown_bytes_ = box_.Text();
  display_ = DisplayMessage(shown_bytes_, page_);
  setPlainText(DocumentText(display_, page_));
  // Compare later edits with what the document really holds, character for character.
  const QString actual = ShownText();
  if (actual.size() == display_.text.size()) display_.text = actual;
  syncing_ = false;
  ShowModelSelection();
}

void MessageBoxView::ShowModelSelection() {
  const int start = box_.SelStart();
  const int end = start + box_.SelLength();
  QTextCursor cursor = textCursor();
  const QString lines = DocumentLines();
  const int current_a = display_.ByteOffset(DisplayPosition(lines, cursor.anchor()));
  const int current_b = display_.ByteOffset(DisplayPosition(lines, cursor.position()));
  // Already shown: leave the cursor alone, so a selection keeps the end the user drags.
  if (std::min(current_a, current_b) == start && std::max(current_a, current_b) == end) return;
  syncing_ = true;
  cursor.setPosition(DocumentPosition(lines, display_.Position(start)));
  cursor.setPosition(DocumentPosition(lines, display_.Position(end)), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  syncing_ = false;
}

void MessageBoxView::OnTextChanged() {
  if (syncing_ || editing_) return;
  const QString lines = DocumentLines();
  const QString now = WithoutIsolates(lines);
  if (now == display_.text) {
    // Only an isolate went: put it back, so the code still reads as it is stored.
    if (!IsolatesInPlace()) RequestResync();
    return;
  }
  const QTextCursor cursor = textCursor();
  MergedEdit edit =
      MergeWidgetEdit(shown_bytes_, display_, now, DisplayPosition(lines, cursor.anchor()),
                      DisplayPosition(lines, cursor.position()), page_);
  shown_bytes_ = edit.bytes;
  display_ = std::move(edit.display);
  editing_ = true;
  model_changed_ = false;
  const bool taken = box_.UserEdit(edit.bytes, edit.sel_start, edit.sel_length);
  editing_ = false;
  // Characters that were not taken in as typed are never dropped or changed silently: the model
  // says why, and the box shows it at once where the translator is typing.
  if (taken && (!edit.rejected.empty() || !edit.replacements.empty()) &&
      box_.UserTypedLetters(edit.rejected, edit.replacements)) {
    ShowToolTipAtCaret();
  }
  // What was typed inside a code's isolates, or a code typed anew, is laid out again.
  const bool resync = !taken || !edit.exact || box_.Text() != shown_bytes_ || !IsolatesInPlace();
  if (!resync && !model_changed_) return;
  if (resync) {
    RequestResync();
  } else if (event_depth_ > 0) {
    resync_pending_ = true;
  } else {
    ShowModelSelection();
  }
}

void MessageBoxView::RequestResync() {
  // Re-setting the document from inside its own change is left until Qt's event is done.
  if (event_depth_ > 0) {
    resync_pending_ = true;
  } else {
    ShowModelText();
  }
}

void MessageBoxView::ShowToolTipAtCaret() {
  const QString tip = ProgramText(box_.ToolTip());
  if (tip.isEmpty()) return;
  QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), tip, this);
}

void MessageBoxView::OnCursorMoved() {
  if (syncing_ || editing_) return;
  // A text change is on its way; it reports the selection with the text.
  const QString lines = DocumentLines();
  if (WithoutIsolates(lines) != display_.text) return;
  const QTextCursor cursor = textCursor();
  const int a = display_.ByteOffset(DisplayPosition(lines, cursor.anchor()));
  const int b = display_.ByteOffset(DisplayPosition(lines, cursor.position()));
  const int start = std::min(a, b);
  const int length = std::max(a, b) - start;
  if (start == box_.SelStart() && length == box_.SelLength()) return;
  box_.UserSelect(start, length);
}

void MessageBoxView::FinishEvent() {
  if (event_depth_ > 0 || !resync_pending_) return;
  resync_pending_ = false;
  if (box_.Text() != shown_bytes_ || ShownText() != display_.text || !IsolatesInPlace()) {
    ShowModelText();
  } else {
    ShowModelSelection();
  }
}

bool MessageBoxView::event(QEvent* event) {
  ++event_depth_;
  const bool result = QPlainTextEdit::event(event);
  --event_depth_;
  FinishEvent();
  return result;
}

bool MessageBoxView::viewportEvent(QEvent* event) {
  ++event_depth_;
  const bool result = QPlainTextEdit::viewportEvent(event);
  --event_depth_;
  FinishEvent();
  return result;
}

void MessageBoxView::keyPressEvent(QKeyEvent* event) {
  if (const auto code = VirtualKeyCode(*event)) {
    int key = *code;
    int shift = ShiftState(event->modifiers());
    box_.UserKeyDown(key, shift);
    if (key == 0) {
      event->accept();
      return;
    }
  }
  StepOverIsolates(*event);
  // Plain Tab and Shift+Tab never come here (the widget moves the focus first); with Ctrl they
  // move it too rather than typing a tab byte.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    const bool back =
        event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) != 0;
    QWidget::focusNextPrevChild(!back);
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MessageBoxView::StepOverIsolates(const QKeyEvent& event) {
  // The isolates of a code draw nothing: a Backspace or Delete that would take one of them alone
  // would seem to do nothing, so it takes the character beyond them.
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) return;
  const bool backspace =
      event.key() == Qt::Key_Backspace && (event.modifiers() & ~Qt::ShiftModifier) == 0;
  const bool forward = event.matches(QKeySequence::Delete);
  if (!backspace && !forward) return;
  auto isolate_at = [this](int position) {
    const QChar ch = document()->characterAt(position);
    return ch == kCodeIsolateStart || ch == kCodeIsolateEnd;
  };
  int position = cursor.position();
  if (backspace) {
    while (position > 0 && isolate_at(position - 1)) --position;
  } else {
    while (isolate_at(position)) ++position;
  }
  if (position == cursor.position()) return;
  cursor.setPosition(position);
  setTextCursor(cursor);
}

void MessageBoxView::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats its key-down only, as on Windows; the release comes once at the end.
  if (!event->isAutoRepeat()) {
    if (const auto code = VirtualKeyCode(*event)) {
      box_.UserKeyUp(*code, ShiftState(event->modifiers()));
    }
  }
  QPlainTextEdit::keyReleaseEvent(event);
}

void MessageBoxView::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  // The event comes from the viewport; the model counts from the box's own corner.
  const QPoint at = event->position().toPoint() + viewport()->pos();
  box_.UserMouseUp(MouseButtonCode(event->button()), ShiftState(event->modifiers()),
                   PixelsToTwips(at.x(), Scale()), PixelsToTwips(at.y(), Scale()));
}

QMimeData* MessageBoxView::createMimeDataFromSelection() const {
  QMimeData* data = QPlainTextEdit::createMimeDataFromSelection();
  if (data != nullptr && InVisualOrder(page_)) data->setText(WithoutIsolates(data->text()));
  return data;
}

// --- LabelView ---

LabelView::LabelView(Label& label, QWidget* parent) : QLabel(parent), label_(label) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setFocusPolicy(Qt::NoFocus);
}

void LabelView::UpdateAll() {
  for (Property property :
       {Property::kCaption, Property::kFont, Property::kForeColor, Property::kAlignment}) {
    Update(property);
  }
}

void LabelView::Update(Property property) {
  switch (property) {
    case Property::kCaption:
      setText(ProgramText(label_.Caption()));
      if (Scale() < 1.0) ApplyFont();
      break;
    case Property::kFont:
      ApplyFont();
      break;
    case Property::kForeColor:
      SetForegroundColor(*this, QPalette::WindowText, label_.ForeColor());
      break;
    case Property::kAlignment:
      setAlignment(HorizontalAlignment(label_.GetAlignment()) | Qt::AlignTop);
      break;
    default:
      break;
  }
}

int LabelView::FittedCaptionPixels() {
  if (Scale() == 1.0 || width() <= 0 || !IsCaptionFont(FontFromModel(label_.GetFont()))) return 0;
  const QFont caption_font = FontFromModel(label_.GetFont(), Scale());
  if (caption_font.pixelSize() <= 0 || text().isEmpty() || text().contains(QLatin1Char('\n'))) {
    return 0;
  }
  if (height() >= 2 * QFontMetrics(caption_font).lineSpacing()) return 0;
  return PixelsToFit(caption_font, text(), contentsRect().width(), SmallestCaptionPixels(*this));
}

void LabelView::ApplyFont() {
  QFont caption_font = FontFromModel(label_.GetFont(), Scale());
  if (CaptionLimit() > 0 && caption_font.pixelSize() > CaptionLimit() &&
      IsCaptionFont(FontFromModel(label_.GetFont()))) {
    caption_font.setPixelSize(CaptionLimit());
  }
  if (caption_font != font()) setFont(caption_font);
  // Drawn smaller to fit the screen, whole pixels of font make a text a little wider than its
  // design: a caption of one line that no longer fits its box takes a smaller size rather than
  // wrapping onto a line that the box cannot show.
  if (Scale() == 1.0 || width() <= 0 || caption_font.pixelSize() <= 0) return;
  if (text().contains(QLatin1Char('\n'))) return;
  if (height() >= 2 * QFontMetrics(caption_font).lineSpacing()) return;
  while (caption_font.pixelSize() > SmallestCaptionPixels(*this) &&
         heightForWidth(width()) > height()) {
    caption_font.setPixelSize(caption_font.pixelSize() - 1);
    setFont(caption_font);
  }
}

void LabelView::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (Scale() < 1.0) ApplyFont();
}

void LabelView::mousePressEvent(QMouseEvent* event) { event->accept(); }

void LabelView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    label_.UserClick();
  }
}

bool LabelView::event(QEvent* event) {
  // A label without caption may lie over others to catch their clicks (the font labels'
  // frame-sized label); it lets the tooltips of those beneath it show through.
  if (event->type() == QEvent::ToolTip && label_.Caption().empty() && label_.ToolTip().empty() &&
      parentWidget() != nullptr) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at = mapToParent(help->pos());
    const QObjectList& siblings = parentWidget()->children();
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
      auto* sibling = qobject_cast<QWidget*>(*it);
      if (sibling == nullptr || sibling == this || !sibling->isVisible()) continue;
      if (!sibling->geometry().contains(at) || sibling->toolTip().isEmpty()) continue;
      QToolTip::showText(help->globalPos(), sibling->toolTip(), sibling);
      return true;
    }
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  return QLabel::event(event);
}

// --- FrameView ---

FrameView::FrameView(Frame& frame, QWidget* parent) : QGroupBox(parent), frame_(frame) {
  setFocusPolicy(Qt::NoFocus);
}

void FrameView::UpdateAll() {
  Update(Property::kCaption);
  Update(Property::kBorder);
}

void FrameView::Update(Property property) {
  switch (property) {
    case Property::kCaption:
      setTitle(ButtonText(frame_.Caption()));
      break;
    case Property::kBorder:
      update();
      break;
    default:
      break;
  }
}

bool FrameView::DrawsAsLine() const { return frame_.Caption().empty() && height() <= 4; }

void FrameView::paintEvent(QPaintEvent*) {
  if (!frame_.Border()) return;
  QPainter painter(this);
  if (DrawsAsLine()) {
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
    return;
  }
  // An etched border whose top line runs through the middle of the caption, the caption on it
  // near the left: the children's places in the design count on the caption taking no room.
  const QString caption = title();
  const QFontMetrics metrics(font());
  const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
  const QRect box = rect().adjusted(0, top, -2, -2);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(box);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(box.translated(1, 1));
  if (caption.isEmpty()) return;
  QString shown = caption;
  shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
  const QRect text_rect(6, 0, std::min(metrics.horizontalAdvance(shown) + 6, width() - 12),
                        metrics.height());
  painter.fillRect(text_rect, palette().color(QPalette::Window));
  style()->drawItemText(&painter, text_rect, Qt::AlignCenter, palette(), isEnabled(), shown,
                        QPalette::WindowText);
}

// --- CheckBoxView ---

CheckBoxView::CheckBoxView(CheckBox& check, QWidget* parent) : QCheckBox(parent), check_(check) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QCheckBox::clicked, this, [this] {
    if (syncing_) return;
    check_.UserClick();
    ShowValue();
  });
}

int CheckBoxView::IndicatorSide() const {
  const int side = std::min(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
                            style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
  if (Scale() == 1.0 && side <= height()) return side;
  return std::max(1, std::min(static_cast<int>(std::lround(side * Scale())), height()));
}

int CheckBoxView::CaptionRoom() const {
  const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
  return width() - IndicatorSide() - static_cast<int>(std::lround(spacing * Scale())) - 2;
}

int CheckBoxView::FittedCaptionPixels() {
  if (Scale() == 1.0 || CaptionRoom() <= 0 || text().isEmpty()) return 0;
  const QFont caption_font = ScaledFont(QApplication::font(), Scale());
  if (caption_font.pixelSize() <= 0) return 0;
  return PixelsToFit(caption_font, text(), CaptionRoom(), SmallestCaptionPixels(*this));
}

void CheckBoxView::ApplyFont() {
  // A caption wider than the box: a smaller size of the same face, down to the smallest legible
  // one, rather than a clipped caption.
  QFont caption_font = ScaledFont(QApplication::font(), Scale());
  if (CaptionLimit() > 0 && caption_font.pixelSize() > CaptionLimit()) {
    caption_font.setPixelSize(CaptionLimit());
  }
  const int room = CaptionRoom();
  if (room > 0 && caption_font.pixelSize() > 0) {
    caption_font.setPixelSize(
        PixelsToFit(caption_font, text(), room, SmallestCaptionPixels(*this)));
  }
  if (caption_font != font()) setFont(caption_font);
}

void CheckBoxView::resizeEvent(QResizeEvent* event) {
  QCheckBox::resizeEvent(event);
  ApplyFont();
}

void CheckBoxView::paintEvent(QPaintEvent* event) {
  const int style_side = std::min(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
                                  style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
  const int side = IndicatorSide();
  if (side == style_side) {
    QCheckBox::paintEvent(event);
    return;
  }
  // The style draws its box at its own size, which a window drawn smaller cuts at the box's
  // edges: the box and the caption are drawn here at the window's scale instead.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  QStyleOptionButton indicator = option;
  indicator.rect = QRect(0, (height() - side) / 2, side, side);
  painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
  const int spacing = static_cast<int>(
      std::lround(style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this) * Scale()));
  const QRect caption(side + spacing, 0, std::max(0, width() - side - spacing), height());
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
  painter.drawItemText(caption, kFlags, palette(), isEnabled(), text(), QPalette::WindowText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = painter.fontMetrics()
                     .boundingRect(caption, kFlags, text())
                     .adjusted(-1, 0, 1, 0)
                     .intersected(rect());
    focus.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

void CheckBoxView::UpdateAll() {
  Update(Property::kCaption);
  ShowValue();
}

void CheckBoxView::Update(Property property) {
  switch (property) {
    case Property::kCaption:
      setText(ButtonText(check_.Caption()));
      ApplyFont();
      break;
    case Property::kValue:
      ShowValue();
      break;
    default:
      break;
  }
}

void CheckBoxView::ShowValue() {
  syncing_ = true;
  const int value = check_.Value();
  setTristate(value == CheckBox::kGrayed);
  setCheckState(value == CheckBox::kChecked  ? Qt::Checked
                : value == CheckBox::kGrayed ? Qt::PartiallyChecked
                                             : Qt::Unchecked);
  syncing_ = false;
}

// --- WrappingButton ---

WrappingButton::WrappingButton(QWidget* parent) : QPushButton(parent) {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
}

void WrappingButton::SetCaption(const QString& caption) {
  caption_ = caption;
  QString text = caption;
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  setText(text);
  update();
}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  // The design's buttons stand edge to edge (or a pixel over); a small inset keeps each one
  // apart from its neighbour.
  option.rect = rect().adjusted(1, 1, -1, -1);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  QRect contents = option.rect.adjusted(3, 2, -3, -2);
  if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
    contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  // Wrapped onto more lines than the button holds, or a word wider than the button: a smaller
  // size of the same face, down to the smallest legible one, rather than a clipped caption.
  constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
  QFont caption_font = font();
  const int smallest = SmallestCaptionPixels(*this);
  for (int pixels = QFontInfo(caption_font).pixelSize(); pixels >= smallest; --pixels) {
    caption_font.setPixelSize(pixels);
    const QRect needed = QFontMetrics(caption_font).boundingRect(contents, kFlags, caption_);
    if (needed.height() <= contents.height() && needed.width() <= contents.width()) break;
  }
  painter.setFont(caption_font);
  painter.drawItemText(contents, kFlags, palette(), isEnabled(), caption_, QPalette::ButtonText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The style draws the focus only once a key has moved it; the button that a window gives the
    // focus when it opens (Yes of the confirmation window) shows it from the start, so a user
    // knows what Enter presses.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    focus.backgroundColor = palette().color(QPalette::Button);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

// --- OptionButtonView ---

OptionButtonView::OptionButtonView(OptionButton& option, QWidget* parent)
    : WrappingButton(parent), option_(option) {
  ApplyFont();
  setCheckable(true);
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    if (syncing_) return;
    option_.UserClick();
    // Pressing the selected button again leaves it selected.
    ShowValue();
  });
}

void OptionButtonView::ApplyFont() {
  // The settings frame's three option buttons are narrow: they keep the regular caption font.
  setFont(ScaledFont(QApplication::font(), Scale()));
}

void OptionButtonView::UpdateAll() {
  Update(Property::kCaption);
  ShowValue();
}

void OptionButtonView::Update(Property property) {
  switch (property) {
    case Property::kCaption:
      SetCaption(ProgramText(option_.Caption()));
      break;
    case Property::kValue:
      ShowValue();
      break;
    default:
      break;
  }
}

void OptionButtonView::ShowValue() {
  syncing_ = true;
  setChecked(option_.Value());
  syncing_ = false;
}

// --- ButtonView ---

ButtonView::ButtonView(Button& button, QWidget* parent) : WrappingButton(parent), button_(button) {
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] { button_.UserClick(); });
}

void ButtonView::ApplyFont() {
  QFont bold = ScaledFont(QApplication::font(), Scale());
  bold.setBold(true);
  setFont(bold);
}

void ButtonView::UpdateAll() {
  Update(Property::kCaption);
  Update(Property::kDefaultButton);
}

void ButtonView::Update(Property property) {
  switch (property) {
    case Property::kCaption:
      SetCaption(ProgramText(button_.Caption()));
      break;
    case Property::kDefaultButton:
      setDefault(button_.IsDefault());
      break;
    default:
      break;
  }
}

// --- SliderView ---

SliderView::SliderView(Slider& slider, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), slider_(slider) {
  setTracking(true);
  setSingleStep(1);
  setPageStep(5);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QSlider::valueChanged, this, [this](int value) {
    if (syncing_) return;
    slider_.UserScroll(value);
    ShowRangeAndValue();
  });
}

void SliderView::UpdateAll() { ShowRangeAndValue(); }

void SliderView::Update(Property property) {
  if (property == Property::kRange || property == Property::kValue) ShowRangeAndValue();
}

void SliderView::ShowRangeAndValue() {
  syncing_ = true;
  setRange(slider_.Min(), std::max(slider_.Min(), slider_.Max()));
  setValue(slider_.Value());
  syncing_ = false;
}

// --- ProgressBarView ---

ProgressBarView::ProgressBarView(ProgressBar& bar, QWidget* parent)
    : QProgressBar(parent), bar_(bar) {
  setRange(0, kScale);
  setTextVisible(false);
  setFocusPolicy(Qt::NoFocus);
}

void ProgressBarView::UpdateAll() { Update(Property::kValue); }

void ProgressBarView::Update(Property property) {
  if (property != Property::kValue && property != Property::kRange) return;
  const double span = bar_.Max() - bar_.Min();
  double fraction = span > 0 ? (bar_.Value() - bar_.Min()) / span : 0.0;
  if (!(fraction >= 0)) fraction = 0;  // also catches NaN
  fraction = std::min(fraction, 1.0);
  setValue(static_cast<int>(std::lround(fraction * kScale)));
}

// --- PictureView ---

PictureView::PictureView(PictureBox& picture, const ImageStore* images, QWidget* parent)
    : QWidget(parent), picture_(picture), images_(images) {
  setFocusPolicy(Qt::NoFocus);
}

void PictureView::UpdateAll() { Update(Property::kPicture); }

void PictureView::Update(Property property) {
  if (property != Property::kPicture) return;
  image_ =
      images_ != nullptr && picture_.HasPicture() ? images_->Get(picture_.Picture()) : QImage();
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  // A window drawn smaller to fit the screen draws its pictures smaller with it, so the box
  // shows as much of the image as designed.
  if (Scale() != 1.0) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(Scale(), Scale());
  }
  painter.drawImage(QPoint(0, 0), image_);
}

void PictureView::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    picture_.UserClick();
  }
}

}  // namespace pemo
