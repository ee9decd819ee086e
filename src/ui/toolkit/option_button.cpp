/*
 * Keeps a group of option buttons exclusive. SetValue stores and reports the new selection first,
 * then clears and reports selected siblings in the same container, and runs on_click last. A
 * user's press takes the same path after asking for the focus.
 */
#include "ui/toolkit/option_button.h"

#include <utility>

#include "ui/toolkit/dump_format.h"
#include "ui/toolkit/window.h"

namespace pemo {

OptionButton::OptionButton(Window& window, std::string name, int index)
    : Control(window, ControlKind::kOptionButton, std::move(name), index) {}

void OptionButton::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Notify(Property::kValue);
  if (!value) return;
  for (Control* control : GetWindow().Controls()) {
    // The kind test has to stay ahead of the static_cast below, which is valid only for an option
    // button.
    if (control == this || control->Kind() != ControlKind::kOptionButton) continue;
    if (control->Container() != Container()) continue;
    auto* other = static_cast<OptionButton*>(control);
    if (other->value_) {
      other->value_ = false;
      other->Notify(Property::kValue);
    }
  }
  if (on_click) on_click();
}

void OptionButton::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Property::kCaption);
}

bool OptionButton::UserClick() {
  if (!AcceptsUserInput()) return false;
  SetFocus();
  SetValue(true);
  return true;
}

void OptionButton::AppendProperties(PropertyList& properties) const {
  properties.emplace_back("Caption", caption_);
  properties.emplace_back("Value", DumpBool(value_));
}

}  // namespace pemo
