// Where the compiled-in images live in Qt's resource system, and how to make them available.
#ifndef PEMO_RESOURCES_PORTRAIT_RESOURCES_H_
#define PEMO_RESOURCES_PORTRAIT_RESOURCES_H_

namespace pemo {

// A portrait is at this prefix followed by its picture box's name, e.g. ":/portraits/PictureFaye"
// or ":/portraits/Picture1" for Roz Oroz. Boxes that hold no image have no entry.
inline constexpr char kPortraitResourcePrefix[] = ":/portraits/";

// The About window's picture.
inline constexpr char kAboutPictureResource[] = ":/about/AboutPicture";

// The program's icon at the sizes a window's icon is shown at, ":/icons/pemo-16.png" to
// ":/icons/pemo-128.png" (the desktop's menus take the installed icon theme's larger ones).
inline constexpr char kIconResourcePrefix[] = ":/icons/pemo-";
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64, 128};

// Registers the images with Qt's resource system. They sit in a static library, so a program
// calls this once before it loads them; further calls do nothing.
void InitPortraitResources();

}  // namespace pemo

#endif  // PEMO_RESOURCES_PORTRAIT_RESOURCES_H_
