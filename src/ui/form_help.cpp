/*
 * Lays out a heading, a two-column table of keys with their descriptions, and an OK button, all in
 * the constructor. The rows come from a constant table, and one loop turns each entry into a pair
 * of labels. The table is text and binds no keys, so a changed shortcut needs its row edited here
 * as well.
 */
#include "ui/form_help.h"

#include "ui/form1.h"

namespace pemo {
namespace {

constexpr int kGreen = Rgb(0, 128, 0);

struct HelpRow {
  const char* key;
  const char* description;
};

// Needs exactly kHelpRows entries: one too many does not compile, while one too few leaves null
// pointers that would reach SetCaption.
constexpr std::array<HelpRow, kHelpRows> kRows = {{
    {"Esc", "Restores the message to how it was when selected"},
    {"F1", "Takes you to the first message of the first text block"},
    {"F2", "Takes you to the first message of the second text block"},
    {"F3", "Takes you to the first message of the third text block"},
    {"F4", "Takes you to the first message of the fourth text block"},
    {"F5", "Takes you to the last message"},
    {"F10", "Copies the original message to the new one"},
    {"F11", "Takes you to the previous message"},
    {"F12", "Takes you to the next message"},
    {"Pause/Break", "Clears the message"},
}};

}  // namespace

FormHelp::FormHelp() : LabelHeading(window, "LabelHeading"), cmdOK(window, "cmdOK") {
  window.SetCaption(" Help");
  window.Move(0, 0, 6960, 6510);
  Font heading;
  heading.face = "MS Sans Serif";
  heading.size = 18;
  heading.weight = 700;
  LabelHeading.Move(120, 120, 6600, 480);
  LabelHeading.SetFont(heading);
  LabelHeading.SetForeColor(kDarkRed);
  LabelHeading.SetAlignment(Alignment::kCenter);
  LabelHeading.SetCaption("Buttons");
  Font row_font;
  row_font.face = "MS Sans Serif";
  row_font.size = 8.25;
  row_font.weight = 700;
  for (int i = 0; i < kHelpRows; ++i) {
    // The tenth row starts at 840 + 420 * 9 = 4620 and ends at 4875, above the button at 5220. An
    // eleventh would span 5040 to 5295 and overlap it, so more rows mean moving the button.
    const int top = 840 + 420 * i;
    LabelKey[i] = std::make_unique<Label>(window, "LabelKey", i);
    LabelKey[i]->Move(360, top, 1455, 255);
    LabelKey[i]->SetFont(row_font);
    LabelKey[i]->SetForeColor(kGreen);
    LabelKey[i]->SetCaption(kRows[i].key);
    LabelDescription[i] = std::make_unique<Label>(window, "LabelDescription", i);
    LabelDescription[i]->Move(1935, top, 4785, 255);
    LabelDescription[i]->SetFont(row_font);
    LabelDescription[i]->SetForeColor(kGreen);
    LabelDescription[i]->SetCaption(kRows[i].description);
  }
  // Centred in the window: 2872 plus half of 1215 is about 3480, half of 6960.
  cmdOK.Move(2872, 5220, 1215, 375);
  cmdOK.SetCaption("OK");
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
}

}  // namespace pemo
