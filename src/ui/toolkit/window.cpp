/*
 * Holds a window's state, its list of controls and the focus, and passes changes of the window and
 * its controls to the observers. Most setters return at once on an equal value and otherwise store
 * before notifying, so an observer reads the new state and repeated calls stay quiet. Requests
 * from the user or desktop come in through separate methods that check whether they apply, then
 * run a callback or click a button. Focus changes are stored and announced before the controls'
 * own focus handlers run.
 */
#include "ui/toolkit/window.h"

#include <algorithm>
#include <utility>

#include "ui/toolkit/button.h"
#include "ui/toolkit/dump_format.h"

namespace pemo {

Window::Window(std::string name) : name_(std::move(name)) {}

// Controls and observers are held as plain pointers and are not deleted here; their lifetime is
// their owners' affair.
Window::~Window() = default;

void Window::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  NotifyWindow(Property::kCaption);
}

// Goes through Move, so a new width gets the same equality test, notification and on_resize call
// as a full move.
void Window::SetWidth(int width) { Move(geometry_.left, geometry_.top, width, geometry_.height); }

void Window::SetHeight(int height) { Move(geometry_.left, geometry_.top, geometry_.width, height); }

void Window::Move(int left, int top, int width, int height) {
  const Geometry geometry{left, top, width, height};
  if (geometry == geometry_) return;
  // Compared before geometry_ is overwritten. A pure move notifies observers but does not run
  // on_resize.
  const bool resized = width != geometry_.width || height != geometry_.height;
  geometry_ = geometry;
  NotifyWindow(Property::kGeometry);
  if (resized && resizable_ && on_resize) on_resize();
}

void Window::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  NotifyWindow(Property::kVisible);
}

void Window::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  NotifyWindow(Property::kEnabled);
}

void Window::SetTopmost(bool topmost) {
  if (topmost == topmost_) return;
  topmost_ = topmost;
  NotifyWindow(Property::kTopmost);
}

void Window::SetCloseRemoved(bool removed) {
  if (removed == close_removed_) return;
  close_removed_ = removed;
  NotifyWindow(Property::kCloseRemoved);
}

void Window::Repaint() { NotifyWindow(Property::kRepaint); }

void Window::SetResizable(int min_width, int min_height) {
  resizable_ = true;
  min_width_ = min_width;
  min_height_ = min_height;
}

bool Window::UserPlace(const Geometry& asked) {
  if (!resizable_) return false;
  // No desktop makes it smaller than it lets itself be made.
  Geometry geometry = asked;
  // Only the size is raised to the minimum, the position is taken as asked. With a minimum of 3000
  // by 2000, a request for 2500 by 2500 gives 3000 by 2500.
  geometry.width = std::max(geometry.width, min_width_);
  geometry.height = std::max(geometry.height, min_height_);
  if (geometry == geometry_) return true;
  const bool resized = geometry.width != geometry_.width || geometry.height != geometry_.height;
  geometry_ = geometry;
  NotifyWindow(Property::kGeometry);
  if (resized && on_resize) on_resize();
  return true;
}

void Window::BringForward() {
  if (visible_) NotifyWindow(Property::kBringForward);
}

bool Window::UserClose() {
  if (close_removed_ || !visible_) return false;
  // Nothing is hidden here: what closing means is left to the handler. The result is true even
  // when no handler is set.
  if (on_close_request) on_close_request();
  return true;
}

bool Window::DesktopClose() {
  if (!close_removed_) return UserClose();
  if (!visible_ || !enabled_ || !on_desktop_close) return false;
  on_desktop_close();
  return true;
}

bool Window::UserPressDefault() {
  // A focused button decides the result alone: if it refuses the click, the default button is not
  // tried. The Kind test is what makes the cast to Button valid.
  if (focus_ != nullptr && focus_->Kind() == ControlKind::kButton) {
    return static_cast<Button*>(focus_)->UserClick();
  }
  for (Control* control : controls_) {
    if (control->Kind() != ControlKind::kButton) continue;
    auto* button = static_cast<Button*>(control);
    if (button->IsDefault()) return button->UserClick();
  }
  return false;
}

bool Window::UserPressCancel() {
  for (Control* control : controls_) {
    if (control->Kind() != ControlKind::kButton) continue;
    auto* button = static_cast<Button*>(control);
    if (button->IsCancel()) return button->UserClick();
  }
  return false;
}

Control* Window::Find(std::string_view full_name) const {
  for (Control* control : controls_) {
    // A control without an index is matched by its plain name. An indexed one needs its full name,
    // so "LabelFontNew" alone does not find "LabelFontNew(3)".
    if (control->Index() < 0) {
      if (control->Name() == full_name) return control;
    } else if (control->FullName() == full_name) {
      return control;
    }
  }
  return nullptr;
}

void Window::AddObserver(Observer* observer) {
  if (observer == nullptr) return;
  // Adding an observer twice would deliver each change to it twice, so a repeat is ignored.
  if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) return;
  observers_.push_back(observer);
}

void Window::RemoveObserver(Observer* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

PropertyList Window::Properties() const {
  return {
      {"Caption", caption_},
      {"Left", std::to_string(geometry_.left)},
      {"Top", std::to_string(geometry_.top)},
      {"Width", std::to_string(geometry_.width)},
      {"Height", std::to_string(geometry_.height)},
      {"Visible", DumpBool(visible_)},
      {"Enabled", DumpBool(enabled_)},
      {"Topmost", DumpBool(topmost_)},
      {"CloseRemoved", DumpBool(close_removed_)},
      {"Focus", focus_ != nullptr ? focus_->FullName() : std::string()},
  };
}

std::optional<std::string> Window::PropertyValue(std::string_view property) const {
  for (auto& [name, value] : Properties()) {
    // Properties returns a fresh list, so moving the value out takes nothing from the window. An
    // unknown name gives nullopt, which differs from a property whose value is empty.
    if (name == property) return std::move(value);
  }
  return std::nullopt;
}

std::vector<std::string> Window::Dump() const {
  std::vector<std::string> lines;
  for (const auto& [property, value] : Properties()) {
    lines.push_back(name_ + "." + property + "=" + EscapeDumpValue(value));
  }
  for (const Control* control : controls_) {
    const std::string prefix = control->FullName() + ".";
    for (const auto& [property, value] : control->Properties()) {
      lines.push_back(prefix + property + "=" + EscapeDumpValue(value));
    }
  }
  return lines;
}

void Window::Register(Control* control) { controls_.push_back(control); }

void Window::Unregister(Control* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  // Clears the focus without a notification or on_lost_focus, so that focus_ does not point at a
  // control that has left the list.
  if (focus_ == control) focus_ = nullptr;
}

bool Window::MoveFocus(Control* control) {
  if (control == nullptr || !control->CanReceiveFocus()) return false;
  if (focus_ == control) return true;
  Control* previous = focus_;
  // Set before anyone is told, so observers and both handlers already see the new owner. If focus
  // goes from A to B and A's lost-focus handler moves it to C, the nested call finishes first; B's
  // on_got_focus is then skipped, and the outer call still returns true.
  focus_ = control;
  NotifyWindow(Property::kFocus);
  if (previous != nullptr && previous->on_lost_focus) previous->on_lost_focus();
  // A LostFocus handler may have moved the focus on; GotFocus belongs to whoever holds it.
  if (focus_ == control && control->on_got_focus) control->on_got_focus();
  return true;
}

void Window::CheckFocus() {
  if (focus_ == nullptr || focus_->ReachableInWindow()) return;
  Control* previous = focus_;
  // No other control is chosen in its place; the window stays without a focus owner until the next
  // MoveFocus.
  focus_ = nullptr;
  NotifyWindow(Property::kFocus);
  if (previous->on_lost_focus) previous->on_lost_focus();
}

void Window::NotifyControl(Control& control, Property property) {
  // By index: an observer may be added or removed while the list is being walked.
  for (std::size_t i = 0; i < observers_.size(); ++i)
    observers_[i]->OnPropertyChanged(control, property);
}

void Window::NotifyWindow(Property property) {
  // The size is read again on each pass, so an observer added during a callback also hears of this
  // change.
  for (std::size_t i = 0; i < observers_.size(); ++i) {
    observers_[i]->OnWindowPropertyChanged(*this, property);
  }
}

}  // namespace pemo
