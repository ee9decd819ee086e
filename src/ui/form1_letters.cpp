// What the new-message box tells the translator besides its validity: control codes that differ
// from the original's, lines the game shows otherwise than meant, letters the game cannot draw
// and letters typed in otherwise than typed (the box's script names the game font its bytes are
// drawn with).
#include <initializer_list>
#include <string>
#include <vector>

#include "layout/message_checks.h"
#include "text/code_order.h"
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

// A message that keeps the number of its original's codes but not their values or their order
// is valid, and still not what the game's animations and voice files expect.
std::string CodeOrderNote(const MessageRow* row) {
  const std::string warning = row == nullptr ? std::string() : CodeOrderWarning(*row);
  return warning.empty() ? warning : "Warning: " + warning;
}

// What the game shows otherwise than the translator meant, a warning a line.
std::string LayoutNotes(const EditSession& session) {
  std::string notes;
  for (const std::string& warning : LayoutWarnings(session.CheckOf(session.CurrentRow()))) {
    if (!notes.empty()) notes += "\r\n";
    notes += "Warning: " + warning;
  }
  return notes;
}

// The notes one under the other, leaving out the empty ones.
std::string JoinNotes(std::initializer_list<std::string> notes) {
  std::string joined;
  for (const std::string& note : notes) {
    if (note.empty()) continue;
    if (!joined.empty()) joined += "\r\n";
    joined += note;
  }
  return joined;
}

}  // namespace

void Form1::NoteUndrawnLetters() {
  TextMessageGR.SetToolTip(JoinNotes({NewMessageProblemNote(), CodeOrderNote(CurrentRow()),
                                      LayoutNotes(session_), UndrawnWarning(TextMessageGR)}));
}

void Form1::NoteTypedLetters(const std::u32string& rejected,
                             const std::vector<LetterReplacement>& replaced) {
  const CodePage page = CodePageForScript(TextMessageGR.GetFont().script);
  TextMessageGR.SetToolTip(JoinNotes(
      {NewMessageProblemNote(), CodeOrderNote(CurrentRow()), LayoutNotes(session_),
       NotTypedNote(rejected, page), ReplacedNote(replaced, page), UndrawnWarning(TextMessageGR)}));
}

}  // namespace pemo
