/*
 * Decodes one PNG per call, keeping no state between calls.
 */
#include "ui/qt/built_in_image.h"

#include <QImageReader>

namespace pemo {

QImage ReadBuiltInImage(const QString& resource) {
  QImageReader reader(resource, "png");
  // Otherwise the format named above is only tried first.
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace pemo
