// The images the platform loaded, by the handle the model knows them by. The binding draws
// picture boxes from here.
#pragma once

#include <QImage>
#include <cstdint>
#include <map>

#include "ui/toolkit/image_handle.h"

namespace pemo {

class ImageStore {
 public:
  ImageHandle Add(QImage image);
  // A null image for an unknown handle.
  QImage Get(ImageHandle handle) const;
  std::size_t Size() const { return images_.size(); }

 private:
  std::map<std::uint64_t, QImage> images_;
  std::uint64_t next_id_ = 1;
};

}  // namespace pemo
