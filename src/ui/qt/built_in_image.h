// Reading the images compiled into the program (resources/), all of them PNG files.
#pragma once

#include <QImage>
#include <QString>

namespace pemo {

// The image at the resource path, or a null image. Read as PNG outright: a reader left to find
// the format loads and asks every image plugin first, which costs a start more than the images.
QImage ReadBuiltInImage(const QString& resource);

}  // namespace pemo
