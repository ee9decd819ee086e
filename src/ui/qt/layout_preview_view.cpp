/*
 * Paints a layout preview as the game's screen, scaled to the widget's width. A change in the
 * model only schedules a repaint; paintEvent then reads the preview afresh and walks its blocks
 * downwards, with one running y that captions and lines both move on. Letters come from Glyph,
 * which draws each combination of letter, width and colour once and keeps the pixmap. Those
 * pixmaps fit one zoom only, so a resize empties the cache before the next paint.
 */
#include "ui/qt/layout_preview_view.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "layout/text_layout.h"
#include "text/code_pages.h"

namespace pemo {
namespace {

// Game pixels beyond the screen's right edge that the widget shows, where an option of the
// letter E runs off the screen.
constexpr int kBeyondEdge = 24;
// A glyph is 8 pixels high; lines stand 9 apart.
constexpr int kGlyphHeight = 8;
constexpr int kLinePitch = 9;
// A letter of our font reaches this far above and below the game's glyph.
constexpr int kGlyphOverflow = 2;
constexpr int kPadding = 3;

const QColor kBackground(16, 20, 40);
const QColor kScreen(34, 42, 76);
const QColor kCaption(205, 208, 220);
const QColor kSubtitleText(255, 255, 255);
const QColor kOptionText(150, 225, 255);
const QColor kFault(255, 96, 96);
const QColor kWarning(255, 176, 64);
const QColor kNotDrawn(120, 120, 130);

// A fault outranks a warning, so a block that has both gets the red caption.
QColor CaptionColour(const PreviewBlock& block) {
  if (block.fault) return kFault;
  if (block.warning) return kWarning;
  return kCaption;
}

}  // namespace

LayoutPreviewView::LayoutPreviewView(LayoutPreviewBox& box, QWidget* parent)
    : QWidget(parent),
      box_(box),
      letter_font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
  setFocusPolicy(Qt::NoFocus);
  // paintEvent fills the whole rectangle itself, so Qt need not fill it first.
  setAutoFillBackground(false);
}

void LayoutPreviewView::UpdateAll() { update(); }

void LayoutPreviewView::Update(Property property) {
  if (property == Property::kValue) update();
}

double LayoutPreviewView::Zoom() const {
  // The padding comes off both sides and the rest is shared by the screen and the strip: with a
  // screen 320 wide, a widget of 694 gives (694 - 6) / 344 = 2. The floor of 0.25 keeps the scale
  // positive even when the widget is narrower than its padding.
  return std::max(0.25, double(width() - 2 * kPadding) / (kScreenWidth + kBeyondEdge));
}

void LayoutPreviewView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  glyphs_.clear();
}

void LayoutPreviewView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) glyphs_.clear();
}

// The reference points into glyphs_: adding other letters leaves it valid, clearing the cache does
// not, so it is for immediate use.
const QPixmap& LayoutPreviewView::Glyph(char32_t letter, int width, const QColor& colour) {
  // The letter sits from bit 40 up, the width in bits 32 to 39 and the colour in the low 32. Keys
  // stay distinct only while widths are below 256.
  const std::uint64_t key = (std::uint64_t{letter} << 40) |
                            (std::uint64_t{static_cast<std::uint32_t>(width)} << 32) |
                            colour.rgba();
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const double zoom = Zoom();
  const double dpr = devicePixelRatioF();
  // The cell is taller than a line, 2 + 9 + 2 = 13 game pixels, so that strokes reaching outside
  // the glyph's height are not cut off. paintEvent places it 2 game pixels higher to make up for
  // the top margin.
  const QSizeF cell(width * zoom, kLinePitch * zoom + 2 * kGlyphOverflow * zoom);
  // The size is in device pixels, rounded up and at least 1 because a null pixmap cannot be
  // painted on. Once the ratio is set, the painter below works in widget units.
  QPixmap pixmap(std::max(1, static_cast<int>(std::ceil(cell.width() * dpr))),
                 std::max(1, static_cast<int>(std::ceil(cell.height() * dpr))));
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(colour);
  const QRectF glyph(0, kGlyphOverflow * zoom, cell.width(), kGlyphHeight * zoom);
  if (IsNoGlyphStandIn(letter)) {
    // A byte the font draws nothing for: an empty box its width.
    painter.drawRect(glyph.adjusted(0.5, 0.5, -0.5, -0.5));
  } else {
    QFont font = letter_font_;
    // At zoom 2 this is 8 * 2 * 1.3 = 20.8, rounded to 21 pixels.
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(kGlyphHeight * zoom * 1.3))));
    painter.setFont(font);
    const QString text = QString::fromUcs4(&letter, 1);
    const double advance = std::max(1.0, QFontMetricsF(font).horizontalAdvance(text));
    // Squeezed, never widened, into the width the game gives the letter.
    const double squeeze = std::min(1.0, glyph.width() / advance);
    // The shift must come before the scale, or it would be squeezed too. In a cell 10 wide, an
    // advance of 20 is halved and not shifted, while an advance of 8 keeps its width and moves
    // right by 1.
    painter.translate((glyph.width() - advance * squeeze) / 2, 0);
    painter.scale(squeeze, 1.0);
    painter.drawText(QRectF(0, glyph.top(), advance, glyph.height()), Qt::AlignCenter, text);
  }
  // Painting has to end before the pixmap is moved into the cache.
  painter.end();
  return glyphs_.emplace(key, std::move(pixmap)).first->second;
}

void LayoutPreviewView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));

  const double zoom = Zoom();
  const double left = kPadding;
  const double screen_width = kScreenWidth * zoom;
  const double beyond_width = kBeyondEdge * zoom;
  const double pitch = kLinePitch * zoom;
  const double glyph_height = kGlyphHeight * zoom;

  const QFont caption_font = font();
  const QFontMetricsF caption_metrics(caption_font);

  const LayoutPreview& preview = box_.Preview();
  double y = kPadding;
  // Draws at the current y and then moves it on, so the order of calls is the order on the screen.
  const auto caption = [&](const QString& text, const QColor& colour) {
    painter.setFont(caption_font);
    painter.setPen(colour);
    const QRectF place(left, y, width() - 2 * kPadding, caption_metrics.height());
    painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                     caption_metrics.elidedText(text, Qt::ElideRight, place.width()));
    y += caption_metrics.height() + 1;
  };
  if (!preview.heading.empty()) caption(QString::fromStdString(preview.heading), kCaption);

  for (const PreviewBlock& block : preview.blocks) {
    // Once y is past the bottom it stays there, which also brings up the note after the loop.
    if (y > height()) break;
    y += 2;
    caption(QString::fromStdString(block.caption), CaptionColour(block));
    if (block.lines.empty()) continue;
    // The screen behind the block's lines, and the strip beyond its right edge.
    const double band = pitch * static_cast<double>(block.lines.size());
    painter.fillRect(QRectF(left, y, screen_width, band), kScreen);
    painter.fillRect(QRectF(left + screen_width, y, beyond_width, band),
                     QBrush(kScreen, Qt::BDiagPattern));
    const QColor text_colour =
        block.kind == PreviewBlockKind::kOption ? kOptionText : kSubtitleText;
    for (const PreviewLine& line : block.lines) {
      const bool overflows = line.fate == PreviewLineFate::kOverflows;
      if (overflows) painter.fillRect(QRectF(left, y, screen_width, pitch), kFault.darker(300));
      int x = line.x;
      for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        const PreviewGlyph& glyph = line.glyphs[i];
        // A letter that merely straddles the edge counts too: at x 316 with width 6 it ends at
        // 322, past 320.
        const bool past_edge = x + glyph.width > kScreenWidth;
        const double cell_left = left + x * zoom;
        // Advances before the skip below, so a space still takes up its width.
        x += glyph.width;
        if (glyph.letter == U' ' || cell_left > width()) continue;
        QColor colour = text_colour;
        // The line's fate comes first: the orange of a leading mark shows only where neither grey
        // nor red applies.
        if (line.fate == PreviewLineFate::kNotDrawn) {
          colour = kNotDrawn;
        } else if (overflows || (line.fate == PreviewLineFate::kCutAtEdge && past_edge)) {
          colour = kFault;
        } else if (line.starts_with_mark && i == 0) {
          colour = kWarning;
        }
        painter.drawPixmap(QPointF(cell_left, y - kGlyphOverflow * zoom),
                           Glyph(glyph.letter, glyph.width, colour));
      }
      if (line.fate == PreviewLineFate::kNotDrawn) {
        // The game leaves the whole line out.
        painter.setPen(QPen(kFault, std::max(1.0, zoom)));
        const double middle = y + glyph_height / 2;
        painter.drawLine(QPointF(left + line.x * zoom, middle),
                         QPointF(left + (line.x + line.width) * zoom, middle));
      }
      y += pitch;
    }
    // The screen's right edge, where the game cuts what runs past it.
    painter.setPen(QPen(kFault.darker(150), 1));
    // y already stands below the last line, so y - band is the top of the block.
    painter.drawLine(QPointF(left + screen_width, y - band), QPointF(left + screen_width, y));
  }
  if (y > height()) {
    // More than the box holds: the lines it cannot show are below its edge.
    painter.setClipping(false);
    painter.setFont(caption_font);
    painter.setPen(kCaption);
    // Covers whatever was drawn along the bottom, so that the note stays readable.
    painter.fillRect(
        QRectF(0, height() - caption_metrics.height() - 2, width(), caption_metrics.height() + 2),
        kBackground);
    painter.drawText(QRectF(kPadding, height() - caption_metrics.height() - 1,
                            width() - 2 * kPadding, caption_metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("more below \u25BC"));
  }
}

}  // namespace pemo
