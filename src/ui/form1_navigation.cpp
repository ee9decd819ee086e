// Moving between messages, in file order or in the custom order, and the commands that replace
// the new message wholesale, from their buttons and from the keys of both message boxes.
#include "order/custom_order.h"
#include "ui/form1.h"
#include "ui/toolkit/keys.h"

namespace pemo {

// A checked box counts only while it is visible. The answer picks the slider that the step
// commands and F5 move: Slider2 holds a position in the custom order, Slider1 a message number.
bool Form1::CustomOrderInForce() const {
  return CheckButtonsFollowCustomOrder.Visible() && CheckButtonsFollowCustomOrder.Checked();
}

// At the last position nothing is shown anew, but the focus still goes back to the new-message
// box.
void Form1::NextMessage() {
  if (CustomOrderInForce()) {
    if (Slider2.Value() < Slider2.Max()) {
      Slider2.SetValue(Slider2.Value() + 1);
      ShowCustomPosition();
    }
  } else if (Slider1.Value() < Slider1.Max()) {
    Slider1.SetValue(Slider1.Value() + 1);
    ShowMessage();
  }
  FocusNewMessageBox();
}

void Form1::PreviousMessage() {
  if (CustomOrderInForce()) {
    if (Slider2.Value() > 1) {
      Slider2.SetValue(Slider2.Value() - 1);
      ShowCustomPosition();
    }
  } else if (Slider1.Value() > 1) {
    Slider1.SetValue(Slider1.Value() - 1);
    ShowMessage();
  }
  FocusNewMessageBox();
}

// Slider2 must be set before the call. It keeps its position even when the entry names no message,
// so the next step goes on from there instead of sticking.
void Form1::ShowCustomPosition() {
  // An entry that names no message keeps the one shown.
  if (auto message = MessageAtCustomPosition(session_.Table(), Slider2.Value())) {
    Slider1.SetValue(*message);
    ShowMessage();
  }
}

void Form1::CopyOriginalMessage() {
  TextMessageGR.SetText(TextMessageGB.Text());
  FocusNewMessageBox();
}

void Form1::ClearMessage() {
  TextMessageGR.SetText("");
  FocusNewMessageBox();
}

void Form1::RestoreMessage() {
  TextMessageGR.SetText(restore_text_);
  ApplyControlCharacterDisplay();
  FocusNewMessageBox();
}

void Form1::BlockJump(int key) {
  for (const MessageRow& row : session_.Table().rows) {
    // Slider1 is set to real_index below and message numbers start at 1, so a row with 0 cannot be
    // a target.
    if (row.real_index == 0) continue;
    const int block = BlockNumber(row.block);
    // The first passing row in table order wins. With blocks 1, 1, 3, 4, F2 and F3 both stop at
    // the 3 and F4 at the 4; if no row passes, the shown message stays.
    const bool passes = key == key::kF2 ? block != 1 : key == key::kF3 ? block > 2 : block > 3;
    if (passes) {
      Slider1.SetValue(row.real_index);
      ShowMessage();
      break;
    }
  }
  FocusNewMessageBox();
}

void Form1::KeyDownGR(int& key, int& shift) {
  if (key == key::kA && shift == shift::kCtrl) {
    TextMessageGR.SetSelection(0, static_cast<int>(TextMessageGR.Text().size()));
  } else if (key == key::kPause) {
    ClearMessage();
  } else if (key == key::kF1) {
    Slider1.SetValue(1);
    ShowMessage();
    FocusNewMessageBox();
  } else if (key == key::kF2 || key == key::kF3 || key == key::kF4) {
    BlockJump(key);
  } else if (key == key::kF5) {
    if (CustomOrderInForce()) {
      Slider2.SetValue(Slider2.Max());
      ShowCustomPosition();
    } else {
      Slider1.SetValue(Slider1.Max());
      ShowMessage();
    }
    FocusNewMessageBox();
  } else if (key == key::kF10) {
    CopyOriginalMessage();
    key = 0;
    shift = 0;
    ApplyHighlight();
  } else if (key == key::kF11) {
    PreviousMessage();
  } else if (key == key::kF12) {
    NextMessage();
  } else if (key == key::kEscape) {
    // OverviewKey is asked last, so it sees only keys that no branch above has taken. It gets
    // copies of key and shift, which is why they are zeroed here.
    RestoreMessage();
  } else if (OverviewKey(key, shift)) {
    key = 0;
    shift = 0;
  }
}

void Form1::KeyDownGB(int& key, int& shift) {
  if (key == key::kA && shift == shift::kCtrl) {
    TextMessageGB.SetSelection(0, static_cast<int>(TextMessageGB.Text().size()));
  }
  // Both go on by reference, so a key zeroed there is zeroed for this caller too.
  KeyDownGR(key, shift);
}

}  // namespace pemo
