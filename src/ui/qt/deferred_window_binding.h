// A model window whose widgets are made the first time it is shown: a start then pays only for
// the windows it shows (the main window), not for the confirmation, About, Help and message list
// windows, which most runs open late or never. Once made, the binding lives as long as this.
#pragma once

#include <memory>

#include "ui/qt/window_binding.h"
#include "ui/toolkit/property.h"
#include "ui/toolkit/window.h"

namespace pemo {

class ImageStore;

class DeferredWindowBinding : public Observer {
 public:
  // As for WindowBinding: `images` may be null and must outlive this, as must the window.
  DeferredWindowBinding(Window& window, const ImageStore* images);
  ~DeferredWindowBinding() override;
  DeferredWindowBinding(const DeferredWindowBinding&) = delete;
  DeferredWindowBinding& operator=(const DeferredWindowBinding&) = delete;

  // The binding once the window has been shown; null before.
  WindowBinding* Binding() const { return binding_.get(); }

  void OnPropertyChanged(Control& control, Property property) override;
  void OnWindowPropertyChanged(Window& window, Property property) override;

 private:
  Window& window_;
  const ImageStore* images_;
  std::unique_ptr<WindowBinding> binding_;
};

}  // namespace pemo
