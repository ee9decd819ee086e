/*
 * Copies plain text into a buffer that copies can share and views that; empty text allocates
 * nothing.
 */
#include "dialogue/shared_text.h"

#include <ostream>

namespace pemo {

SharedText::SharedText(std::string_view text) {
  if (text.empty()) return;
  bytes_ = std::make_shared<const std::string>(text);
  text_ = *bytes_;
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.view(); }

}  // namespace pemo
