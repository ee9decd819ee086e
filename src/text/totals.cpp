#include "text/totals.h"

namespace pemo {
namespace {

template <typename Pred>
std::string RealIndexList(const MessageTable& table, Pred pred) {
  std::string list;
  for (const MessageRow& row : table.rows) {
    if (!pred(row)) continue;
    if (!list.empty()) list += ", ";
    list += CellText(row, Column::kRealIndex);
  }
  return list;
}

}  // namespace

NewFileTotals ComputeNewFileTotals(const MessageTable& table, const DialogueHeader& header) {
  NewFileTotals totals;
  for (const MessageRow& row : table.rows) {
    totals.new_text_size += row.NewLength();
    if (IsBlankMessage(row)) ++totals.blank_message_count;
    totals.invalid_message_count += row.bad;
  }
  totals.layout = ComputeDogLayout(header, table.rows);
  totals.new_file_size = totals.layout.file_size;
  return totals;
}

int CountInvalidMessages(const MessageTable& table) {
  int count = 0;
  for (const MessageRow& row : table.rows) count += row.bad;
  return count;
}

std::string BlankMessageList(const MessageTable& table) {
  return RealIndexList(
      table, [](const MessageRow& row) { return row.NewLength() == 0 && row.real_index != 0; });
}

std::string InvalidMessageList(const MessageTable& table) {
  return RealIndexList(table, [](const MessageRow& row) { return row.bad == 1; });
}

}  // namespace pemo
