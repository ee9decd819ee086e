#include "ui/qt/deferred_window_binding.h"

namespace pemo {

DeferredWindowBinding::DeferredWindowBinding(Window& window, const ImageStore* images)
    : window_(window), images_(images) {
  if (window_.Visible()) {
    binding_ = std::make_unique<WindowBinding>(window_, images_);
  } else {
    window_.AddObserver(this);
  }
}

DeferredWindowBinding::~DeferredWindowBinding() { window_.RemoveObserver(this); }

void DeferredWindowBinding::OnPropertyChanged(Control&, Property) {}

void DeferredWindowBinding::OnWindowPropertyChanged(Window& window, Property property) {
  if (binding_ || property != Property::kVisible || !window.Visible()) return;
  // The binding shows the window as it is made, from the model's state as it is now. It joins
  // the observers being told of this change too, and showing a shown window changes nothing;
  // this one stays among them, doing nothing, so that none after it is passed over.
  binding_ = std::make_unique<WindowBinding>(window_, images_);
}

}  // namespace pemo
