/*
 * Maps each change kind to a fixed text name, with a fallback for values outside the enumeration.
 */
#include "ui/toolkit/property.h"

namespace pemo {

// The views point at string literals, so a caller may keep them for the life of the program.
std::string_view PropertyName(Property property) {
  // Without a default label, a compiler that checks enum switches can point out an enumerator that
  // has no case here.
  switch (property) {
    case Property::kGeometry:
      return "Geometry";
    case Property::kVisible:
      return "Visible";
    case Property::kEnabled:
      return "Enabled";
    case Property::kToolTip:
      // This text differs from the enumerator's spelling, so a comparison by name has to use
      // ToolTipText.
      return "ToolTipText";
    case Property::kCaption:
      return "Caption";
    case Property::kText:
      return "Text";
    case Property::kSelection:
      return "Selection";
    case Property::kForeColor:
      return "ForeColor";
    case Property::kFont:
      return "Font";
    case Property::kAlignment:
      return "Alignment";
    case Property::kValue:
      return "Value";
    case Property::kRange:
      return "Range";
    case Property::kBorder:
      return "Border";
    case Property::kPicture:
      return "Picture";
    case Property::kDefaultButton:
      return "DefaultButton";
    case Property::kDialog:
      return "Dialog";
    case Property::kContainer:
      return "Container";
    case Property::kFocus:
      return "Focus";
    case Property::kTopmost:
      return "Topmost";
    case Property::kCloseRemoved:
      return "CloseRemoved";
    case Property::kRepaint:
      return "Repaint";
    case Property::kRows:
      return "Rows";
    case Property::kRow:
      return "Row";
    case Property::kBringForward:
      return "BringForward";
  }
  // Reached when an integer cast to Property matches no enumerator.
  return "Unknown";
}

}  // namespace pemo
