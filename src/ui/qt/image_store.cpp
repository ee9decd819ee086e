/*
 * Hands out handle ids counting up from 1 and drops no image, so id 0 finds a null one.
 */
#include "ui/qt/image_store.h"

#include <utility>

namespace pemo {

ImageHandle ImageStore::Add(QImage image) {
  const ImageHandle handle{next_id_++};
  images_.emplace(handle.id, std::move(image));
  return handle;
}

QImage ImageStore::Get(ImageHandle handle) const {
  const auto it = images_.find(handle.id);
  return it == images_.end() ? QImage() : it->second;
}

}  // namespace pemo
