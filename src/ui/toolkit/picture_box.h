// A picture box: an image (drawn at its own size from the top-left corner, clipped to the box),
// visibility, position and size.
#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/control.h"
#include "ui/toolkit/image_handle.h"

namespace pemo {

class PictureBox : public Control {
 public:
  PictureBox(Window& window, std::string name, int index = -1);

  ImageHandle Picture() const { return picture_; }
  // Where the image came from (a file path or a built-in image's name), for dumps and copies.
  const std::string& PictureSource() const { return picture_source_; }
  bool HasPicture() const { return static_cast<bool>(picture_); }
  void SetPicture(ImageHandle picture, std::string source);
  void ClearPicture() { SetPicture(ImageHandle{}, std::string()); }

  std::function<void()> on_click;
  bool UserClick();

 protected:
  void AppendProperties(PropertyList& properties) const override;

 private:
  ImageHandle picture_;
  std::string picture_source_;
};

}  // namespace pemo
