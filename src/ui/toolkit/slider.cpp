/*
 * Keeps a whole-number value inside a movable range. Program and user changes share SetValue,
 * which clamps and reports; UserScroll alone adds on_scroll afterwards, so the handler reads the
 * clamped value.
 */
#include "ui/toolkit/slider.h"

#include <algorithm>
#include <utility>

namespace pemo {

Slider::Slider(Window& window, std::string name, int index)
    : Control(window, ControlKind::kSlider, std::move(name), index) {}

// The upper bound is raised to min_ when needed, since clamp requires ordered bounds: min 10 and
// max 5 give 10.
int Slider::Clamped(int value) const { return std::clamp(value, min_, std::max(min_, max_)); }

void Slider::SetMin(int min) {
  if (min == min_) return;
  min_ = min;
  Notify(Property::kRange);
  // Applies the old value again so that it follows the new range: 0 becomes 3 after SetMin(3).
  SetValue(value_);
}

void Slider::SetMax(int max) {
  if (max == max_) return;
  max_ = max;
  Notify(Property::kRange);
  SetValue(value_);
}

void Slider::SetValue(int value) {
  value = Clamped(value);
  if (value == value_) return;
  value_ = value;
  Notify(Property::kValue);
}

bool Slider::UserScroll(int value) {
  if (!AcceptsUserInput()) return false;
  SetValue(value);
  if (on_scroll) on_scroll();
  return true;
}

void Slider::AppendProperties(PropertyList& properties) const {
  properties.emplace_back("Min", std::to_string(min_));
  properties.emplace_back("Max", std::to_string(max_));
  properties.emplace_back("Value", std::to_string(value_));
}

}  // namespace pemo
