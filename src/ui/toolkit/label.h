// A label: caption with a change event, tooltip, colour, font and alignment; clickable.
#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/control.h"
#include "ui/toolkit/font.h"

namespace pemo {

enum class Alignment { kLeft, kRight, kCenter };

class Label : public Control {
 public:
  Label(Window& window, std::string name, int index = -1);

  const std::string& Caption() const { return caption_; }
  // Setting the caption it already holds runs nothing; a different one runs on_change at once,
  // nested inside this call.
  void SetCaption(std::string caption);

  int ForeColor() const { return fore_color_; }  // red + 256 * green + 65536 * blue
  void SetForeColor(int color);
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);

  std::function<void()> on_change;
  std::function<void()> on_click;

  // The user clicked the label (labels never take the focus).
  bool UserClick();

 protected:
  void AppendProperties(PropertyList& properties) const override;

 private:
  std::string caption_;
  int fore_color_ = 0;
  Font font_;
  Alignment alignment_ = Alignment::kLeft;
};

}  // namespace pemo
