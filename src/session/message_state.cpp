/*
 * Works out a message's state from its row each time it is asked, storing nothing, and gives each
 * state its name.
 */
#include "session/message_state.h"

#include "text/validation.h"

namespace pemo {

MessageState StateOf(const MessageRow& row) {
  // Tested first, so a missing translation counts as blank whatever ValidateMessage would say.
  if (row.OriginalLength() > 0 && row.NewLength() == 0) return MessageState::kBlank;
  return ValidateMessage(row).valid() ? MessageState::kDone : MessageState::kInvalid;
}

std::string_view StateName(MessageState state) {
  switch (state) {
    case MessageState::kDone:
      return "done";
    case MessageState::kBlank:
      return "blank";
    case MessageState::kInvalid:
      return "invalid";
  }
  return "done";
}

}  // namespace pemo
