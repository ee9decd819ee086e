// The one file-dialog object: title, initial directory, proposed file name and filter go in,
// the chosen path comes back and stays on the object. The dialog itself is the host's.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/toolkit/control.h"

namespace pemo {

enum class FileDialogMode { kOpen, kSave };

struct FileDialogRequest {
  FileDialogMode mode = FileDialogMode::kOpen;
  std::string title;
  std::string initial_directory;
  std::string file_name;  // the proposed name
  std::string filter;     // "description|pattern|description|pattern"

  friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

// Whoever shows real (or scripted) file dialogs.
class FileDialogHost {
 public:
  virtual ~FileDialogHost() = default;
  // The chosen path, or the empty text when the user cancels.
  virtual std::string RunFileDialog(const FileDialogRequest& request) = 0;
};

// One entry of a filter: "Text files (*.tmf)" and "*.tmf". A pattern may list several
// patterns separated by ";".
struct FileFilterEntry {
  std::string description;
  std::string pattern;

  friend bool operator==(const FileFilterEntry&, const FileFilterEntry&) = default;
};

// Splits "description|pattern|..." into its pairs. A description without a pattern gets an
// empty pattern; empty text gives no entries.
std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter);

class CommonDialog : public Control {
 public:
  CommonDialog(Window& window, std::string name, FileDialogHost* host = nullptr);

  void SetHost(FileDialogHost* host) { host_ = host; }

  const std::string& DialogTitle() const { return title_; }
  void SetDialogTitle(std::string title);
  const std::string& InitDir() const { return initial_directory_; }
  void SetInitDir(std::string directory);
  // Before a dialog: the proposed name. After it: the chosen path, empty after a cancel.
  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string file_name);
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string filter);

  // Shows the dialog and returns the chosen path (also kept as FileName); empty on cancel or
  // without a host.
  std::string ShowOpen() { return Show(FileDialogMode::kOpen); }
  std::string ShowSave() { return Show(FileDialogMode::kSave); }

 protected:
  void AppendProperties(PropertyList& properties) const override;

 private:
  std::string Show(FileDialogMode mode);

  FileDialogHost* host_;
  std::string title_;
  std::string initial_directory_;
  std::string file_name_;
  std::string filter_;
};

}  // namespace pemo
