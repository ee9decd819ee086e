// Why a new message is invalid, in the words a translator reads: what the message holds, where,
// and what the game takes instead.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/message_table.h"
#include "text/validation.h"

namespace pemo {

// The reason for the first rule the new message breaks, for example "256 bytes: the game takes
// at most 255" or "2 control codes, the original has 3"; empty when the message is valid.
// Positions count bytes from 1, as the size counters do.
std::string ProblemReason(std::string_view new_message, std::string_view original, TextBlock block);
std::string ProblemReason(const MessageRow& row);

}  // namespace pemo
