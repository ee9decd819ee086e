/*
 * Converts sizes, colours, text, paths and fonts between the model's forms and Qt's. A scale of
 * exactly 1.0 takes the unscaled route, so a window at its designed size is placed by integer
 * arithmetic alone. FontFromModel chains the others: ProgramText for the face, PointsToPixels for
 * the size, ScaledFont for the shrinking. InstallFontSubstitutions changes a font table that the
 * whole process shares.
 */
#include "ui/qt/qt_conversions.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "text/windows_1252.h"

namespace pemo {

int TwipsToPixels(int twips) {
  // Rounded to the nearest pixel, halves away from zero, so negative places mirror positive ones.
  const int sign = twips < 0 ? -1 : 1;
  // Widened before the sign is dropped, because the lowest int has no positive int. With 15 twips
  // a pixel, 22 gives (22 + 7) / 15 = 1, 23 gives 2 and -23 gives -2.
  const long long magnitude = twips < 0 ? -static_cast<long long>(twips) : twips;
  return sign * static_cast<int>((magnitude + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

QRect GeometryToRect(const Geometry& geometry) {
  const int left = TwipsToPixels(geometry.left);
  const int top = TwipsToPixels(geometry.top);
  // Width and height from the rounded edges, so neighbours that touch in twips touch on screen.
  const int right = TwipsToPixels(geometry.left + geometry.width);
  // A left and width of 20 twips each have edges at pixels 1 and 3, so the width is 2, though 20
  // twips alone round to 1.
  const int bottom = TwipsToPixels(geometry.top + geometry.height);
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

int TwipsToPixels(int twips, double scale) {
  if (scale == 1.0) return TwipsToPixels(twips);
  return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

int PixelsToTwips(int pixels, double scale) {
  // The negated test also catches NaN, and zero never reaches the division below. At a scale of
  // 0.5, 10 pixels are 150 / 0.5 = 300 twips.
  if (scale == 1.0 || !(scale > 0)) return PixelsToTwips(pixels);
  return static_cast<int>(std::lround(pixels * kTwipsPerPixel / scale));
}

QRect GeometryToRect(const Geometry& geometry, double scale) {
  if (scale == 1.0) return GeometryToRect(geometry);
  const int left = TwipsToPixels(geometry.left, scale);
  const int top = TwipsToPixels(geometry.top, scale);
  const int right = TwipsToPixels(geometry.left + geometry.width, scale);
  const int bottom = TwipsToPixels(geometry.top + geometry.height, scale);
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// Red sits in the lowest byte, the reverse of the usual RRGGBB: 255 is pure red and 0xFF0000 pure
// blue.
QColor ColorFromModel(int color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int ColorToModel(const QColor& color) {
  return color.red() + 256 * color.green() + 65536 * color.blue();
}

QString ProgramText(std::string_view bytes) {
  QString text;
  // Stateless makes a sequence cut off at the end count as an error too. A single bad byte sends
  // the whole text through windows-1252, so the two decodings are not mixed.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString decoded = utf8.decode(raw);
  if (!utf8.hasError()) {
    text = std::move(decoded);
  } else {
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
      text.append(QChar(static_cast<char16_t>(Windows1252ToChar(static_cast<std::uint8_t>(byte)))));
    }
  }
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

std::string ProgramBytes(const QString& text) {
  QString crlf = text;
  // Existing pairs are folded to a bare line feed first, else the next step would turn CR LF into
  // CR CR LF.
  crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return crlf.toStdString();
}

QString PathToQString(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

int PointsToPixels(double points) {
  const double pixels = std::round(points * 96.0 / 72.0);
  if (!(pixels >= 1)) return 1;  // also catches NaN
  // Capped while still a double, since casting a value too large for an int is undefined.
  if (pixels > 1000) return 1000;
  return static_cast<int>(pixels);
}

QFont ScaledFont(QFont font, double scale) {
  if (scale == 1.0) return font;
  // A QFont holds its size in pixels or in points, and the unused one reads as -1, so the one that
  // was set is scaled.
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
  }
  return font;
}

QFont FontFromModel(const Font& font, double scale) {
  QFont qfont(ProgramText(font.face));
  qfont.setPixelSize(PointsToPixels(font.size));
  // Scaling needs the pixel size set just before; 9 points are 12 pixels, and at 0.5 they become
  // 6.
  qfont = ScaledFont(qfont, scale);
  // Qt takes weights from 1 to 1000, so a model weight of 0 becomes 1.
  qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  qfont.setStrikeOut(font.strikeout);
  return qfont;
}

void InstallFontSubstitutions() {
  const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  for (const char* face : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma", "Verdana",
                           "MS Shell Dlg", "MS Shell Dlg 2"}) {
    // Qt turns to the substitutes, in list order, where the named face is not installed.
    QFont::insertSubstitutions(QString::fromLatin1(face), sans);
  }
  const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
  for (const char* face : {"Lucida Bright", "Times New Roman", "Georgia"}) {
    QFont::insertSubstitutions(QString::fromLatin1(face), serif);
  }
  const QStringList mono = {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
  for (const char* face : {"Courier New", "Lucida Console", "Consolas"}) {
    QFont::insertSubstitutions(QString::fromLatin1(face), mono);
  }
}

}  // namespace pemo
