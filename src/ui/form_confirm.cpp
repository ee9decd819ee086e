#include "ui/form_confirm.h"

#include "ui/form1.h"

namespace pemo {

FormConfirm::FormConfirm()
    : Label1(window, "Label1"), btnYes(window, "btnYes"), btnNo(window, "btnNo") {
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
  // Esc answers No; Enter presses whichever button has the focus, Yes when the window opens.
  btnNo.SetCancel(true);
}

}  // namespace pemo
