/*
 * Keeps a fractional value inside a movable range. SetValue and both range setters go through
 * Clamped, so a range change is reported first and the value it displaces second.
 */
#include "ui/toolkit/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/toolkit/dump_format.h"

namespace pemo {

ProgressBar::ProgressBar(Window& window, std::string name, int index)
    : Control(window, ControlKind::kProgressBar, std::move(name), index) {}

double ProgressBar::Clamped(double value) const {
  // NaN fails every comparison, so clamp would let it through; it becomes the minimum, and
  // SetValue then returns false.
  if (std::isnan(value)) return min_;
  // clamp needs ordered bounds: with min 10 and max 5 both become 10.
  return std::clamp(value, min_, std::max(min_, max_));
}

void ProgressBar::SetMin(double min) {
  if (std::isnan(min) || min == min_) return;
  min_ = min;
  Notify(Property::kRange);
  SetValue(value_);
}

void ProgressBar::SetMax(double max) {
  if (std::isnan(max) || max == max_) return;
  max_ = max;
  Notify(Property::kRange);
  SetValue(value_);
}

bool ProgressBar::SetValue(double value) {
  const double clamped = Clamped(value);
  if (clamped != value_) {
    value_ = clamped;
    Notify(Property::kValue);
  }
  return clamped == value;
}

void ProgressBar::AppendProperties(PropertyList& properties) const {
  properties.emplace_back("Min", DumpNumber(min_));
  properties.emplace_back("Max", DumpNumber(max_));
  properties.emplace_back("Value", DumpNumber(value_));
}

}  // namespace pemo
