// A frame: a captioned container with an optional border. Hiding or disabling it hides or
// disables what it holds; its children's geometry is relative to it.
#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/control.h"

namespace pemo {

class Frame : public Control {
 public:
  Frame(Window& window, std::string name, int index = -1);
  ~Frame() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Border() const { return border_; }
  void SetBorder(bool border);

  // Puts a control into this frame (out of any other). A frame cannot hold itself or one of
  // its own containers; such a call changes nothing and returns false.
  bool Add(Control& child);
  void Remove(Control& child);
  const std::vector<Control*>& Children() const { return children_; }

 protected:
  void AppendProperties(PropertyList& properties) const override;

 private:
  friend class Control;

  std::string caption_;
  bool border_ = true;
  std::vector<Control*> children_;
};

}  // namespace pemo
