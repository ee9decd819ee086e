// A slider over whole numbers. The program moves it without any event; only the user's scroll
// raises Scroll.
#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/control.h"

namespace pemo {

class Slider : public Control {
 public:
  Slider(Window& window, std::string name, int index = -1);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  // The value always lies in the range: from Min to Max, or at Min when Max is below it.
  // Changing the range moves a value that falls outside it, without any event.
  void SetMin(int min);
  void SetMax(int max);
  // Clamped into the range. Raises no Scroll.
  void SetValue(int value);

  std::function<void()> on_scroll;

  // The user dragged the thumb or clicked the track to the value (clamped into the range):
  // the value is set, then on_scroll runs, even when the value stayed the same.
  bool UserScroll(int value);

 protected:
  void AppendProperties(PropertyList& properties) const override;
  bool TakesFocus() const override { return true; }

 private:
  int Clamped(int value) const;

  int min_ = 0;
  int max_ = 10;
  int value_ = 0;
};

}  // namespace pemo
