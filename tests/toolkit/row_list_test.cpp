// The list control and the tooltips built only when read.
#include "ui/toolkit/row_list.h"

#include <gtest/gtest.h>

#include <string>

#include "recording_observer.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/window.h"

namespace pemo {
namespace {

using test_support::RecordingObserver;

TEST(RowList, AsksForCellsOnlyWhenReadAndReportsOneRow) {
  Window window("W");
  RowList list(window, "List");
  RecordingObserver observer;
  window.AddObserver(&observer);
  int asked = 0;
  // The list holds no cell texts and calls this function when a cell is read; the counter shows
  // when that happens.
  list.cell_text = [&asked](int row, int column) {
    ++asked;
    return std::to_string(row) + ":" + std::to_string(column);
  };
  list.SetColumns({"A", "B"});
  list.ResetRows(30000);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(list.CellText(2, 1), "2:1");
  // Rows run from 0 to 29999 and columns from 0 to 1. Reads outside give an empty text without
  // calling cell_text, so the count stays at 1.
  EXPECT_EQ(list.CellText(30000, 0), "");
  EXPECT_EQ(list.CellText(0, 2), "");
  EXPECT_EQ(asked, 1);
  observer.events.clear();
  list.RowChanged(7);
  // The event only says "List.Row"; an observer has to ask ChangedRow() which row it was.
  EXPECT_EQ(list.ChangedRow(), 7);
  list.RowChanged(30000);  // outside: nothing
  EXPECT_EQ(observer.events, (std::vector<std::string>{"List.Row"}));
  // The observer is destroyed before the window, so it is taken off first.
  window.RemoveObserver(&observer);
}

TEST(RowList, ChoosingSelectsThenRunsTheHandlerAndNeedsAReachableList) {
  Window window("W");
  RowList list(window, "List");
  list.SetColumns({"A"});
  list.ResetRows(3);
  int chosen = -1;
  list.on_choose = [&chosen](int row) { chosen = row; };
  EXPECT_FALSE(list.UserChoose(1));  // the window is hidden
  window.Show();
  EXPECT_TRUE(list.UserChoose(1));
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(list.SelectedRow(), 1);
  // Three rows end at index 2, so 3 is refused.
  EXPECT_FALSE(list.UserChoose(3));
  // Resetting the marker shows that UserSelect moves the selection without running on_choose.
  chosen = -1;
  EXPECT_TRUE(list.UserSelect(2));
  EXPECT_EQ(chosen, -1);
  EXPECT_EQ(list.SelectedRow(), 2);
  // Fewer rows drop a selection past the end; the program sets it without any event.
  list.ResetRows(2);
  EXPECT_EQ(list.SelectedRow(), -1);
  list.SetSelectedRow(0);
  EXPECT_EQ(chosen, -1);
  // No cell_text is set on this list, so the row reads as empty.
  EXPECT_EQ(list.PropertyValue("Row(1)"), "");
  EXPECT_EQ(list.PropertyValue("RowCount"), "2");
}

TEST(ToolTipSource, IsBuiltWhenReadNotWhenItChanges) {
  Window window("W");
  Label label(window, "Count");
  RecordingObserver observer;
  window.AddObserver(&observer);
  int built = 0;
  label.SetToolTipSource([&built] {
    ++built;
    return std::string("1, 2, 3");
  });
  for (int i = 0; i < 5; ++i) label.ToolTipSourceChanged();
  EXPECT_EQ(built, 0);
  // One report for setting the source and one for each of the five change notices.
  EXPECT_EQ(observer.events.size(), 6u);
  EXPECT_EQ(label.ToolTip(), "1, 2, 3");
  EXPECT_EQ(label.PropertyValue("ToolTipText"), "1, 2, 3");
  // Nothing is cached: ToolTip() and PropertyValue() each ran the source once.
  EXPECT_EQ(built, 2);
  // A text set drops the source.
  label.SetToolTip("");
  EXPECT_FALSE(label.HasToolTipSource());
  EXPECT_EQ(label.ToolTip(), "");
  EXPECT_EQ(built, 2);
  window.RemoveObserver(&observer);
}

}  // namespace
}  // namespace pemo
