// Where a message stands in the translation: done, still blank, or invalid. The edit session
// tells each message's state from its texts as they are now (EditSession::StateOf), so a message
// merged from a translation file is known for what it is before it was ever shown.
#pragma once

#include <string_view>

#include "dialogue/message_table.h"

namespace pemo {

// Blank: the original is not empty and the new message is. Invalid: the new message breaks a
// rule of ValidateMessage, or the game cannot lay it out. Done: everything else.
enum class MessageState { kDone, kBlank, kInvalid };

// A done message whose new message is still its original although it is one to translate: not
// the cutscene's file name, a message of one character or one of control codes only, which stand
// as they are. A translation file of originals (pemo-batch extract) holds nothing else.
bool StillItsOriginal(const MessageRow& row);

// "done", "blank", "invalid".
std::string_view StateName(MessageState state);

}  // namespace pemo
