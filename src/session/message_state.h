// Where a message stands in the translation: done, still blank, or invalid. The edit session
// tells each message's state from its texts as they are now (EditSession::StateOf), so a message
// merged from a translation file is known for what it is before it was ever shown.
#pragma once

#include <string_view>

namespace pemo {

// Blank: the original is not empty and the new message is. Invalid: the new message breaks a
// rule of ValidateMessage, or the game cannot lay it out. Done: everything else.
enum class MessageState { kDone, kBlank, kInvalid };

// "done", "blank", "invalid".
std::string_view StateName(MessageState state);

}  // namespace pemo
