// A model window: caption, geometry in twips, visibility, enabled state, the topmost and
// removed-Close flags, the focus owner, and the registry of its controls by name. A window starts
// hidden; until it is shown no control can take the focus or user input.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/toolkit/control.h"
#include "ui/toolkit/property.h"

namespace pemo {

class Window {
 public:
  explicit Window(std::string name);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  const std::string& Name() const { return name_; }  // "Form1"

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const Geometry& GetGeometry() const { return geometry_; }
  int Left() const { return geometry_.left; }
  int Top() const { return geometry_.top; }
  int Width() const { return geometry_.width; }
  int Height() const { return geometry_.height; }
  void SetWidth(int width);
  void SetHeight(int height);
  void Move(int left, int top, int width, int height);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Kept above all other windows. The platform sets it (Platform::PlaceTopmost).
  bool Topmost() const { return topmost_; }
  void SetTopmost(bool topmost);
  // The title bar's Close command is gone. The platform sets it (Platform::RemoveCloseCommand).
  bool CloseRemoved() const { return close_removed_; }
  void SetCloseRemoved(bool removed);
  void Repaint();
  // The window (by name) this one is placed beside when it first shows, rather than centred:
  // to its right where the screen has room, else to its left. Empty: centred.
  const std::string& PlaceBeside() const { return place_beside_; }
  void SetPlaceBeside(std::string window_name) { place_beside_ = std::move(window_name); }
  // Shown at its Left and Top (kept on the screen) when it first shows, rather than centred or
  // beside another: a place the user gave it in an earlier run.
  bool PlaceAsGiven() const { return place_as_given_; }
  void SetPlaceAsGiven(bool as_given) { place_as_given_ = as_given; }
  // Brings the window in front of the others and activates it, as showing it does; for a window
  // that is already shown.
  void BringForward();

  // A window the user may resize, down to the minimum size (twips). It is never drawn smaller to
  // fit the screen: it takes the size the screen has room for, and on_resize lays it out anew.
  bool Resizable() const { return resizable_; }
  int MinWidth() const { return min_width_; }
  int MinHeight() const { return min_height_; }
  void SetResizable(int min_width, int min_height);
  // The user (or the desktop) moved or resized the resizable window: its geometry follows (no
  // smaller than its minimum), and on_resize runs when the size changed. False, changing
  // nothing, for a window that is not resizable.
  bool UserPlace(const Geometry& geometry);
  std::function<void()> on_resize;

  // The control that has the focus, or null.
  Control* Focus() const { return focus_; }

  // The user asks to close the window from its title bar. Runs on_close_request and returns
  // true, unless the Close command is removed.
  bool UserClose();
  std::function<void()> on_close_request;
  // The desktop asks to close the window whatever its Close command says: window managers that
  // draw a close button of their own, Alt+F4. A window that has its Close command goes as
  // UserClose says; one without it runs on_desktop_close, when it has one and is shown and
  // enabled (a disabled window takes no input, this neither). Returns whether anything ran.
  bool DesktopClose();
  std::function<void()> on_desktop_close;
  // Enter outside a box that takes it: clicks the button that has the focus, else the default
  // button. Esc clicks the cancel button.
  bool UserPressDefault();
  bool UserPressCancel();

  // Controls in the order they were created.
  const std::vector<Control*>& Controls() const { return controls_; }
  // A control by its full name: "TextMessageGR", "LabelFontNew(3)".
  Control* Find(std::string_view full_name) const;

  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  // The window's own properties first, then every control's, one `Name.Property=value` a line,
  // values escaped as dump_format.h says.
  std::vector<std::string> Dump() const;
  PropertyList Properties() const;
  std::optional<std::string> PropertyValue(std::string_view property) const;

 private:
  friend class Control;
  friend class Frame;

  void Register(Control* control);
  void Unregister(Control* control);
  bool MoveFocus(Control* control);
  // Drops the focus when its owner can no longer hold it (hidden or disabled).
  void CheckFocus();
  void NotifyControl(Control& control, Property property);
  void NotifyWindow(Property property);

  const std::string name_;
  std::string caption_;
  Geometry geometry_;
  bool visible_ = false;
  bool enabled_ = true;
  bool topmost_ = false;
  bool close_removed_ = false;
  std::string place_beside_;
  bool place_as_given_ = false;
  bool resizable_ = false;
  int min_width_ = 0;
  int min_height_ = 0;
  Control* focus_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<Observer*> observers_;
};

}  // namespace pemo
