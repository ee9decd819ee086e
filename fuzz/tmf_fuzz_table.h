// The message table the TMF fuzzer and its seed writer share: a few dozen rows with some empty
// originals, numbered densely at first and then with numbers around and beyond 1000, so every
// form of line number is met without the cost of copying a thousand rows per input.
#pragma once

#include <array>
#include <string>

#include "dialogue/message_table.h"

namespace pemo {

inline MessageTable TmfFuzzTable() {
  constexpr std::array<int, 10> kLargeNumbers{998,  999,  1000,  1001,  1099,
                                              1234, 9999, 10000, 32766, 32767};
  MessageTable table;
  auto add = [&table](int real_index, int block) {
    MessageRow row;
    row.index = static_cast<int>(table.rows.size()) + 1;
    row.block = static_cast<TextBlock>(block);
    row.real_index = real_index;
    if (real_index > 0) {
      row.original_message = "Line " + std::to_string(real_index) + "*01 of the talk";
      ++table.real_messages_in_block[block - 1];
      ++table.real_message_count;
      if (real_index % 3 == 0) row.new_message = "Zeile " + std::to_string(real_index);
    }
    table.rows.push_back(std::move(row));
  };
  for (int k = 1; k <= 40; ++k) {
    if (k % 9 == 4) add(0, k <= 20 ? 1 : 2);
    add(k, k <= 20 ? 1 : 2);
  }
  for (int number : kLargeNumbers) add(number, 4);
  add(0, 4);
  return table;
}

}  // namespace pemo
