// A progress bar with a fractional value between its minimum and maximum.
#pragma once

#include <string>

#include "ui/toolkit/control.h"

namespace pemo {

class ProgressBar : public Control {
 public:
  ProgressBar(Window& window, std::string name, int index = -1);

  double Min() const { return min_; }
  double Max() const { return max_; }
  double Value() const { return value_; }
  // The value always lies in the range (at Min when Max is below it); a range change moves a
  // value that falls outside.
  void SetMin(double min);
  void SetMax(double max);
  // Clamped into the range; false when the value had to be clamped.
  bool SetValue(double value);

 protected:
  void AppendProperties(PropertyList& properties) const override;

 private:
  double Clamped(double value) const;

  double min_ = 0;
  double max_ = 100;
  double value_ = 0;
};

}  // namespace pemo
