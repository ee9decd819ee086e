// The translator's overview from the message boxes: the keys that find the next blank or
// invalid message and press the file commands, and what the new-message box says of the
// message's problems.
#include <vector>

#include "order/custom_order.h"
#include "text/problem_reason.h"
#include "text/validation.h"
#include "ui/form1.h"
#include "ui/toolkit/keys.h"

namespace pemo {
namespace {

// The rows by "Real A/A", so that walking an order looks each message up at once.
std::vector<const MessageRow*> RowsByRealIndex(const MessageTable& table) {
  std::vector<const MessageRow*> rows(static_cast<std::size_t>(table.real_message_count) + 1,
                                      nullptr);
  for (const MessageRow& row : table.rows) {
    if (row.real_index > 0 && row.real_index < static_cast<int>(rows.size())) {
      rows[static_cast<std::size_t>(row.real_index)] = &row;
    }
  }
  return rows;
}

const MessageRow* RowAt(const std::vector<const MessageRow*>& rows, int real_index) {
  if (real_index <= 0 || real_index >= static_cast<int>(rows.size())) return nullptr;
  return rows[static_cast<std::size_t>(real_index)];
}

}  // namespace

bool Form1::OverviewKey(int key, int shift) {
  const bool backwards = (shift & shift::kShift) != 0;
  if (key == key::kF7) {
    MoveToState(MessageState::kBlank, !backwards);
  } else if (key == key::kF8) {
    MoveToState(MessageState::kInvalid, !backwards);
  } else if (key == key::kS && shift == shift::kCtrl) {
    if (btnSaveFile[0]->Enabled()) SaveTMF(TmfTarget::kNewMessages);
  } else if (key == key::kO && shift == shift::kCtrl) {
    if (btnOpenFile.Enabled()) LoadTMF();
  } else {
    return false;
  }
  return true;
}

void Form1::MoveToState(MessageState state, bool forward) {
  const MessageTable& table = session_.Table();
  const std::vector<const MessageRow*> rows = RowsByRealIndex(table);
  const int step = forward ? 1 : -1;
  if (CustomOrderInForce()) {
    const int length = CustomOrderLength(table);
    for (int position = Slider2.Value() + step; position >= 1 && position <= Slider2.Max();
         position += step) {
      const MessageRow* at = RowAt(rows, position);
      if (at == nullptr) continue;
      const std::optional<int> message = WholeNumber(at->smf_index);
      if (!message || *message < 1 || *message > length) continue;
      const MessageRow* row = RowAt(rows, *message);
      if (row != nullptr && StateOf(*row) == state) {
        Slider2.SetValue(position);
        ShowCustomPosition();
        break;
      }
    }
  } else {
    for (int message = Slider1.Value() + step; message >= 1 && message <= Slider1.Max();
         message += step) {
      const MessageRow* row = RowAt(rows, message);
      if (row != nullptr && StateOf(*row) == state) {
        Slider1.SetValue(message);
        ShowMessage();
        break;
      }
    }
  }
  FocusNewMessageBox();
}

std::string Form1::NewMessageProblemNote() const {
  const MessageRow* row = CurrentRow();
  if (row == nullptr) return {};
  const std::string reason = ProblemReason(*row);
  return reason.empty() ? reason : "Invalid: " + reason;
}

void Form1::ShowLengthLimit() {
  // "Total size" of the new message turns red while no record of the game can hold it.
  const MessageRow* row = CurrentRow();
  bool too_long = false;
  if (row != nullptr) {
    const MessageProblem problem = pemo::ValidateMessage(*row).problem;
    too_long =
        problem == MessageProblem::kTooLong || problem == MessageProblem::kCutsceneNameTooLong;
  }
  LabelCharactersNumberGR.SetForeColor(too_long ? kRed : kBlack);
}

}  // namespace pemo
