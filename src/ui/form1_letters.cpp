// What the new-message box tells the translator about letters the game cannot draw: the box's
// script names the game font its bytes are drawn with.
#include "text/code_pages.h"
#include "text/font_notes.h"
#include "ui/form1.h"

namespace pemo {
namespace {

std::string UndrawnWarning(const TextBox& box) {
  const std::string warning =
      UndrawnBytesWarning(box.Text(), CodePageForScript(box.GetFont().script));
  return warning.empty() ? warning : "Warning: " + warning;
}

}  // namespace

void Form1::NoteUndrawnLetters() { TextMessageGR.SetToolTip(UndrawnWarning(TextMessageGR)); }

void Form1::NoteNotTypedCharacters(const std::u32string& characters) {
  std::string tip = NotTypedNote(characters, CodePageForScript(TextMessageGR.GetFont().script));
  const std::string warning = UndrawnWarning(TextMessageGR);
  if (!tip.empty() && !warning.empty()) tip += "\r\n";
  TextMessageGR.SetToolTip(tip + warning);
}

}  // namespace pemo
