// A check box with the three states 0 unchecked, 1 checked, 2 greyed. Its Click runs on every
// change of its value, whether the user or the program made it.
#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/control.h"

namespace pemo {

class CheckBox : public Control {
 public:
  static constexpr int kUnchecked = 0;
  static constexpr int kChecked = 1;
  static constexpr int kGrayed = 2;

  CheckBox(Window& window, std::string name, int index = -1);

  int Value() const { return value_; }
  bool Checked() const { return value_ == kChecked; }
  // A value other than 0, 1 or 2 is refused (false, nothing changes). A different valid value
  // runs on_click at once, nested inside this call; the same value runs nothing.
  bool SetValue(int value);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  std::function<void()> on_click;

  // The user clicked the box: it takes the focus, then checked becomes unchecked and anything
  // else checked, which runs on_click.
  bool UserClick();

 protected:
  void AppendProperties(PropertyList& properties) const override;
  bool TakesFocus() const override { return true; }

 private:
  int value_ = kUnchecked;
  std::string caption_;
};

}  // namespace pemo
