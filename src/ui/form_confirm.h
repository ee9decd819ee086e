// The confirmation window: a dark-red question with Yes and No. It is modal only in effect: the
// main window is disabled while it shows, and Yes carries out the pending action that the main
// window recorded in ConfirmAction.
#pragma once

#include "ui/toolkit/button.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/window.h"

namespace pemo {

class FormConfirm {
 public:
  FormConfirm();

  // Loading the window afresh: its design size and message, hidden; Yes and No alone.
  void Reset();
  // The three answers of the question at Exit: Yes, No and Cancel side by side, Esc on Cancel.
  void ShowCancel(int buttons_top);

  Window window{"FormConfirm"};
  Label Label1;
  Button btnYes;
  Button btnNo;
  Button btnCancel;
};

}  // namespace pemo
