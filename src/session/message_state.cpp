#include "session/message_state.h"

namespace pemo {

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
