// A box that shows a text as the game lays it out: its content is a LayoutPreview made below the
// window (the lines, their letters and widths, the limits and what the game would cut), which
// the binding draws at the game's scale. The main window's preview of the new message is one;
// any editor of the game's text can have its own.
#pragma once

#include <string>

#include "layout/layout_preview.h"
#include "ui/toolkit/control.h"

namespace pemo {

class LayoutPreviewBox : public Control {
 public:
  LayoutPreviewBox(Window& window, std::string name, int index = -1);

  const LayoutPreview& Preview() const { return preview_; }
  // Setting the preview it already shows changes nothing; another one is drawn anew.
  void SetPreview(LayoutPreview preview);

 protected:
  // Heading; Blocks, each block's caption a line; Lines, each line as "block.line: text (width
  // px)" with what the game does to it in brackets.
  void AppendProperties(PropertyList& properties) const override;

 private:
  LayoutPreview preview_;
};

}  // namespace pemo
