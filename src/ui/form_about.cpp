/*
 * Builds a fixed-layout window whose seven links share one index: captions, positions, labels and
 * stored addresses all use the numbers 0 to 6. The constructor places every control but leaves the
 * description and the addresses to Load, which stores the addresses and enables a link if
 * IsOpenableLink accepts its address. ReadLinkAddresses supplies such an array from links.ini, and
 * its result can go straight to Load. A missing file, a failed parse or an absent entry ends as an
 * empty string, which then shows as a disabled link.
 */
#include "ui/form_about.h"

#include "files/file_io.h"
#include "settings/settings_file.h"
#include "ui/form1.h"
#include "ui/paths.h"

namespace pemo {
namespace {

constexpr int kGreen = Rgb(0, 128, 0);

Font AboutFont(double size, bool bold, bool underline = false) {
  Font font;
  font.face = "MS Sans Serif";
  font.size = size;
  font.weight = bold ? 700 : 400;
  font.underline = underline;
  return font;
}

// The position in this list is the number that links.ini uses for the address, so reordering the
// captions would pair them with the wrong addresses.
constexpr std::array<const char*, kLinkCount> kLinkCaptions = {
    "Homepage of FOTAQ creator Bram Kosteli",
    "Homepage of FOTAQ creator Arno Velt",
    "ScummVM",
    "Flight of the Amazon Queen Wiki",
    "Tovarin",
    "Tovarin forums",
    "ScummVM forums"};

}  // namespace

FormAbout::FormAbout()
    : LabelTitle(window, "LabelTitle"),
      LabelVersion(window, "LabelVersion"),
      Line1(window, "Line1"),
      Label3(window, "Label3"),
      Line2(window, "Line2"),
      LabelRelativeLinks(window, "LabelRelativeLinks"),
      Line3(window, "Line3"),
      PictureAbout(window, "PictureAbout"),
      cmdOK(window, "cmdOK") {
  window.SetCaption(" About Pemo");
  window.Move(0, 0, 5190, 7980);
  LabelTitle.Move(120, 120, 4830, 405);
  LabelTitle.SetFont(AboutFont(14.25, true));
  LabelTitle.SetForeColor(kDarkRed);
  LabelTitle.SetAlignment(Alignment::kCenter);
  LabelTitle.SetCaption("PEMO dialogue editor");
  LabelVersion.Move(120, 540, 4830, 255);
  LabelVersion.SetFont(AboutFont(8.25, true));
  LabelVersion.SetAlignment(Alignment::kCenter);
  LabelVersion.SetCaption("v.1.0");
  Line1.Move(120, 870, 4830, 30);
  Label3.Move(240, 990, 4590, 1755);
  Label3.SetFont(AboutFont(8.25, false));
  Line2.Move(120, 2820, 4830, 30);
  LabelRelativeLinks.Move(240, 2940, 4590, 255);
  LabelRelativeLinks.SetFont(AboutFont(8.25, true, true));
  LabelRelativeLinks.SetForeColor(kGreen);
  LabelRelativeLinks.SetCaption("Relative links:");
  // Five rows: 0; 1; 3; 2 - 6; 4 - 5.
  struct Place {
    int left, top, width;
  };
  // Tops step by 300 from 3300 to 4500 and labels are 255 high, which leaves 45 between rows.
  // Links 2 and 4 are narrow because 6 and 5 share their rows.
  constexpr std::array<Place, kLinkCount> kPlaces = {{{240, 3300, 4590},
                                                      {240, 3600, 4590},
                                                      {240, 4200, 1455},
                                                      {240, 3900, 4590},
                                                      {240, 4500, 1455},
                                                      {1935, 4500, 2895},
                                                      {1935, 4200, 2895}}};
  for (int i = 0; i < kLinkCount; ++i) {
    LabelLink[i] = std::make_unique<Label>(window, "LabelLink", i);
    LabelLink[i]->Move(kPlaces[i].left, kPlaces[i].top, kPlaces[i].width, 255);
    LabelLink[i]->SetFont(AboutFont(8.25, false, true));
    LabelLink[i]->SetForeColor(Rgb(0, 0, 255));
    LabelLink[i]->SetCaption(kLinkCaptions[i]);
  }
  for (int i = 0; i < 2; ++i) {
    link_dashes[i] = std::make_unique<Label>(window, "LabelDash", i);
    // Each dash fills the gap in a shared row: the left link ends at 240 + 1455 = 1695, and 1695 +
    // 240 = 1935 is where the right link starts.
    link_dashes[i]->Move(1695, i == 0 ? 4200 : 4500, 240, 255);
    link_dashes[i]->SetFont(AboutFont(8.25, false));
    link_dashes[i]->SetAlignment(Alignment::kCenter);
    link_dashes[i]->SetCaption("-");
  }
  Line3.Move(120, 4890, 4830, 30);
  // Picture and button share a centre line: 2115 + 480 = 2595, half the window's width of 5190.
  PictureAbout.Move(2115, 5100, 960, 960);
  cmdOK.Move(1987, 6600, 1215, 375);
  cmdOK.SetCaption("OK");
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
}

void FormAbout::Load(const std::array<std::string, kLinkCount>& addresses) {
  Label3.SetCaption(
      "Pemo is a dialogue editor for .DOG files from the game Flight of the Amazon Queen and "
      "Flight of the Amazon Queen Interview and Demo.\r\n"
      "Thanks to everyone who tested Pemo and sent corrections.\r\n");
  // Stored before the loop, which reads the member; LinkAddress later returns the same strings.
  addresses_ = addresses;
  for (int i = 0; i < kLinkCount; ++i) {
    LabelLink[i]->SetEnabled(IsOpenableLink(addresses_[i]));
    // The tooltip gets the address even when the link was just disabled.
    LabelLink[i]->SetToolTip(addresses_[i]);
  }
}

// Works as a chain of early returns: whichever step fails, the caller still gets seven strings,
// the unfilled ones empty.
std::array<std::string, kLinkCount> ReadLinkAddresses(const std::string& program_directory) {
  std::array<std::string, kLinkCount> addresses;
  const FileReadResult file = ReadFileBytes(JoinPath(program_directory, "links.ini"));
  if (!file.ok) return addresses;
  const auto values = ParseSettingsFile(file.bytes);
  if (!values) return addresses;
  for (const SettingsValue& value : *values) {
    std::string name = value.name;
    // Drops everything up to the last slash, so a name such as "links/3" counts as "3" whatever
    // stands before it.
    if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    // Takes one digit from '0' to '6'; "7" and "10" are ignored. The one-character test would have
    // to change if kLinkCount grew beyond ten.
    if (name.size() == 1 && name[0] >= '0' && name[0] < '0' + kLinkCount) {
      // When a number occurs twice, the later entry overwrites the earlier one.
      addresses[name[0] - '0'] = value.value;
    }
  }
  return addresses;
}

bool IsOpenableLink(const std::string& address) {
  auto starts_with = [&](std::string_view prefix) {
    if (address.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      char c = address[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  return starts_with("http://") || starts_with("https://");
}

}  // namespace pemo
