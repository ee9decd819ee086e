// Feeds any bytes to the custom-order reader and the navigation over what it read. The first
// byte chooses the number of messages and whether the custom order is in force; the rest is the
// file. Nothing may crash, a failure leaves no entry, and every answer names a real message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "order/custom_order.h"
#include "order/smf_reader.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

pemo::MessageTable TableOf(int messages) {
  pemo::MessageTable table;
  for (int k = 1; k <= messages; ++k) {
    // An empty message before every fifth one, as dialogue files have them.
    if (k % 5 == 0) {
      pemo::MessageRow empty;
      empty.index = static_cast<int>(table.rows.size()) + 1;
      table.rows.push_back(empty);
    }
    pemo::MessageRow row;
    row.index = static_cast<int>(table.rows.size()) + 1;
    row.real_index = k;
    row.original_message = "m" + std::to_string(k);
    table.rows.push_back(row);
  }
  table.real_message_count = messages;
  table.real_messages_in_block[0] = messages;
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  if (size == 0) return 0;
  const int messages = data[0] % 64;
  const bool in_force = (data[0] & 64) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  MessageTable table = TableOf(messages);
  const SmfLoadResult result = ReadSmf(bytes, table, in_force);
  if (!result.ok) {
    Require(result.error_code == kSmfErrorTooFewLines || result.error_code == kSmfErrorNotANumber);
    for (const MessageRow& row : table.rows) Require(row.smf_index.empty());
    return 0;
  }
  if (in_force && messages > 0) Require(MessageAtCustomPosition(table, 1).has_value());
  for (int k = 0; k <= messages + 1; ++k) {
    const std::optional<int> message = MessageAtCustomPosition(table, k);
    Require(!message || (*message >= 1 && *message <= messages));
    const std::optional<int> position = CustomPositionOfMessage(table, k);
    Require(!position || (*position >= 1 && *position <= messages));
  }
  return 0;
}
