// The Help window: the keys of the two message boxes. It keeps its close button, and the main
// window stays usable while it shows.
#pragma once

#include <array>
#include <memory>

#include "ui/toolkit/button.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/window.h"

namespace pemo {

inline constexpr int kHelpRows = 10;

class FormHelp {
 public:
  FormHelp();

  Window window{"FormHelp"};
  Label LabelHeading;
  std::array<std::unique_ptr<Label>, kHelpRows> LabelKey;
  std::array<std::unique_ptr<Label>, kHelpRows> LabelDescription;
  Button cmdOK;
};

}  // namespace pemo
