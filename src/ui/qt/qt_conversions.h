// The edges between the model and Qt: twips and pixels, the model's colour numbers, fonts, and
// the program's own texts (captions, titles, paths) as Qt strings.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "ui/toolkit/control.h"
#include "ui/toolkit/font.h"

namespace pemo {

// 15 twips a pixel at 96 dpi; Qt scales device-independent pixels on high-dpi screens.
inline constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QRect GeometryToRect(const Geometry& geometry);
// The same for a window drawn `scale` times its designed size (0 < scale <= 1) to fit the screen.
int TwipsToPixels(int twips, double scale);
int PixelsToTwips(int pixels, double scale);
QRect GeometryToRect(const Geometry& geometry, double scale);

// red + 256 * green + 65536 * blue; bits above the 24 colour bits are ignored.
QColor ColorFromModel(int color);
int ColorToModel(const QColor& color);

// Captions, tooltips, titles and paths: the program's texts are ASCII, or file names in the
// file system's encoding (UTF-8). A text that is not valid UTF-8 is shown through windows-1252,
// one character a byte. CR LF becomes a line break.
QString ProgramText(std::string_view bytes);
// Qt's text back as the program holds it: UTF-8, line breaks as CR LF.
std::string ProgramBytes(const QString& text);

// A path as the file system names it, and back.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

// The model's font as a Qt font: the face resolved through the substitutions that
// InstallFontSubstitutions sets up, the size in pixels at 96 dpi (8.25 points are 11 pixels).
QFont FontFromModel(const Font& font, double scale = 1.0);
int PointsToPixels(double points);
// A font drawn `scale` times its size, at least 1 pixel.
QFont ScaledFont(QFont font, double scale);

// Lets the faces the window is designed with ("MS Sans Serif", "Arial", "Lucida Bright")
// resolve to faces installed here (Liberation, DejaVu).
void InstallFontSubstitutions();

}  // namespace pemo
