/*
 * Stores a label's text and look, telling the window's observers of each real change. The caption
 * alone also has a change handler for the program, and a click runs on_click without touching the
 * focus.
 */
#include "ui/toolkit/label.h"

#include <utility>

#include "ui/toolkit/dump_format.h"

namespace pemo {
namespace {

std::string AlignmentName(Alignment alignment) {
  switch (alignment) {
    case Alignment::kLeft:
      return "Left";
    case Alignment::kRight:
      return "Right";
    case Alignment::kCenter:
      return "Center";
  }
  return "Left";
}

}  // namespace

Label::Label(Window& window, std::string name, int index)
    : Control(window, ControlKind::kLabel, std::move(name), index) {}

void Label::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(Property::kCaption);
  // Runs after the caption is stored and the observers are told. A handler may set another
  // caption, which nests a full round of both calls; setting the same one stops at the equality
  // test, which ends the recursion.
  if (on_change) on_change();
}

void Label::SetForeColor(int color) {
  if (color == fore_color_) return;
  fore_color_ = color;
  Notify(Property::kForeColor);
}

void Label::SetFont(const Font& font) {
  // Compares all the fields, so a change of size or script alone still notifies.
  if (font == font_) return;
  font_ = font;
  Notify(Property::kFont);
}

void Label::SetAlignment(Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Notify(Property::kAlignment);
}

bool Label::UserClick() {
  if (!AcceptsUserInput()) return false;
  if (on_click) on_click();
  return true;
}

void Label::AppendProperties(PropertyList& properties) const {
  properties.emplace_back("Caption", caption_);
  properties.emplace_back("ForeColor", std::to_string(fore_color_));
  properties.emplace_back("Alignment", AlignmentName(alignment_));
  AppendFontProperties(properties, font_);
}

}  // namespace pemo
