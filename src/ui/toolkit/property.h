// The properties a model control reports to its observers, and the observer interface the Qt
// binding implements to follow the model.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pemo {

class Control;
class Window;

// What changed. One value may stand for a group (kGeometry: left, top, width and height).
enum class Property {
  kGeometry,
  kVisible,
  kEnabled,
  kToolTip,
  kCaption,
  kText,
  kSelection,
  kForeColor,
  kFont,
  kAlignment,
  kValue,
  kRange,
  kBorder,
  kPicture,
  kDefaultButton,
  kDialog,
  kContainer,
  kFocus,
  kTopmost,
  kCloseRemoved,
  kRepaint,
  kBringForward,  // a window comes in front of the others and takes the activation
  kRows,          // a list's rows (all of them) or columns
  kRow,           // one row of a list
};

std::string_view PropertyName(Property property);

// Receives every property change of a window and of its controls, after the new value is in
// place and before the control's own change handling runs. An observer only reads the model;
// user input goes back through the controls' User* methods.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void OnPropertyChanged(Control& control, Property property) = 0;
  virtual void OnWindowPropertyChanged(Window& window, Property property) = 0;
};

// A control's state as (property name, value text) pairs, in a fixed order.
using PropertyList = std::vector<std::pair<std::string, std::string>>;

}  // namespace pemo
