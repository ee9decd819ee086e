/*
 * Tells whether a message to translate still reads as its original, and gives each state its word.
 */
#include "session/message_state.h"

#include "text/control_codes.h"

namespace pemo {

bool StillItsOriginal(const MessageRow& row) {
  if (row.block == TextBlock::kCutscene || row.OriginalLength() <= 1) return false;
  if (std::string_view(row.new_message) != row.original_message.view()) return false;
  return !HideControlCodes(row.original_message).empty();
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
  // Reached only by a value outside the three, which then reads as done.
  return "done";
}

}  // namespace pemo
