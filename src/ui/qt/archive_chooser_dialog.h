// The chooser of a dialogue file inside the game's archive: a list of its dialogue files (name,
// character, number of messages) under a box whose text filters the list as the user types.
// Enter or a double click opens the file; Esc or Cancel cancels.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <optional>
#include <string>

#include "ui/archive_chooser.h"

namespace pemo {

class ArchiveChooserDialog : public QDialog {
 public:
  explicit ArchiveChooserDialog(ArchiveChooserRequest request, QWidget* parent = nullptr);

  // The entry the user picked, after the dialog was accepted.
  std::optional<std::string> Chosen() const;

  QLineEdit* FilterBox() const { return filter_; }
  QTreeWidget* List() const { return list_; }
  QPushButton* OpenButton() const { return buttons_->button(QDialogButtonBox::Open); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyFilter();
  void OpenCurrent();

  ArchiveChooserRequest request_;
  QLineEdit* filter_;
  QTreeWidget* list_;
  QDialogButtonBox* buttons_;
  std::optional<std::string> chosen_;
};

}  // namespace pemo
