#include "ui/form_confirm.h"

#include "ui/form1.h"

namespace pemo {

FormConfirm::FormConfirm()
    : Label1(window, "Label1"),
      btnYes(window, "btnYes"),
      btnNo(window, "btnNo"),
      btnCancel(window, "btnCancel") {
  Reset();
}

void FormConfirm::Reset() {
  window.Hide();
  window.SetEnabled(true);
  window.SetCaption("Confirmation");
  window.Move(0, 0, 3870, 1560);
  Label1.Move(240, 120, 3375, 4000);
  Label1.SetForeColor(kDarkRed);
  Label1.SetCaption("There are invalid messages...");
  btnYes.Move(420, 1040, 1215, 375);
  btnYes.SetCaption("Yes");
  btnNo.Move(2220, 1040, 1215, 375);
  btnNo.SetCaption("No");
  btnCancel.Move(2580, 1040, 1035, 375);
  btnCancel.SetCaption("Cancel");
  btnCancel.SetVisible(false);
  btnCancel.SetCancel(false);
  // Esc answers No; Enter presses whichever button has the focus, Yes when the window opens.
  btnNo.SetCancel(true);
}

void FormConfirm::ShowCancel(int buttons_top) {
  // Three buttons in the width that holds two: each a little narrower, the gaps kept even.
  btnYes.Move(240, buttons_top, 1035, 375);
  btnNo.Move(1410, buttons_top, 1035, 375);
  btnCancel.Move(2580, buttons_top, 1035, 375);
  btnCancel.SetVisible(true);
  // Esc keeps the user in the program, which loses nothing.
  btnNo.SetCancel(false);
  btnCancel.SetCancel(true);
}

}  // namespace pemo
