/*
 * Runs Fontconfig's FcInit on its own thread; Wait joins it once, and the destructor waits too.
 */
#include "ui/qt/font_configuration_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace pemo {

FontConfigurationWarmUp::FontConfigurationWarmUp() : reader_([] { FcInit(); }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp() { Wait(); }

void FontConfigurationWarmUp::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace pemo
