// An option button, drawn as a push button. The option buttons of one container (or of the
// window, outside any frame) form a group in which at most one is selected.
#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/control.h"

namespace pemo {

class OptionButton : public Control {
 public:
  OptionButton(Window& window, std::string name, int index = -1);

  bool Value() const { return value_; }
  // Selecting it clears the others of its group and runs on_click, nested inside this call.
  // Selecting the selected one, or clearing, runs nothing.
  void SetValue(bool value);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  std::function<void()> on_click;

  // The user pressed the button: it takes the focus and becomes the selected one (on_click runs
  // when it was not selected before).
  bool UserClick();

 protected:
  void AppendProperties(PropertyList& properties) const override;
  bool TakesFocus() const override { return true; }

 private:
  bool value_ = false;
  std::string caption_;
};

}  // namespace pemo
