/*
 * Holds the settings of a file dialog and passes them to a host that runs it. ShowOpen and
 * ShowSave both end in Show, which bundles the stored texts into one request and writes the answer
 * back over the file name. ParseFileFilter works apart from the control, on any filter text.
 */
#include "ui/toolkit/common_dialog.h"

#include <utility>

namespace pemo {

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The bound is inclusive because start equals the size after a trailing bar: "a|" must give the
  // parts "a" and "".
  while (start <= filter.size()) {
    const std::size_t bar = filter.find('|', start);
    const std::size_t end = bar == std::string_view::npos ? filter.size() : bar;
    parts.emplace_back(filter.substr(start, end - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  std::vector<FileFilterEntry> entries;
  // The loop above has made one empty part even from empty text, which would become a blank entry
  // here.
  if (filter.empty()) return entries;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    entries.push_back({parts[i], i + 1 < parts.size() ? parts[i + 1] : std::string()});
  }
  return entries;
}

CommonDialog::CommonDialog(Window& window, std::string name, FileDialogHost* host)
    : Control(window, ControlKind::kCommonDialog, std::move(name), -1), host_(host) {
  SetVisible(false);
}

void CommonDialog::SetDialogTitle(std::string title) {
  if (title == title_) return;
  title_ = std::move(title);
  Notify(Property::kDialog);
}

void CommonDialog::SetInitDir(std::string directory) {
  if (directory == initial_directory_) return;
  initial_directory_ = std::move(directory);
  Notify(Property::kDialog);
}

void CommonDialog::SetFileName(std::string file_name) {
  if (file_name == file_name_) return;
  file_name_ = std::move(file_name);
  Notify(Property::kDialog);
}

void CommonDialog::SetFilter(std::string filter) {
  if (filter == filter_) return;
  filter_ = std::move(filter);
  Notify(Property::kDialog);
}

std::string CommonDialog::Show(FileDialogMode mode) {
  std::string chosen;
  if (host_ != nullptr) {
    chosen = host_->RunFileDialog({mode, title_, initial_directory_, file_name_, filter_});
  }
  // A cancel or a missing host also clears the proposed name, so a caller that wants it again must
  // set it before the next dialog.
  SetFileName(chosen);
  return chosen;
}

void CommonDialog::AppendProperties(PropertyList& properties) const {
  properties.emplace_back("DialogTitle", title_);
  properties.emplace_back("InitDir", initial_directory_);
  properties.emplace_back("FileName", file_name_);
  properties.emplace_back("Filter", filter_);
}

}  // namespace pemo
