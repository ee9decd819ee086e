#include "ui/qt/row_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <array>

#include "text/code_pages.h"
#include "ui/qt/message_text.h"
#include "ui/qt/qt_conversions.h"

namespace pemo {
namespace {

constexpr char16_t kLineBreakSign = u'\u23CE';  // ⏎

}  // namespace

// --- RowListModel ---

RowListModel::RowListModel(RowList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {}

// Qt asks with a valid parent for the rows below a cell; a table has none, so only the invalid
// root index gets the real count.
int RowListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : list_.RowCount();
}

int RowListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(list_.Columns().size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // A cell too narrow for its text shows it whole as its tooltip.
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    const std::string bytes = list_.CellText(index.row(), index.column());
    const int script = list_.ColumnScript(index.column());
    const CodePage page = CodePageForScript(script);
    // A code among Hebrew letters reads as it does in the message boxes.
    QString text = script < 0
                       ? QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
                       : DocumentText(DisplayMessage(bytes, page), page);
    text.replace(QLatin1Char('\n'), QChar(kLineBreakSign));
    return text;
  }
  if (role == Qt::ForegroundRole) return ColorFromModel(list_.RowColor(index.row()));
  return {};
}

QVariant RowListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return {};
  const auto& columns = list_.Columns();
  if (section < 0 || section >= static_cast<int>(columns.size())) return {};
  return ProgramText(columns[static_cast<std::size_t>(section)]);
}

// Nothing stands between begin and end because the list already holds the new rows. A reset makes
// the view drop its selection and current cell, so callers follow it with ShowSelection.
void RowListModel::ResetRows() {
  beginResetModel();
  endResetModel();
}

void RowListModel::RowChanged(int row) {
  const int last = columnCount({}) - 1;
  // With no columns last is -1 and there is no cell to report.
  if (row < 0 || row >= list_.RowCount() || last < 0) return;
  emit dataChanged(index(row, 0), index(row, last));
}

// --- RowListView ---

RowListView::RowListView(RowList& list, QWidget* parent)
    : QTableView(parent), list_(list), model_(new RowListModel(list, this)) {
  setModel(model_);
  // The headers take the viewport's margins; the border lies over their outer pixel.
  setFrameShape(QFrame::NoFrame);
  new FrameLines(*this);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setTextElideMode(Qt::ElideRight);
  verticalHeader()->hide();
  // Every row is one line of the same height: the view never measures the rows' texts, which
  // keeps a large list quick to open and to scroll.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    if (!syncing_ && index.isValid()) list_.UserChoose(index.row());
  });
}

void RowListView::UpdateAll() {
  model_->ResetRows();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  ShareColumns();
  ShowSelection();
}

void RowListView::ShareColumns() {
  // Narrow number columns, wide message columns, and the state: shares of the width the view has
  // (each at least as wide as its heading), so that every column stays in sight however the
  // window is sized.
  static constexpr std::array<int, 6> kShares = {60, 40, 110, 230, 230, 200};
  const int columns = std::min(static_cast<int>(kShares.size()), model_->columnCount({}));
  if (columns <= 1) return;
  int total = 0;
  for (int i = 0; i < columns; ++i) total += kShares[static_cast<std::size_t>(i)];
  const int room = viewport()->width() > 0 ? viewport()->width() : width();
  shared_width_ = room;
  // The last column stretches over what is left.
  for (int i = 0; i + 1 < columns; ++i) {
    const int share = room * kShares[static_cast<std::size_t>(i)] / total;
    setColumnWidth(i, std::max(share, horizontalHeader()->sectionSizeHint(i)));
  }
}

void RowListView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  if (viewport()->width() != shared_width_) ShareColumns();
}

void RowListView::Update(Property property) {
  switch (property) {
    case Property::kRows:
      model_->ResetRows();
      ShowSelection();
      break;
    case Property::kRow:
      // Only this row's cells are redrawn, so selection and scroll position stay.
      model_->RowChanged(list_.ChangedRow());
      break;
    case Property::kValue:
      ShowSelection();
      break;
    default:
      break;
  }
}

void RowListView::ShowSelection() {
  syncing_ = true;
  const int row = list_.SelectedRow();
  if (row < 0) {
    clearSelection();
  } else {
    // Moving the current cell along with the selection lets the arrow keys go on from the list's
    // row.
    const QModelIndex index = model_->index(row, 0);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
  }
  syncing_ = false;
}

QString RowListView::ShownCell(int row, int column) const {
  return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

void RowListView::keyPressEvent(QKeyEvent* event) {
  // Enter is accepted even without a current row; passed on, it would reach the window and press
  // its default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    const QModelIndex current = currentIndex();
    if (current.isValid()) list_.UserChoose(current.row());
    event->accept();
    return;
  }
  // The table moves its current cell first; the list hears of it only if the row differs from its
  // own, so a key that moves nothing reports nothing.
  QTableView::keyPressEvent(event);
  const QModelIndex current = currentIndex();
  if (current.isValid() && current.row() != list_.SelectedRow()) list_.UserSelect(current.row());
}

}  // namespace pemo
