// Registers the compiled-in images.
#include "resources/portrait_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function, which rcc defines at global scope, so it
// has to be used outside any namespace.
static void RegisterPortraitsResource() {
  Q_INIT_RESOURCE(portraits);
  Q_INIT_RESOURCE(icons);
}

namespace pemo {

void InitPortraitResources() {
  static const bool registered = (RegisterPortraitsResource(), true);
  (void)registered;
}

}  // namespace pemo
