// The About window: what the program is, thanks, the links and a picture; OK is the only way
// out, and the main window is disabled while it shows.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/toolkit/button.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/picture_box.h"
#include "ui/toolkit/window.h"

namespace pemo {

inline constexpr int kLinkCount = 7;

class FormAbout {
 public:
  FormAbout();

  // Fills the description and the link table; an empty address leaves its link greyed.
  void Load(const std::array<std::string, kLinkCount>& addresses);
  const std::string& LinkAddress(int index) const { return addresses_[index]; }

  Window window{"FormAbout"};
  Label LabelTitle;
  Label LabelVersion;
  Frame Line1;
  Label Label3;
  Frame Line2;
  Label LabelRelativeLinks;
  std::array<std::unique_ptr<Label>, kLinkCount> LabelLink;
  std::array<std::unique_ptr<Label>, 2> link_dashes;
  Frame Line3;
  PictureBox PictureAbout;
  Button cmdOK;

 private:
  std::array<std::string, kLinkCount> addresses_;
};

// The addresses of the About window's links, from the file links.ini beside the program: one
// "index=address" line each; missing or unreadable entries stay empty.
std::array<std::string, kLinkCount> ReadLinkAddresses(const std::string& program_directory);

// Only web addresses are opened.
bool IsOpenableLink(const std::string& address);

}  // namespace pemo
