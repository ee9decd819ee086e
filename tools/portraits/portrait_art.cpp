// Draws the emblems: a rounded tile in the character's colour, a head-and-shoulders silhouette,
// the initials on the head and one small mark that sets the character apart.
#include "portrait_art.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>

namespace pemo {
namespace {

// The frame colour around the tile's rounded corners, so the corners blend into the window.
constexpr QRgb kFrameGrey = 0xF0F0F0;
// All drawing happens on a 72 x 72 grid; smaller portraits are scaled onto it.
constexpr double kGrid = 72.0;
// Centre and radius of the head, which covers x 19.5 to 52.5 and y 14.5 to 47.5. Hats, hair and
// ears are placed relative to it, but the shoulders, bolt, stitches and parts of the hood use
// fixed grid positions and would not follow if it moved.
constexpr double kHeadX = 36.0;
constexpr double kHeadY = 31.0;
constexpr double kHeadRadius = 16.5;

// Moves each channel from a to b in a straight line: t = 0 gives a, t = 1 gives b. Alpha is not
// carried over, so the result is opaque and callers set transparency afterwards.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A channel of 47 lightened by 0.80 becomes 47 + 208 * 0.80, about 213; darkened by 0.45 it
// becomes 47 * 0.55, about 26.
QColor Lighter(const QColor& c, double t) { return Mix(c, Qt::white, t); }
QColor Darker(const QColor& c, double t) { return Mix(c, Qt::black, t); }

// The size is in grid units, since the painter is already scaled, and any fraction is cut off.
// Hinting is off so that letter shapes are not bent to the pixel grid. The family must stay the
// one main() checks for, or that check no longer protects the output.
QFont BoldFont(double pixel_size) {
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(static_cast<int>(pixel_size));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QPainterPath TilePath() {
  QPainterPath path;
  // The half-unit inset keeps the one-unit border on the canvas: a stroke centred on 0.5 covers 0
  // to 1.
  path.addRoundedRect(QRectF(0.5, 0.5, kGrid - 1.0, kGrid - 1.0), 11.0, 11.0);
  return path;
}

// Call this before clipping to TilePath(). The clip follows the middle of the border, so it would
// cut away the border's outer half. The function leaves the painter without a pen and with the
// glow as its brush.
void DrawTile(QPainter& p, const QColor& base) {
  QLinearGradient fill(0.0, 0.0, 0.0, kGrid);
  fill.setColorAt(0.0, Lighter(base, 0.30));
  fill.setColorAt(1.0, Darker(base, 0.12));
  p.setPen(QPen(Darker(base, 0.30), 1.0));
  p.setBrush(fill);
  p.drawPath(TilePath());
  // A soft light behind the head gives the tile some depth.
  QRadialGradient glow(kHeadX, kHeadY - 2.0, 30.0);
  QColor light = Lighter(base, 0.55);
  light.setAlphaF(0.55f);
  // The outer stop is the same colour with no alpha, so the glow fades out without shifting
  // towards another colour.
  QColor clear = light;
  clear.setAlphaF(0.0f);
  glow.setColorAt(0.0, light);
  glow.setColorAt(1.0, clear);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawPath(TilePath());
}

// The body reaches down to y = 91, well past the tile, so only its rounded top shows and the clip
// cuts off the rest. Neck and body are united into one path so that the translucent shadow does
// not come out darker where they overlap.
QPainterPath ShouldersPath() {
  QPainterPath body;
  body.addRoundedRect(QRectF(10.0, 51.0, 52.0, 40.0), 19.0, 17.0);
  QPainterPath neck;
  neck.addRect(QRectF(30.5, 40.0, 11.0, 14.0));
  return body.united(neck);
}

// Drawn before the head, which then covers the middle and leaves hair at the sides and top. The
// outline runs down the left, across at y = 56 and up the right.
void DrawLongHair(QPainter& p, const QColor& hair) {
  QPainterPath path;
  path.moveTo(kHeadX - 17.5, kHeadY - 1.0);
  path.cubicTo(kHeadX - 19.0, kHeadY + 14.0, kHeadX - 20.0, kHeadY + 21.0, kHeadX - 15.0,
               kHeadY + 25.0);
  path.lineTo(kHeadX + 15.0, kHeadY + 25.0);
  path.cubicTo(kHeadX + 20.0, kHeadY + 21.0, kHeadX + 19.0, kHeadY + 14.0, kHeadX + 17.5,
               kHeadY - 1.0);
  // The arc starts at its rectangle's rightmost point, (53.5, 30), exactly where the curve before
  // it ended, and sweeps 180 degrees over the top back to the start. Change the rectangle and the
  // curve ends together, or a stray line appears.
  path.arcTo(QRectF(kHeadX - 17.5, kHeadY - 18.5, 35.0, 35.0), 0.0, 180.0);
  path.closeSubpath();
  p.setBrush(hair);
  p.drawPath(path);
}

// The sides mirror each other around kHeadX and run down to the grid's bottom edge. The head and
// shoulders are painted over it later, leaving a rim of cloth.
void DrawHood(QPainter& p, const QColor& cloth) {
  QPainterPath path;
  path.moveTo(kHeadX - 21.0, 72.0);
  path.cubicTo(kHeadX - 24.0, 44.0, kHeadX - 22.0, kHeadY - 22.0, kHeadX, kHeadY - 23.0);
  path.cubicTo(kHeadX + 22.0, kHeadY - 22.0, kHeadX + 24.0, 44.0, kHeadX + 21.0, 72.0);
  path.closeSubpath();
  p.setBrush(cloth);
  p.drawPath(path);
}

// Both kinds are drawn before the head, which hides their inner parts. The side factor of -1 or 1
// mirrors position and tilt, and inner colours just the round kind.
void DrawEars(QPainter& p, const QColor& outer, const QColor& inner, bool floppy) {
  if (floppy) {
    for (int side : {-1, 1}) {
      // Each ear turns about its own anchor, so the transform is restored before the next one;
      // otherwise the second ear would start from the first one's position and angle.
      p.save();
      p.translate(kHeadX + side * 15.5, kHeadY + 2.0);
      p.rotate(side * 16.0);
      p.setBrush(outer);
      p.drawEllipse(QRectF(-7.0, -13.0, 14.0, 29.0));
      p.restore();
    }
    return;
  }
  for (int side : {-1, 1}) {
    const QPointF centre(kHeadX + side * 15.5, kHeadY - 1.0);
    p.setBrush(outer);
    p.drawEllipse(centre, 6.5, 6.5);
    p.setBrush(inner);
    p.drawEllipse(centre, 3.5, 3.5);
  }
}

// Two rings of radius 21.5 and 25.5, both outside the head's 16.5, the outer one thinner and
// fainter. The pen is cleared at the end because the silhouette drawn next sets only a brush and
// would otherwise get a gold outline.
void DrawHalo(QPainter& p, const QColor& gold) {
  QColor ring = gold;
  ring.setAlphaF(0.85f);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ring, 2.5));
  p.drawEllipse(QPointF(kHeadX, kHeadY), kHeadRadius + 5.0, kHeadRadius + 5.0);
  ring.setAlphaF(0.4f);
  p.setPen(QPen(ring, 1.5));
  p.drawEllipse(QPointF(kHeadX, kHeadY), kHeadRadius + 9.0, kHeadRadius + 9.0);
  p.setPen(Qt::NoPen);
}

// The feathers fan out around a point just above the head's centre. Each reaches from 8 to 27
// units away from it, so the lower end lies behind the head and the middle tip is at y = 2. Even
// positions take colour a and odd ones b.
void DrawFeathers(QPainter& p, const QColor& a, const QColor& b) {
  const double angles[] = {-32.0, -16.0, 0.0, 16.0, 32.0};
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(kHeadX, kHeadY - 2.0);
    p.rotate(angles[i]);
    p.setBrush(i % 2 == 0 ? a : b);
    p.drawEllipse(QRectF(-3.2, -27.0, 6.4, 19.0));
    p.restore();
  }
}

// Drawn over the head, unlike long hair.
void DrawBun(QPainter& p, const QColor& hair) {
  p.setBrush(hair);
  p.drawEllipse(QPointF(kHeadX, kHeadY - 17.0), 7.0, 6.0);
  // Hair over the top of the head, under the bun.
  QPainterPath cap;
  cap.moveTo(kHeadX - kHeadRadius - 0.8, kHeadY - 1.0);
  // The cap's radius is 0.8 more than the head's, so no rim of face colour shows above the hair.
  // The negative sweep goes from left to right over the top.
  cap.arcTo(QRectF(kHeadX - kHeadRadius - 0.8, kHeadY - kHeadRadius - 0.8, 2.0 * kHeadRadius + 1.6,
                   2.0 * kHeadRadius + 1.6),
            180.0, -180.0);
  // Returning along a curve pulled up and to the right gives a slanting hairline instead of a
  // straight edge, and leaves the face clear for the initials.
  cap.quadTo(kHeadX + 6.0, kHeadY - 13.0, kHeadX - kHeadRadius - 0.8, kHeadY - 1.0);
  p.drawPath(cap);
}

// Brim, crown and band are painted in that order: the crown hides the middle of the brim and the
// band covers the crown's lower part.
void DrawFedora(QPainter& p, const QColor& felt, const QColor& band) {
  p.setBrush(felt);
  p.drawEllipse(QRectF(kHeadX - 21.0, kHeadY - 16.0, 42.0, 8.0));  // brim
  QPainterPath crown;
  crown.moveTo(kHeadX - 12.5, kHeadY - 12.0);
  crown.lineTo(kHeadX - 11.0, kHeadY - 24.0);
  crown.quadTo(kHeadX, kHeadY - 28.0, kHeadX + 11.0, kHeadY - 24.0);
  crown.lineTo(kHeadX + 12.5, kHeadY - 12.0);
  crown.closeSubpath();
  p.drawPath(crown);
  p.setBrush(band);
  p.drawRect(QRectF(kHeadX - 12.3, kHeadY - 15.5, 24.6, 3.5));
}

void DrawCap(QPainter& p, const QColor& cloth, const QColor& badge) {
  QPainterPath crown;
  crown.moveTo(kHeadX - 15.5, kHeadY - 9.0);
  // The control points lie at y = 6, but a curve like this rises only three quarters of the way to
  // them, so the crown's top is at y = 22 - 0.75 * 16 = 10.
  crown.cubicTo(kHeadX - 15.5, kHeadY - 25.0, kHeadX + 15.5, kHeadY - 25.0, kHeadX + 15.5,
                kHeadY - 9.0);
  crown.closeSubpath();
  p.setBrush(cloth);
  p.drawPath(crown);
  p.drawRoundedRect(QRectF(kHeadX - 17.0, kHeadY - 11.0, 34.0, 4.0), 2.0, 2.0);  // peak
  p.setBrush(badge);
  p.drawEllipse(QPointF(kHeadX, kHeadY - 16.0), 2.5, 2.5);
}

// The three puffs and the stem are united so that the outline runs around the whole shape and not
// through it. The band is a separate shape because its own outline should show.
void DrawChefHat(QPainter& p, const QColor& cloth, const QColor& shade) {
  p.setBrush(cloth);
  p.setPen(QPen(shade, 1.0));
  QPainterPath puff;
  for (const QRectF& part : {QRectF(kHeadX - 14.0, kHeadY - 25.0, 12.0, 11.0),
                             QRectF(kHeadX + 2.0, kHeadY - 25.0, 12.0, 11.0),
                             QRectF(kHeadX - 7.0, kHeadY - 28.0, 14.0, 13.0)}) {
    QPainterPath ellipse;
    ellipse.addEllipse(part);
    puff = puff.united(ellipse);
  }
  QPainterPath stem;
  stem.addRect(QRectF(kHeadX - 10.0, kHeadY - 20.0, 20.0, 8.0));
  p.drawPath(puff.united(stem));
  p.drawRoundedRect(QRectF(kHeadX - 12.5, kHeadY - 15.5, 25.0, 5.5), 1.5, 1.5);
  p.setPen(Qt::NoPen);
}

void DrawTiara(QPainter& p, const QColor& gold, const QColor& jewel) {
  // Seven corners: two at the base, outer points at y = 12, valleys at y = 16 and the middle point
  // at y = 8.
  QPolygonF crown;
  crown << QPointF(kHeadX - 11.0, kHeadY - 11.0) << QPointF(kHeadX - 12.0, kHeadY - 19.0)
        << QPointF(kHeadX - 6.0, kHeadY - 15.0) << QPointF(kHeadX, kHeadY - 23.0)
        << QPointF(kHeadX + 6.0, kHeadY - 15.0) << QPointF(kHeadX + 12.0, kHeadY - 19.0)
        << QPointF(kHeadX + 11.0, kHeadY - 11.0);
  p.setBrush(gold);
  p.setPen(QPen(Darker(gold, 0.35), 0.8));
  p.drawPolygon(crown);
  p.setPen(Qt::NoPen);
  p.setBrush(jewel);
  p.drawEllipse(QPointF(kHeadX, kHeadY - 15.0), 2.2, 2.2);
}

void DrawPointedHat(QPainter& p, const QColor& cloth, const QColor& band) {
  p.setBrush(cloth);
  p.drawEllipse(QRectF(kHeadX - 23.0, kHeadY - 15.0, 46.0, 7.0));  // brim
  QPainterPath cone;
  cone.moveTo(kHeadX - 13.0, kHeadY - 12.0);
  // The tip is at x = 43, seven units right of centre, which makes the hat lean. Its height of y =
  // 1 leaves almost no room above it.
  cone.quadTo(kHeadX - 4.0, kHeadY - 22.0, kHeadX + 7.0, kHeadY - 30.0);
  cone.quadTo(kHeadX + 4.0, kHeadY - 20.0, kHeadX + 13.0, kHeadY - 12.0);
  cone.closeSubpath();
  p.drawPath(cone);
  p.setBrush(band);
  p.drawRect(QRectF(kHeadX - 12.0, kHeadY - 16.0, 24.0, 3.0));
}

// Fixed grid positions on the chest, from y = 53 to 71, clear of the head's lower edge at 47.5.
void DrawBolt(QPainter& p, const QColor& colour) {
  QPolygonF bolt;
  bolt << QPointF(38.0, 53.0) << QPointF(30.0, 63.0) << QPointF(35.0, 63.0) << QPointF(32.0, 71.0)
       << QPointF(42.0, 59.5) << QPointF(37.0, 59.5) << QPointF(41.0, 53.0);
  p.setBrush(colour);
  p.drawPolygon(bolt);
}

void DrawStitches(QPainter& p, const QColor& thread) {
  p.setPen(QPen(thread, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20.0, 62.0), QPointF(52.0, 62.0));
  // Strokes start at x = 23, 28, 33, 38, 43 and 48; the next would be 53, past the seam's end at
  // 52.
  for (double x = 23.0; x <= 50.0; x += 5.0) {
    p.drawLine(QPointF(x, 58.5), QPointF(x + 1.0, 65.5));
  }
  p.setPen(Qt::NoPen);
}

// Both measuring and drawing use grid units, so the fitted size holds for every portrait size.
void DrawInitials(QPainter& p, const QString& initials, const QColor& ink) {
  // The widest size that keeps the initials inside the face.
  const double max_width = 2.0 * kHeadRadius - 7.0;
  double size = 17.0;
  QFont font = BoldFont(size);
  // The limit is 2 * 16.5 - 7 = 26 units. The size drops from 17 one unit at a time and stops at 8
  // even if the text is still too wide, so very long initials would stick out of the face.
  while (size > 8.0 && QFontMetricsF(font).horizontalAdvance(initials) > max_width) {
    size -= 1.0;
    font = BoldFont(size);
  }
  p.setFont(font);
  p.setPen(ink);
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(initials);
  // Centre on the cap height, so "Ap" and "RO" sit at the same place.
  const double cap = metrics.capHeight();
  // drawText() takes the left end of the baseline, so the text moves left by half its width and
  // down by half the cap height. The extra 1.5 sets it a little below the head's centre.
  p.drawText(QPointF(kHeadX - width / 2.0, kHeadY + 1.5 + cap / 2.0), initials);
  p.setPen(Qt::NoPen);
}

// A new QImage holds undefined pixels, so it must be filled before anything translucent or
// antialiased is drawn on it.
QImage NewCanvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kFrameGrey);
  return image;
}

// Two speech bubbles on a blue tile, on the 72 x 72 grid: the original line and its
// translation. The About picture and the program's icon share it.
void DrawSpeechBubbles(QPainter& p) {
  const QColor base = QColor::fromRgb(0x2F6DB5);
  DrawTile(p, base);
  // The clip stays set on the painter when this returns, so anything a caller drew afterwards
  // would also be cut to the tile.
  p.setClipPath(TilePath());

  // The original line: a white bubble pointing left, with lines of text.
  QPainterPath left;
  left.addRoundedRect(QRectF(7.0, 11.0, 40.0, 27.0), 8.0, 8.0);
  QPolygonF left_tail;
  left_tail << QPointF(14.0, 36.0) << QPointF(11.0, 46.0) << QPointF(24.0, 37.0);
  QPainterPath left_tail_path;
  left_tail_path.addPolygon(left_tail);
  // The tail starts inside the bubble, and uniting the two gives one shape without a seam; the
  // second bubble is built the same way.
  left = left.united(left_tail_path);
  QColor shadow = Darker(base, 0.6);
  shadow.setAlphaF(0.35f);
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawPath(left.translated(0.0, 1.2));
  p.setBrush(QColor(0xFFFFFF));
  p.drawPath(left);
  p.setPen(QPen(Lighter(base, 0.35), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14.0, 19.5), QPointF(40.0, 19.5));
  p.drawLine(QPointF(14.0, 25.0), QPointF(36.0, 25.0));
  p.drawLine(QPointF(14.0, 30.5), QPointF(30.0, 30.5));

  // Its translation: an amber bubble pointing right, overlapping the first.
  QPainterPath right;
  right.addRoundedRect(QRectF(27.0, 33.0, 38.0, 25.0), 8.0, 8.0);
  QPolygonF right_tail;
  right_tail << QPointF(50.0, 56.0) << QPointF(60.0, 66.0) << QPointF(58.0, 55.0);
  QPainterPath right_tail_path;
  right_tail_path.addPolygon(right_tail);
  right = right.united(right_tail_path);
  // The text lines above left a thick pen set, which would outline this shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawPath(right.translated(0.0, 1.2));
  p.setBrush(QColor(0xF2C14E));
  // The outline separates the amber bubble from the white one where they overlap.
  p.setPen(QPen(Darker(base, 0.2), 1.2));
  p.drawPath(right);
  p.setPen(QPen(Darker(QColor(0xF2C14E), 0.45), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(34.0, 41.0), QPointF(58.0, 41.0));
  p.drawLine(QPointF(34.0, 46.5), QPointF(54.0, 46.5));
  p.drawLine(QPointF(34.0, 52.0), QPointF(46.0, 52.0));
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// order here is the order in the resource file and on the contact sheet. Control names must be
// unique, because each one gives both the alias and the file name, and a repeated name would
// overwrite an earlier picture.
const std::vector<PortraitDesign>& PortraitDesigns() {
  static const std::vector<PortraitDesign> designs = {
      {"Picture1", "RO", 0x2F6DB5, Accessory::kFedora, 72, 72},
      {"PictureAnderson", "An", 0x5B7F4A, Accessory::kCap, 72, 71},
      {"PictureApe", "Ap", 0x8B5A2B, Accessory::kRoundEars, 72, 72},
      {"PictureTraderBob", "TB", 0xD9912A, Accessory::kNone, 72, 72},
      {"PictureChef", "Ch", 0xA65FB0, Accessory::kChefHat, 72, 72},
      {"PictureChief", "Cf", 0xC4452D, Accessory::kFeathers, 72, 72},
      {"PictureDeath", "De", 0x3C3F4E, Accessory::kHood, 72, 72},
      {"PictureDog", "Do", 0xC7A36B, Accessory::kFloppyEars, 72, 72},
      {"PictureFaye", "FR", 0xD3628F, Accessory::kLongHair, 72, 72},
      {"PictureFrank", "FI", 0x6E8596, Accessory::kNone, 72, 72},
      {"PictureIan", "Ia", 0x2E9C8C, Accessory::kNone, 72, 72},
      {"PictureJimmy", "JC", 0xE57A44, Accessory::kCap, 72, 72},
      {"PictureLaris", "ML", 0x5E58C2, Accessory::kNone, 72, 72},
      {"PicturePemo", "Pe", 0x9AAE38, Accessory::kNone, 72, 72},
      {"PictureMan", "EW", 0x8E6BA8, Accessory::kNone, 72, 72},
      {"PictureNaomi", "Na", 0xA8365E, Accessory::kBun, 72, 72},
      {"PictureOracle", "Or", 0x1E5F74, Accessory::kHalo, 71, 71},
      {"PictureAzura", "PA", 0x3BA3E0, Accessory::kTiara, 72, 72},
      {"PictureShoweram", "Am", 0x2F8F4E, Accessory::kLongHair, 72, 72},
      {"PictureSparky", "Sp", 0xE3C12F, Accessory::kBolt, 72, 72},
      {"PictureTallPygmy", "TP", 0x7A6A1E, Accessory::kNone, 72, 72},
      {"PictureTam", "MC", 0xE38FB0, Accessory::kBun, 72, 72},
      {"PictureWedge", "We", 0x4A5E8C, Accessory::kNone, 72, 72},
      {"PictureWitch", "Wi", 0x5E2F7A, Accessory::kPointedHat, 72, 72},
      {"PictureZombie", "Zo", 0x7C9C8A, Accessory::kStitches, 72, 72},
      {"PictureArnoVelt", "AV", 0x8E2F2F, Accessory::kNone, 72, 72},
      {"PictureBramKosteli", "BK", 0x2AA0B8, Accessory::kNone, 72, 72},
      {"PictureOlekHarrow", "OH", 0x8A7D5A, Accessory::kNone, 72, 72},
  };
  return designs;
}

// Paints from back to front: tile, rear mark, shadow, silhouette, front mark, initials. The
// accessory goes through two switches, and each value other than kNone is handled in exactly one
// of them, depending on whether the head should cover it.
QImage DrawPortrait(const PortraitDesign& design) {
  QImage image = NewCanvas(design.width, design.height);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Width and height scale separately, so a 72 x 71 portrait is squeezed slightly in height and
  // still fills its canvas.
  p.scale(design.width / kGrid, design.height / kGrid);

  const QColor base = QColor::fromRgb(design.base);
  const QColor figure = Lighter(base, 0.80);
  const QColor dark = Darker(base, 0.45);
  const QColor accent = QColor::fromRgb(0xF2C14E);  // gold, for halos, tiaras and bolts

  DrawTile(p, base);
  // Set after the tile so that the border stays whole; from here on it trims hood, hair and
  // shoulders to the rounded corners.
  p.setClipPath(TilePath());
  p.setPen(Qt::NoPen);

  // Marks that sit behind the head.
  switch (design.accessory) {
    case Accessory::kHalo:
      DrawHalo(p, accent);
      break;
    case Accessory::kLongHair:
      DrawLongHair(p, Darker(base, 0.35));
      break;
    case Accessory::kHood:
      DrawHood(p, Darker(base, 0.55));
      break;
    case Accessory::kFeathers:
      DrawFeathers(p, Lighter(accent, 0.2), Lighter(base, 0.55));
      break;
    case Accessory::kRoundEars:
      DrawEars(p, figure, Lighter(base, 0.55), false);
      break;
    case Accessory::kFloppyEars:
      DrawEars(p, Darker(base, 0.30), dark, true);
      break;
    // Front marks and kNone end up here. A new accessory must be added to one of the two switches,
    // otherwise it draws nothing.
    default:
      break;
  }

  // A faint shadow under the silhouette lifts it off the tile.
  QColor shadow = Darker(base, 0.6);
  shadow.setAlphaF(0.35f);
  p.setBrush(shadow);
  p.drawPath(ShouldersPath().translated(0.0, 1.2));
  p.drawEllipse(QPointF(kHeadX, kHeadY + 1.2), kHeadRadius, kHeadRadius);

  // Head and shoulders share one opaque colour, so they join without a visible edge and leave only
  // a thin strip of the shadow, which sits 1.2 units lower.
  p.setBrush(figure);
  p.drawPath(ShouldersPath());
  p.drawEllipse(QPointF(kHeadX, kHeadY), kHeadRadius, kHeadRadius);

  // Marks that sit on top of the head or on the chest.
  switch (design.accessory) {
    case Accessory::kFedora:
      DrawFedora(p, Darker(base, 0.55), Lighter(base, 0.25));
      break;
    case Accessory::kCap:
      DrawCap(p, Darker(base, 0.40), accent);
      break;
    case Accessory::kChefHat:
      DrawChefHat(p, QColor(0xFFFFFF), Darker(base, 0.25));
      break;
    case Accessory::kTiara:
      DrawTiara(p, accent, QColor(0xD0305A));
      break;
    case Accessory::kPointedHat:
      DrawPointedHat(p, Darker(base, 0.50), accent);
      break;
    case Accessory::kBun:
      DrawBun(p, Darker(base, 0.35));
      break;
    case Accessory::kBolt:
      DrawBolt(p, Darker(base, 0.40));
      break;
    case Accessory::kStitches:
      DrawStitches(p, Darker(base, 0.40));
      break;
    default:
      break;
  }

  // Drawn last so that no hair or hat can cover the letters.
  DrawInitials(p, QString::fromLatin1(design.initials), dark);
  // The painter has to finish with the image before it is converted. Drawing uses a 32-bit format,
  // and the conversion then drops the unused fourth byte.
  p.end();
  return image.convertToFormat(QImage::Format_RGB888);
}

QImage DrawAboutPicture() {
  QImage image = NewCanvas(kAboutPictureSize, kAboutPictureSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // kGrid is a double, so this is 64 / 72, about 0.89, and not an integer division giving 0.
  p.scale(kAboutPictureSize / kGrid, kAboutPictureSize / kGrid);
  DrawSpeechBubbles(p);
  p.end();
  return image.convertToFormat(QImage::Format_RGB888);
}

// Each size is drawn afresh from the shapes rather than resized from a finished picture. The scale
// runs from 16 / 72, about 0.22, to 256 / 72, about 3.56. The size must be positive, as a zero
// size gives an empty image.
QImage DrawApplicationIcon(int size) {
  // Transparent around the tile's rounded corners, so the icon sits on any panel or menu.
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kGrid, size / kGrid);
  DrawSpeechBubbles(p);
  p.end();
  // Premultiplied alpha suits blending while painting; the result is returned with plain alpha,
  // the form PNG stores.
  return image.convertToFormat(QImage::Format_ARGB32);
}

QString PortraitFileName(const char* control_name) {
  QString name;
  const QString control = QString::fromLatin1(control_name);
  for (qsizetype i = 0; i < control.size(); ++i) {
    const QChar c = control.at(i);
    // Every capital after the first character starts a new word, and digits do not: "Picture1"
    // gives "picture1.png". Neighbouring capitals are split as well, so "ABc" would give
    // "a_bc.png".
    if (c.isUpper() && i > 0) name += QLatin1Char('_');
    name += c.toLower();
  }
  return name + QStringLiteral(".png");
}

}  // namespace pemo
