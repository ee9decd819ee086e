// The built-in artwork: one emblem per character portrait and the About picture, drawn with
// QPainter so that every image that ships with the program is our own.
#ifndef PEMO_TOOLS_PORTRAITS_PORTRAIT_ART_H_
#define PEMO_TOOLS_PORTRAITS_PORTRAIT_ART_H_

#include <QImage>
#include <QRgb>
#include <QString>
#include <vector>

namespace pemo {

// Small marks that tell the silhouettes apart beyond colour and initials.
enum class Accessory {
  kNone,
  kFedora,
  kRoundEars,
  kFloppyEars,
  kChefHat,
  kFeathers,
  kHood,
  kTiara,
  kPointedHat,
  kHalo,
  kCap,
  kBolt,
  kStitches,
  kLongHair,
  kBun,
};

// One portrait: the picture box it belongs to, its size and how it looks.
struct PortraitDesign {
  const char* control_name;  // e.g. "PictureFaye"; also the resource alias
  const char* initials;      // one to three letters drawn on the emblem
  QRgb base;                 // the character's colour
  Accessory accessory;
  int width;
  int height;
};

// Every portrait the program ships with, Roz Oroz's first.
const std::vector<PortraitDesign>& PortraitDesigns();

// Draws one portrait as a 24-bit image of the design's size.
QImage DrawPortrait(const PortraitDesign& design);

// Size of the About window's picture, in pixels.
inline constexpr int kAboutPictureSize = 64;

// Draws the About window's picture: two speech bubbles, for a dialogue editor.
QImage DrawAboutPicture();

// The program's icon at the hicolor sizes the desktop looks for.
inline constexpr int kApplicationIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Draws the program's icon, the About picture's bubbles, size x size with a transparent surround.
QImage DrawApplicationIcon(int size);

// The file name a control's image is kept under: "PictureTraderBob" -> "picture_trader_bob.png".
QString PortraitFileName(const char* control_name);

}  // namespace pemo

#endif  // PEMO_TOOLS_PORTRAITS_PORTRAIT_ART_H_
