/*
 * Keeps the state shared by the controls and passes changes to the window, which informs its
 * observers. The geometry setters meet in SetGeometry, and that method, SetVisible and SetEnabled
 * store the new value before they notify, so an observer that reads the control back sees the new
 * state. Whether a user can reach a control is worked out on demand by climbing its containers, so
 * a frame's change needs no copying into its children. The window holds the focus; a control only
 * asks for it or compares itself with it.
 */
#include "ui/toolkit/control.h"

#include <algorithm>
#include <utility>

#include "ui/toolkit/dump_format.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/window.h"

namespace pemo {

std::string_view ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kTextBox:
      return "TextBox";
    case ControlKind::kLabel:
      return "Label";
    case ControlKind::kCheckBox:
      return "CheckBox";
    case ControlKind::kOptionButton:
      return "OptionButton";
    case ControlKind::kButton:
      return "Button";
    case ControlKind::kFrame:
      return "Frame";
    case ControlKind::kSlider:
      return "Slider";
    case ControlKind::kProgressBar:
      return "ProgressBar";
    case ControlKind::kPictureBox:
      return "PictureBox";
    case ControlKind::kCommonDialog:
      return "CommonDialog";
    case ControlKind::kRowList:
      return "RowList";
    case ControlKind::kLayoutPreview:
      return "LayoutPreview";
  }
  // Reached only by a value outside the enumerators; without a default label a compiler can warn
  // when a new kind has no case.
  return "Control";
}

Control::Control(Window& window, ControlKind kind, std::string name, int index)
    : window_(window), kind_(kind), name_(std::move(name)), index_(index) {
  // The members are set by now but the derived part is not built, so AppendProperties must not be
  // called during registration.
  window_.Register(this);
}

Control::~Control() {
  // The container keeps plain pointers, so one left behind here would dangle.
  if (container_ != nullptr) {
    auto& siblings = container_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  window_.Unregister(this);
}

std::string Control::FullName() const {
  if (index_ < 0) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

void Control::SetLeft(int left) {
  SetGeometry({left, geometry_.top, geometry_.width, geometry_.height});
}

void Control::SetTop(int top) {
  SetGeometry({geometry_.left, top, geometry_.width, geometry_.height});
}

void Control::SetWidth(int width) {
  SetGeometry({geometry_.left, geometry_.top, width, geometry_.height});
}

void Control::SetHeight(int height) {
  SetGeometry({geometry_.left, geometry_.top, geometry_.width, height});
}

void Control::Move(int left, int top, int width, int height) {
  SetGeometry({left, top, width, height});
}

void Control::SetGeometry(const Geometry& geometry) {
  // Move reports once even when all four numbers change, and setting Left to 120 when it is 120
  // reports nothing.
  if (geometry == geometry_) return;
  geometry_ = geometry;
  Notify(Property::kGeometry);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Notify(Property::kVisible);
  window_.CheckFocus();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Notify(Property::kEnabled);
  window_.CheckFocus();
}

const std::string& Control::ToolTip() const {
  // The reference returned is to this cache, so a later read can replace the text under a caller
  // who kept it.
  if (tool_tip_source_) tool_tip_ = tool_tip_source_();
  return tool_tip_;
}

void Control::SetToolTip(std::string tool_tip) {
  // With a source, the cached text may be out of date, so it is not compared: the source goes and
  // the change is reported even if the texts match.
  if (tool_tip_source_) {
    tool_tip_source_ = nullptr;
  } else if (tool_tip == tool_tip_) {
    return;
  }
  tool_tip_ = std::move(tool_tip);
  Notify(Property::kToolTip);
}

void Control::SetToolTipSource(std::function<std::string()> source) {
  tool_tip_source_ = std::move(source);
  Notify(Property::kToolTip);
}

void Control::ToolTipSourceChanged() {
  if (tool_tip_source_) Notify(Property::kToolTip);
}

bool Control::ReachableInWindow() const {
  // An enabled button in a disabled frame fails at the second step. The walk ends because
  // Frame::Add refuses to make a cycle.
  for (const Control* c = this; c != nullptr; c = c->container_) {
    if (!c->visible_ || !c->enabled_) return false;
  }
  return true;
}

bool Control::AcceptsUserInput() const {
  return window_.Visible() && window_.Enabled() && ReachableInWindow();
}

bool Control::CanReceiveFocus() const {
  return TakesFocus() && window_.Visible() && ReachableInWindow();
}

bool Control::SetFocus() { return window_.MoveFocus(this); }

bool Control::HasFocus() const { return window_.Focus() == this; }

bool Control::UserFocus() {
  // CanReceiveFocus does not ask whether the window is enabled; this check does, for moves made by
  // the user.
  if (!AcceptsUserInput()) return false;
  return window_.MoveFocus(this);
}

void Control::Repaint() { Notify(Property::kRepaint); }

PropertyList Control::Properties() const {
  PropertyList properties = {
      {"Left", std::to_string(geometry_.left)},
      {"Top", std::to_string(geometry_.top)},
      {"Width", std::to_string(geometry_.width)},
      {"Height", std::to_string(geometry_.height)},
      {"Visible", DumpBool(visible_)},
      {"Enabled", DumpBool(enabled_)},
      {"ToolTipText", ToolTip()},
      {"Container", container_ != nullptr ? container_->FullName() : std::string()},
  };
  AppendProperties(properties);
  return properties;
}

std::optional<std::string> Control::PropertyValue(std::string_view property) const {
  // The whole list is built for one value, so even asking for "Left" runs a tooltip source. The
  // list is a temporary, which lets the value be moved out.
  for (auto& [name, value] : Properties()) {
    if (name == property) return std::move(value);
  }
  return std::nullopt;
}

void Control::Notify(Property property) { window_.NotifyControl(*this, property); }

}  // namespace pemo
