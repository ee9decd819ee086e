/*
 * Holds a push button's caption and its default and cancel roles, where a setter reports to the
 * window's observers only if the value differs, and turns a user click into a focus move followed
 * by on_click.
 */
#include "ui/toolkit/button.h"

#include <utility>

#include "ui/toolkit/dump_format.h"

namespace pemo {

Button::Button(Window& window, std::string name, int index)
    : Control(window, ControlKind::kButton, std::move(name), index) {}

void Button::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Property::kCaption);
}

void Button::SetDefault(bool is_default) {
  if (is_default == default_) return;
  default_ = is_default;
  Notify(Property::kDefaultButton);
}

void Button::SetCancel(bool is_cancel) {
  if (is_cancel == cancel_) return;
  cancel_ = is_cancel;
  // Shares its property with SetDefault, so an observer must read both roles to learn which one
  // changed.
  Notify(Property::kDefaultButton);
}

bool Button::UserClick() {
  if (!AcceptsUserInput()) return false;
  SetFocus();
  if (on_click) on_click();
  return true;
}

void Button::AppendProperties(PropertyList& properties) const {
  properties.emplace_back("Caption", caption_);
  properties.emplace_back("Default", DumpBool(default_));
  properties.emplace_back("Cancel", DumpBool(cancel_));
}

}  // namespace pemo
