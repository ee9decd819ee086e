// The desktop behind the Platform seam: Qt's own file dialogs, message boxes with OK, our font
// dialog, images through QImageReader (kept in an ImageStore for the picture boxes), links
// through the desktop's handler, and the window flags, which the bindings apply.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/platform.h"
#include "ui/qt/image_store.h"

namespace pemo {

class QtPlatform : public Platform {
 public:
  // The program's directory is the executable's, unless one is given (the program gives the
  // one LocateProgramDirectory chose).
  explicit QtPlatform(std::optional<std::string> program_directory = std::nullopt);

  // When set, these answer in place of the real dialogs and the desktop's link handler (tests
  // set them; the program does not).
  std::function<std::string(const FileDialogRequest&)> file_dialog_hook;
  std::function<void(const std::string& text, const std::string& title, MessageIcon icon)>
      message_box_hook;
  std::function<FontDialogResult(const FontDialogRequest&)> font_dialog_hook;
  std::function<bool(const QUrl&)> open_url_hook;
  std::function<std::optional<std::string>(const ArchiveChooserRequest&)> chooser_hook;

  const ImageStore& Images() const { return images_; }

  std::string RunFileDialog(const FileDialogRequest& request) override;
  void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  FontDialogResult ShowFontDialog(const FontDialogRequest& request) override;
  std::optional<std::string> ChooseArchiveEntry(const ArchiveChooserRequest& request) override;
  std::optional<ImageHandle> LoadImage(const std::string& path) override;
  std::optional<ImageHandle> BuiltInImage(std::string_view name) override;
  bool OpenLink(const std::string& target) override;
  void PlaceTopmost(Window& window, bool topmost) override;
  void RemoveCloseCommand(Window& window) override;
  void EndProgram() override;
  bool EndRequested() const override { return end_requested_; }
  std::string ProgramDirectory() const override;

 private:
  std::optional<std::string> program_directory_;
  ImageStore images_;
  std::map<std::string, ImageHandle, std::less<>> built_in_;
  bool end_requested_ = false;
};

// Qt's name filters for "description|pattern|...": patterns separated by ";" become one
// filter, "*.*" matches every name (also those without a dot).
QStringList NameFiltersFor(std::string_view filter);
// Sets up the dialog as the request asks: Qt's own dialog, title, directory, proposed name,
// filters; opening picks an existing file, saving adds no extension and asks nothing.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
// A message box with OK only, the text as plain text, at least as wide as its title needs.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& title,
                                            MessageIcon icon, QWidget* parent);
// How wide a box must be for the window manager to show its whole title beside the title bar's
// icon and buttons (at most nine tenths of the screen).
int MessageBoxTitleWidth(const QWidget& box);
// Where dialogs belong: the active window, else a visible window of the program's.
QWidget* DialogParent();

}  // namespace pemo
