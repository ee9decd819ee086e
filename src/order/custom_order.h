// Navigation over a loaded custom order: from a position to its message and back.
#pragma once

#include <optional>
#include <string_view>

#include "dialogue/message_table.h"

namespace pemo {

// The numeric value of a cell: the number its text begins with after leading blanks, 0 when it
// begins with no digit (an empty cell is 0).
int LeadingNumber(std::string_view text);

// The whole number an entry holds: decimal digits with nothing but blanks around them, or
// nothing ("x", "3x", "2.5", "" are not whole numbers).
std::optional<int> WholeNumber(std::string_view text);

// The number of positions of the custom order: the sum of RealMessagesInBlock.
int CustomOrderLength(const MessageTable& table);

// The "Real A/A" of the message shown at custom position k: the whole number in "SMF A/A" of the
// row whose "Real A/A" is k. Nothing when no row has that position, or when its entry is not a
// whole number from 1 to the order's length: the window then stays on the message it shows.
std::optional<int> MessageAtCustomPosition(const MessageTable& table, int position);

// The custom position of message m: the "Real A/A" of the last row whose "SMF A/A" has the
// numeric value m. Nothing when no position lists it (always so while no order is loaded).
std::optional<int> CustomPositionOfMessage(const MessageTable& table, int message);

}  // namespace pemo
