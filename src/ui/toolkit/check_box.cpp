/*
 * Keeps a check box's value and caption; a user click goes through the same SetValue as a program
 * change, so both notify the observers first and then run on_click.
 */
#include "ui/toolkit/check_box.h"

#include <utility>

namespace pemo {

CheckBox::CheckBox(Window& window, std::string name, int index)
    : Control(window, ControlKind::kCheckBox, std::move(name), index) {}

bool CheckBox::SetValue(int value) {
  if (value != kUnchecked && value != kChecked && value != kGrayed) return false;
  if (value == value_) return true;
  // Stored before anyone is told, so a handler that sets the same value again ends at the check
  // above instead of recursing.
  value_ = value;
  Notify(Property::kValue);
  if (on_click) on_click();
  return true;
}

void CheckBox::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Property::kCaption);
}

bool CheckBox::UserClick() {
  if (!AcceptsUserInput()) return false;
  SetFocus();
  SetValue(value_ == kChecked ? kUnchecked : kChecked);
  return true;
}

void CheckBox::AppendProperties(PropertyList& properties) const {
  properties.emplace_back("Caption", caption_);
  properties.emplace_back("Value", std::to_string(value_));
}

}  // namespace pemo
