/*
 * Maps positions of a custom order to messages and back by scanning the number cells of the
 * message table, with nothing cached between calls. The two directions read a cell differently:
 * going to a message demands a whole number within the order's length, while coming back accepts
 * any cell that begins with the number.
 */
#include "order/custom_order.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace pemo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the digits from position on; stops growing past the range of a row number, which no
// position or message can exceed, so a long run of digits cannot overflow.
int ReadDigits(std::string_view text, std::size_t& position) {
  constexpr int kBeyondAnyRow = 1'000'000;
  int value = 0;
  for (; position < text.size() && IsDigit(text[position]); ++position) {
    // A value of 999,999 can still take one digit, so the result stays at or below 9,999,999.
    // Later digits are passed over but still consumed, as WholeNumber needs the position after the
    // whole run.
    if (value < kBeyondAnyRow) value = value * 10 + (text[position] - '0');
  }
  return value;
}

}  // namespace

int LeadingNumber(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size() && IsBlank(text[position])) ++position;
  return ReadDigits(text, position);
}

std::optional<int> WholeNumber(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size() && IsBlank(text[position])) ++position;
  const std::size_t first_digit = position;
  const int value = ReadDigits(text, position);
  // Tells a cell without digits from one that holds 0.
  if (position == first_digit) return std::nullopt;
  while (position < text.size() && IsBlank(text[position])) ++position;
  if (position != text.size()) return std::nullopt;
  return value;
}

int CustomOrderLength(const MessageTable& table) {
  long long length = 0;
  for (int count : table.real_messages_in_block) length += count;
  return static_cast<int>(std::clamp<long long>(length, 0, INT_MAX));
}

std::optional<int> MessageAtCustomPosition(const MessageTable& table, int position) {
  if (position < 1) return std::nullopt;
  const MessageRow* row = table.FindByRealIndex(position);
  if (row == nullptr) return std::nullopt;
  const std::optional<int> message = WholeNumber(row->smf_index);
  if (!message || *message < 1 || *message > CustomOrderLength(table)) return std::nullopt;
  return message;
}

std::optional<int> CustomPositionOfMessage(const MessageTable& table, int message) {
  if (message < 1) return std::nullopt;
  std::optional<int> position;
  for (const MessageRow& row : table.rows) {
    // Later rows overwrite earlier matches. A cell "3x" counts as message 3 here, though
    // MessageAtCustomPosition gives nothing for it.
    if (row.real_index > 0 && LeadingNumber(row.smf_index) == message) position = row.real_index;
  }
  return position;
}

}  // namespace pemo
