/*
 * Adds up each row's length and flags in one pass, relying on row.bad already being current, then
 * lays the file out for its size.
 */
#include "text/totals.h"

namespace pemo {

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

}  // namespace pemo
