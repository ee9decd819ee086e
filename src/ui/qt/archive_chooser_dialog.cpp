/*
 * Shows the archive's entries as rows, hides those the typed text does not match, and hands back
 * the name of the entry opened. Each row carries its entry's index in the stored request, which
 * links the list, the filter result and the final choice. The Open button and a double click go
 * through the same method, which records the name before accepting, so the caller asks for the
 * choice after the dialog has finished.
 */
#include "ui/qt/archive_chooser_dialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pemo {
namespace {

// The length is passed explicitly, so a zero byte does not cut the text short. Each byte becomes
// one Latin-1 character, matching the conversion back in ApplyFilter.
QString Text(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

ArchiveChooserDialog::ArchiveChooserDialog(ArchiveChooserRequest request, QWidget* parent)
    : QDialog(parent), request_(std::move(request)) {
  // The parameter has been moved from by now; everything below reads the member request_.
  setWindowTitle(Text(request_.title));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(QStringLiteral("Type to filter by name or character:"), this);
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("ArchiveChooserFilter"));
  prompt->setBuddy(filter_);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("ArchiveChooserList"));
  list_->setColumnCount(3);
  list_->setHeaderLabels(
      {QStringLiteral("Name"), QStringLiteral("Character"), QStringLiteral("Messages")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (std::size_t i = 0; i < request_.entries.size(); ++i) {
    const ArchiveChooserEntry& entry = request_.entries[i];
    auto* item = new QTreeWidgetItem(
        list_, {Text(entry.name), Text(entry.character), QString::number(entry.messages)});
    // Kept as data on the Name column, so a row finds its entry without relying on its text, which
    // may occur twice.
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
  layout->addWidget(prompt);
  layout->addWidget(filter_);
  layout->addWidget(list_);
  layout->addWidget(buttons_);
  resize(520, 480);

  connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OpenCurrent(); });
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    OpenButton()->setEnabled(current != nullptr && !current->isHidden());
  });
  // Goes to OpenCurrent rather than straight to accept, which would close the dialog with no name
  // recorded.
  connect(buttons_, &QDialogButtonBox::accepted, this, [this] { OpenCurrent(); });
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The arrows move through the list while the typing goes on in the filter box.
  filter_->installEventFilter(this);
  // Run once the rows, the buttons and the connections exist: it sets the first current row and
  // the state of the Open button.
  ApplyFilter();
  filter_->setFocus();
}

bool ArchiveChooserDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
        key == Qt::Key_PageDown) {
      // The list handles the key, and returning true keeps the filter box from acting on it as
      // well.
      QCoreApplication::sendEvent(list_, event);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ArchiveChooserDialog::ApplyFilter() {
  const QByteArray typed = filter_->text().toLatin1();
  const std::vector<std::size_t> shown =
      FilterArchiveEntries(request_.entries, std::string_view(typed.constData(), typed.size()));
  // Turns the list of matching indexes into one flag per entry: with three entries and matches 0
  // and 2 the flags are true, false, true, and the middle row is hidden.
  std::vector<bool> visible(request_.entries.size(), false);
  for (const std::size_t i : shown) visible[i] = true;
  QTreeWidgetItem* first = nullptr;
  for (int row = 0; row < list_->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    const auto index = item->data(0, Qt::UserRole).toULongLong();
    item->setHidden(!visible[index]);
    if (visible[index] && first == nullptr) first = item;
  }
  QTreeWidgetItem* current = list_->currentItem();
  // A current row that still matches is kept; otherwise the first visible row takes over. With no
  // match at all, first is null and the list has no current row.
  if (current == nullptr || current->isHidden()) list_->setCurrentItem(first);
  if (list_->currentItem() != nullptr) list_->currentItem()->setSelected(true);
  // Set here too, because a current row that stays the same sends no currentItemChanged signal.
  OpenButton()->setEnabled(list_->currentItem() != nullptr && !list_->currentItem()->isHidden());
}

void ArchiveChooserDialog::OpenCurrent() {
  QTreeWidgetItem* current = list_->currentItem();
  // With no visible current row the dialog simply stays open.
  if (current == nullptr || current->isHidden()) return;
  chosen_ = request_.entries[current->data(0, Qt::UserRole).toULongLong()].name;
  accept();
}

std::optional<std::string> ArchiveChooserDialog::Chosen() const {
  // A cancelled dialog, or one not yet finished, gives nothing.
  if (result() != QDialog::Accepted) return std::nullopt;
  return chosen_;
}

}  // namespace pemo
