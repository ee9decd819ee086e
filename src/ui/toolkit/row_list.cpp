/*
 * Keeps the state of a table view (headers, row count, selection) while cell texts and row colours
 * come from the owner's callbacks at the moment they are asked for. Program setters store the new
 * value and then notify observers, who read it back through the getters. The User* methods first
 * test that input is accepted and the row exists, then select through the same setter and run the
 * owner's callback.
 */
#include "ui/toolkit/row_list.h"

#include <utility>

namespace pemo {

RowList::RowList(Window& window, std::string name, int index)
    : Control(window, ControlKind::kRowList, std::move(name), index) {}

void RowList::SetColumns(std::vector<std::string> headers) {
  if (headers == columns_) return;
  columns_ = std::move(headers);
  // New headers drop every column's script back to -1, so SetColumnScript has to come after
  // SetColumns.
  column_scripts_.assign(columns_.size(), -1);
  Notify(Property::kRows);
}

int RowList::ColumnScript(int column) const {
  if (column < 0 || column >= static_cast<int>(column_scripts_.size())) return -1;
  return column_scripts_[static_cast<std::size_t>(column)];
}

void RowList::SetColumnScript(int column, int script) {
  if (column < 0 || column >= static_cast<int>(column_scripts_.size())) return;
  int& stored = column_scripts_[static_cast<std::size_t>(column)];
  if (stored == script) return;
  stored = script;
  Notify(Property::kRows);
}

void RowList::ResetRows(int row_count) {
  row_count_ = row_count < 0 ? 0 : row_count;
  // A selection past the new end is dropped: with 4 rows left, row 3 stays selected and row 4
  // becomes -1. Observers hear of it only through kRows, without kValue.
  if (selected_row_ >= row_count_) selected_row_ = -1;
  Notify(Property::kRows);
}

void RowList::RowChanged(int row) {
  if (row < 0 || row >= row_count_) return;
  // Stored before the notification, because kRow carries no row number and observers read it from
  // ChangedRow.
  changed_row_ = row;
  Notify(Property::kRow);
}

std::string RowList::CellText(int row, int column) const {
  if (!cell_text || row < 0 || row >= row_count_ || column < 0 ||
      column >= static_cast<int>(columns_.size())) {
    return {};
  }
  return cell_text(row, column);
}

int RowList::RowColor(int row) const {
  if (!row_color || row < 0 || row >= row_count_) return 0;
  return row_color(row);
}

void RowList::SetSelectedRow(int row) {
  if (row < -1 || row >= row_count_) row = -1;
  if (row == selected_row_) return;
  selected_row_ = row;
  Notify(Property::kValue);
}

bool RowList::UserChoose(int row) {
  if (!AcceptsUserInput() || row < 0 || row >= row_count_) return false;
  // Choosing the row that is already selected notifies nobody, yet on_choose still runs.
  SetSelectedRow(row);
  if (on_choose) on_choose(row);
  return true;
}

bool RowList::UserSelect(int row) {
  if (!AcceptsUserInput() || row < 0 || row >= row_count_) return false;
  SetSelectedRow(row);
  if (on_select) on_select(row);
  return true;
}

void RowList::AppendProperties(PropertyList& properties) const {
  std::string headers;
  for (const std::string& header : columns_) {
    if (!headers.empty()) headers += " | ";
    headers += header;
  }
  properties.emplace_back("Columns", headers);
  properties.emplace_back("RowCount", std::to_string(row_count_));
  properties.emplace_back("SelectedRow", std::to_string(selected_row_));
  // Every row, its cells joined as the headers are, so that a script can check any of them.
  for (int row = 0; row < row_count_; ++row) {
    std::string cells;
    for (int column = 0; column < static_cast<int>(columns_.size()); ++column) {
      if (column > 0) cells += " | ";
      cells += CellText(row, column);
    }
    properties.emplace_back("Row(" + std::to_string(row) + ")", cells);
  }
}

}  // namespace pemo
