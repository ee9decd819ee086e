// The Qt view of a model list: a table view over a model that asks the list for each cell
// only when it is drawn, so a list of tens of thousands of rows opens at once. A click or Enter
// on a row chooses it; the arrow keys only move the selection.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "ui/qt/control_views.h"
#include "ui/toolkit/row_list.h"

namespace pemo {

// The rows of a RowList as Qt's item model sees them.
class RowListModel : public QAbstractTableModel {
 public:
  explicit RowListModel(RowList& list, QObject* parent);

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void ResetRows();
  void RowChanged(int row);

 private:
  RowList& list_;
};

class RowListView : public QTableView, public ControlView {
 public:
  RowListView(RowList& list, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return list_; }
  void Update(Property property) override;
  void UpdateAll() override;
  Qt::FocusPolicy NormalFocusPolicy() const override { return Qt::StrongFocus; }

  // The text a cell shows: message bytes through the column's code page, line breaks as "⏎".
  QString ShownCell(int row, int column) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowSelection();
  void ShareColumns();

  RowList& list_;
  RowListModel* model_;
  bool syncing_ = false;
  int shared_width_ = -1;  // the width the columns were last shared out for
};

}  // namespace pemo
