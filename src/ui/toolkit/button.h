// A command button: caption, tooltip, enabled state, and the default and cancel roles that
// Enter and Esc press.
#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/control.h"

namespace pemo {

class Button : public Control {
 public:
  Button(Window& window, std::string name, int index = -1);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool IsDefault() const { return default_; }
  void SetDefault(bool is_default);
  bool IsCancel() const { return cancel_; }
  void SetCancel(bool is_cancel);

  std::function<void()> on_click;

  // The user clicked the button: it takes the focus, then on_click runs.
  bool UserClick();

 protected:
  void AppendProperties(PropertyList& properties) const override;
  bool TakesFocus() const override { return true; }

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace pemo
