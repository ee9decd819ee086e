// An observer for tests that writes down every change report as "Name.Property".
#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/control.h"
#include "ui/toolkit/property.h"
#include "ui/toolkit/window.h"

namespace pemo::test_support {

class RecordingObserver : public Observer {
 public:
  void OnPropertyChanged(Control& control, Property property) override {
    events.push_back(control.FullName() + "." + std::string(PropertyName(property)));
  }
  void OnWindowPropertyChanged(Window& window, Property property) override {
    events.push_back(window.Name() + "." + std::string(PropertyName(property)));
  }

  std::vector<std::string> events;
};

}  // namespace pemo::test_support
