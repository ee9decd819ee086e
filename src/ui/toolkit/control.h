// The base of every model control: name, geometry in twips, visibility, enabled state, tooltip,
// focus, and the reporting of property changes to the window's observers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/toolkit/property.h"

namespace pemo {

class Frame;
class Window;

enum class ControlKind {
  kTextBox,
  kLabel,
  kCheckBox,
  kOptionButton,
  kButton,
  kFrame,
  kSlider,
  kProgressBar,
  kPictureBox,
  kCommonDialog,
  kRowList,
  kLayoutPreview,
};

std::string_view ControlKindName(ControlKind kind);

// Left, top, width and height in twips (1440 to the inch), relative to the container.
struct Geometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const Geometry&, const Geometry&) = default;
};

// A control registers itself with its window on construction and leaves it on destruction, so
// the window must outlive its controls (declare it first). Controls are neither copied nor moved:
// handlers and the binding hold on to them.
class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }  // "LabelFontNew"
  int Index() const { return index_; }               // -1 outside a control array
  std::string FullName() const;                      // "LabelFontNew(3)" or "TextMessageGR"
  Window& GetWindow() const { return window_; }
  Frame* Container() const { return container_; }

  const Geometry& GetGeometry() const { return geometry_; }
  int Left() const { return geometry_.left; }
  int Top() const { return geometry_.top; }
  int Width() const { return geometry_.width; }
  int Height() const { return geometry_.height; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void Move(int left, int top, int width, int height);
  void SetGeometry(const Geometry& geometry);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The tooltip: the text set, or what the source builds now.
  const std::string& ToolTip() const;
  // Setting a text drops the source.
  void SetToolTip(std::string tool_tip);
  // A tooltip built only when it is read (shown, or asked for), for one that is costly to build
  // and would change with every keystroke.
  void SetToolTipSource(std::function<std::string()> source);
  bool HasToolTipSource() const { return static_cast<bool>(tool_tip_source_); }
  // What the source builds may have changed: the observers hear of it, nothing is built.
  void ToolTipSourceChanged();

  // Visible and enabled here and in every container, in a visible, enabled window: what a user
  // can reach. Every User* method does nothing and returns false otherwise.
  bool AcceptsUserInput() const;
  // Whether SetFocus can succeed: a kind that takes the focus, visible and enabled here and in
  // every container, in a visible window.
  bool CanReceiveFocus() const;

  // Moves the window's focus here: LostFocus on the control that had it, then GotFocus here.
  // Giving the focus to the control that already has it raises nothing. False (and nothing
  // happens) when the control cannot take the focus, e.g. while the window is still hidden.
  bool SetFocus();
  bool HasFocus() const;
  // The user moved the focus here (a click or Tab in the real window).
  bool UserFocus();

  // A hook for the binding: the control should be redrawn now. Changes nothing.
  void Repaint();

  std::function<void()> on_got_focus;
  std::function<void()> on_lost_focus;

  // Every property with its value text, geometry first; see dump_format.h for the text forms.
  PropertyList Properties() const;
  // One property's value by its dump name ("Caption", "Left"), unescaped.
  std::optional<std::string> PropertyValue(std::string_view property) const;

 protected:
  Control(Window& window, ControlKind kind, std::string name, int index);

  // Reports a change to the window's observers.
  void Notify(Property property);
  virtual void AppendProperties(PropertyList& properties) const = 0;
  virtual bool TakesFocus() const { return false; }

 private:
  friend class Frame;
  friend class Window;

  // Visible and enabled here and in every container.
  bool ReachableInWindow() const;

  Window& window_;
  const ControlKind kind_;
  const std::string name_;
  const int index_;
  Frame* container_ = nullptr;
  Geometry geometry_;
  bool visible_ = true;
  bool enabled_ = true;
  mutable std::string tool_tip_;  // the source's text, when there is one, as last read
  std::function<std::string()> tool_tip_source_;
};

}  // namespace pemo
