/*
 * Groups controls of one window under a caption and border. Membership is stored twice, in the
 * frame's child list and in the child's container pointer, and Add, Remove and both destructors
 * must keep the two in step.
 */
#include "ui/toolkit/frame.h"

#include <algorithm>
#include <utility>

#include "ui/toolkit/dump_format.h"
#include "ui/toolkit/window.h"

namespace pemo {

Frame::Frame(Window& window, std::string name, int index)
    : Control(window, ControlKind::kFrame, std::move(name), index) {}

Frame::~Frame() {
  // Children are not owned: they live on without a container, and their destructors must not reach
  // back into this frame.
  for (Control* child : children_) child->container_ = nullptr;
}

void Frame::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Property::kCaption);
}

void Frame::SetBorder(bool border) {
  if (border == border_) return;
  border_ = border;
  Notify(Property::kBorder);
}

bool Frame::Add(Control& child) {
  if (&child.GetWindow() != &GetWindow()) return false;
  // Starts at this frame itself, so both self and ancestors are refused; a cycle would make the
  // walks up the containers endless.
  for (const Control* c = this; c != nullptr; c = c->Container()) {
    if (c == &child) return false;
  }
  if (child.container_ == this) return true;
  if (child.container_ != nullptr) {
    auto& old = child.container_->children_;
    old.erase(std::remove(old.begin(), old.end(), &child), old.end());
  }
  child.container_ = this;
  children_.push_back(&child);
  child.Notify(Property::kContainer);
  // The new frame may be hidden or disabled, which can cut off the focused control. Remove needs
  // no such check, as leaving a frame only lifts limits.
  GetWindow().CheckFocus();
  return true;
}

void Frame::Remove(Control& child) {
  if (child.container_ != this) return;
  children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
  child.container_ = nullptr;
  child.Notify(Property::kContainer);
}

void Frame::AppendProperties(PropertyList& properties) const {
  properties.emplace_back("Caption", caption_);
  properties.emplace_back("Border", DumpBool(border_));
}

}  // namespace pemo
