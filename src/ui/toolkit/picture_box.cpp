/*
 * Holds an image together with the text saying where it came from, and reports the pair as one
 * property when either part changes. A user's click only runs on_click.
 */
#include "ui/toolkit/picture_box.h"

#include <utility>

namespace pemo {

PictureBox::PictureBox(Window& window, std::string name, int index)
    : Control(window, ControlKind::kPictureBox, std::move(name), index) {}

void PictureBox::SetPicture(ImageHandle picture, std::string source) {
  // No image means no source: on an empty box, an empty handle with source "a" compares equal
  // below and reports nothing.
  if (!picture) source.clear();
  if (picture == picture_ && source == picture_source_) return;
  picture_ = picture;
  picture_source_ = std::move(source);
  Notify(Property::kPicture);
}

bool PictureBox::UserClick() {
  if (!AcceptsUserInput()) return false;
  if (on_click) on_click();
  return true;
}

void PictureBox::AppendProperties(PropertyList& properties) const {
  // An image without a source still shows as present.
  properties.emplace_back("Picture", picture_ && picture_source_.empty()
                                         ? "#" + std::to_string(picture_.id)
                                         : picture_source_);
}

}  // namespace pemo
