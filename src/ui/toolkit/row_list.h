// A list of rows in columns, as a table view shows it. The rows are not stored here: the owner
// says how many there are and gives each cell's text when asked, so a list of tens of thousands
// of rows costs nothing until a row is drawn. A cell's text is bytes; a column may name the
// script whose code page shows them (message texts), the others are plain ASCII. A row is drawn
// in one line: a line break (CR LF) of a cell shows as the sign "⏎".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/control.h"

namespace pemo {

class RowList : public Control {
 public:
  RowList(Window& window, std::string name, int index = -1);

  const std::vector<std::string>& Columns() const { return columns_; }
  void SetColumns(std::vector<std::string> headers);
  // The script a column's bytes are shown through, or -1 for plain ASCII.
  int ColumnScript(int column) const;
  void SetColumnScript(int column, int script);

  int RowCount() const { return row_count_; }
  // Every row may have changed: the view asks for the cells again.
  void ResetRows(int row_count);
  // One row's cells changed; the others stay as they are.
  void RowChanged(int row);
  // The row the last RowChanged named, for the observers.
  int ChangedRow() const { return changed_row_; }

  // The cell's text, from the owner (empty without a provider or outside the list).
  std::string CellText(int row, int column) const;
  std::function<std::string(int row, int column)> cell_text;
  // The colour a row's text is drawn in (red + 256 * green + 65536 * blue); black without it.
  int RowColor(int row) const;
  std::function<int(int row)> row_color;

  // The selected row, or -1. Set from the program it raises nothing.
  int SelectedRow() const { return selected_row_; }
  void SetSelectedRow(int row);

  // The user chose a row (a click, or Enter on it): it is selected, then on_choose runs.
  bool UserChoose(int row);
  std::function<void(int row)> on_choose;
  // The user moved the selection without choosing (arrow keys): the selection follows, then
  // on_select runs.
  bool UserSelect(int row);
  std::function<void(int row)> on_select;

 protected:
  void AppendProperties(PropertyList& properties) const override;
  bool TakesFocus() const override { return true; }

 private:
  std::vector<std::string> columns_;
  std::vector<int> column_scripts_;
  int row_count_ = 0;
  int changed_row_ = -1;
  int selected_row_ = -1;
};

}  // namespace pemo
