/*
 * Gives the table its display text, both column headers and cells, and looks rows up by their real
 * number. Nothing here changes a row; the lookup returns a pointer into the rows vector, so it
 * holds only until that vector reallocates or drops the row.
 */
#include "dialogue/message_table.h"

#include <utility>

namespace pemo {
namespace {

std::string NumberOrEmpty(int value) { return value == 0 ? std::string() : std::to_string(value); }

}  // namespace

std::string_view ColumnHeader(Column column) {
  // Indexed by the enum's value, so the order must follow Column: kBad is 9 and picks the tenth
  // text, "Bad".
  static constexpr std::string_view kHeaders[kColumnCount] = {"Real A/A",
                                                              "A/A",
                                                              "Block",
                                                              "Number in block",
                                                              "Real number in block",
                                                              "Original message",
                                                              "New message",
                                                              "Original length",
                                                              "New length",
                                                              "Bad",
                                                              "1st cc",
                                                              "2nd cc",
                                                              "3rd cc",
                                                              "SMF A/A"};
  return kHeaders[static_cast<int>(column)];
}

std::string CellText(const MessageRow& row, Column column) {
  // Only the two real numbers go through NumberOrEmpty; a 0 in the other numeric columns is a real
  // value and shows as "0". Control bytes are widened to int by to_string, so 65 shows as "65",
  // not "A".
  switch (column) {
    case Column::kRealIndex:
      return NumberOrEmpty(row.real_index);
    case Column::kIndex:
      return std::to_string(row.index);
    case Column::kBlock:
      return std::to_string(BlockNumber(row.block));
    case Column::kNumberInBlock:
      return std::to_string(row.number_in_block);
    case Column::kRealNumberInBlock:
      return NumberOrEmpty(row.real_number_in_block);
    case Column::kOriginalMessage:
      return row.original_message.str();
    case Column::kNewMessage:
      return row.new_message;
    case Column::kOriginalLength:
      return std::to_string(row.OriginalLength());
    case Column::kNewLength:
      return std::to_string(row.NewLength());
    case Column::kBad:
      return std::to_string(row.bad);
    case Column::kFirstCc:
      return std::to_string(row.control_bytes[0]);
    case Column::kSecondCc:
      return std::to_string(row.control_bytes[1]);
    case Column::kThirdCc:
      return std::to_string(row.control_bytes[2]);
    case Column::kSmfIndex:
      return row.smf_index;
  }
  return {};
}

const MessageRow* MessageTable::FindByRealIndex(int real_index) const {
  // 0 marks rows without a real number, so searching for it would return the first of those.
  if (real_index <= 0) return nullptr;
  for (const MessageRow& row : rows) {
    if (row.real_index == real_index) return &row;
  }
  return nullptr;
}

MessageRow* MessageTable::FindByRealIndex(int real_index) {
  // as_const selects the const overload; without it this function would call itself endlessly.
  // Casting const away is sound because this table is not const.
  return const_cast<MessageRow*>(std::as_const(*this).FindByRealIndex(real_index));
}

}  // namespace pemo
