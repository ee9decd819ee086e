// The translator's overview from the message boxes: the keys that find the next blank or
// invalid message and press the file commands, and what the new-message box says of the
// message's problems.
#include <vector>

#include "order/custom_order.h"
#include "text/validation.h"
#include "ui/form1.h"
#include "ui/form_message_list.h"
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

int RowIndex(const MessageTable& table, const MessageRow* row) {
  return static_cast<int>(row - table.rows.data());
}

}  // namespace

bool Form1::OverviewKey(int key, int shift) {
  const bool backwards = (shift & shift::kShift) != 0;
  if (key == key::kF7) {
    MoveToState(MessageState::kBlank, !backwards);
  } else if (key == key::kF8) {
    MoveToState(MessageState::kInvalid, !backwards);
  } else if (key == key::kF9) {
    ShowMessageList(false);
  } else if (key == key::kF && shift == shift::kCtrl) {
    ShowMessageList(true);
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
      if (row != nullptr && session_.StateOf(RowIndex(table, row)) == state) {
        Slider2.SetValue(position);
        ShowCustomPosition();
        break;
      }
    }
  } else {
    for (int message = Slider1.Value() + step; message >= 1 && message <= Slider1.Max();
         message += step) {
      const MessageRow* row = RowAt(rows, message);
      if (row != nullptr && session_.StateOf(RowIndex(table, row)) == state) {
        Slider1.SetValue(message);
        ShowMessage();
        break;
      }
    }
  }
  FocusNewMessageBox();
}

std::string Form1::NewMessageProblemNote() const {
  if (CurrentRow() == nullptr) return {};
  const std::string reason = session_.ProblemReasonOf(session_.CurrentRow());
  return reason.empty() ? reason : "Invalid: " + reason;
}

void Form1::ShowLengthLimit() {
  // "Total size" of the new message turns red while no record of the game can hold it.
  const MessageRow* row = CurrentRow();
  bool too_long = false;
  if (row != nullptr) {
    const MessageProblem problem = session_.ProblemOf(session_.CurrentRow());
    too_long =
        problem == MessageProblem::kTooLong || problem == MessageProblem::kCutsceneNameTooLong;
  }
  LabelCharactersNumberGR.SetForeColor(too_long ? kRed : kBlack);
}

namespace {

ListOptions ListOptionsOf(const Form1& form) {
  ListOptions options;
  options.hide_codes = form.CheckHideControlCharacters.Checked();
  options.custom_order = form.CustomOrderInForce();
  options.original_script = form.TextMessageGB.GetFont().script;
  options.new_script = form.TextMessageGR.GetFont().script;
  options.character_name = form.CharacterName;
  return options;
}

}  // namespace

void Form1::ShowMessageList(bool focus_search) {
  FocusNewMessageBox();
  FormMessageList& list = *message_list_;
  const bool first = !list.window.Visible();
  if (first) {
    // Where the user left it in an earlier run, else beside the main window at its design size.
    if (const std::optional<Geometry> place = places_.Read(list.window.Name())) {
      list.window.Move(place->left, place->top, place->width, place->height);
      list.window.SetPlaceAsGiven(true);
    }
    // Built when it opens: while hidden it follows nothing, which keeps typing as fast as ever.
    list.Refill(session_, ListOptionsOf(*this));
    listed_version_ = session_.TableVersion();
    list.FollowCurrent(session_.CurrentRow());
    list.window.Show();
    ApplyAlwaysOnTop(list.window);
  } else {
    list.window.BringForward();
  }
  if (focus_search) {
    list.TextSearch.SetFocus();
    list.TextSearch.SetSelection(0, static_cast<int>(list.TextSearch.Text().size()));
  } else {
    list.ListMessages.SetFocus();
  }
}

void Form1::CloseMessageList() {
  Window& list = message_list_->window;
  if (!list.Visible()) return;
  // Its size and place as the user left them, for the next time it opens (in this run the
  // window keeps them anyway).
  places_.Write(list.Name(), list.GetGeometry());
  list.Hide();
}

void Form1::SyncMessageList(bool current_row_changed) {
  FormMessageList& list = *message_list_;
  if (!list.window.Visible()) return;
  const ListOptions options = ListOptionsOf(*this);
  if (listed_version_ != session_.TableVersion() || !(options == list.Options())) {
    list.Refill(session_, options);
    listed_version_ = session_.TableVersion();
  } else if (current_row_changed) {
    list.RowChanged(session_.CurrentRow());
  }
  list.FollowCurrent(session_.CurrentRow());
}

void Form1::ChooseListedMessage(int real_index) {
  // As the slider would: the main window must take input, and every rule of showing applies.
  if (!window.Enabled() || !Slider1.Visible()) return;
  Slider1.SetValue(real_index);
  ShowMessage();
  // The translator goes on typing the chosen message.
  window.BringForward();
  FocusNewMessageBox();
}

}  // namespace pemo
