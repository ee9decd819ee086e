// Everything the window's behaviour needs from the desktop, behind one interface: the real Qt
// dialogs and window flags in the program, a scripted stand-in in tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/archive_chooser.h"
#include "ui/toolkit/common_dialog.h"
#include "ui/toolkit/font.h"
#include "ui/toolkit/image_handle.h"
#include "ui/toolkit/window.h"

namespace pemo {

enum class MessageIcon { kNone, kInformation, kExclamation, kCritical };

// What the font dialog starts from, and the size range it offers.
struct FontDialogRequest {
  Font font;
  int color = 0;  // red + 256 * green + 65536 * blue
  int min_size = 8;
  int max_size = 24;

  friend bool operator==(const FontDialogRequest&, const FontDialogRequest&) = default;
};

enum class FontDialogOutcome { kConfirmed, kCancelled, kFailed };

// The user's choice. The size is exact (10.5 stays 10.5); the caller rounds what it stores.
// error_code is set only for kFailed.
struct FontDialogResult {
  FontDialogOutcome outcome = FontDialogOutcome::kCancelled;
  Font font;
  int color = 0;
  int error_code = 0;
};

// Text and titles are bytes as the program holds them. Message boxes have an OK button only and
// return when the user closed them. The file dialogs come from FileDialogHost, for the one
// CommonDialog object of the main window.
class Platform : public FileDialogHost {
 public:
  ~Platform() override = default;

  virtual void ShowMessageBox(const std::string& text, const std::string& title,
                              MessageIcon icon) = 0;
  virtual FontDialogResult ShowFontDialog(const FontDialogRequest& request) = 0;

  // An image file by path; nullopt when there is no such file or it is not a readable image.
  virtual std::optional<ImageHandle> LoadImage(const std::string& path) = 0;
  // An image that ships with the program, by its control's name ("PictureFaye").
  virtual std::optional<ImageHandle> BuiltInImage(std::string_view name) = 0;

  // Lets the user pick one of the archive's dialogue files: its name, or nothing on cancel.
  virtual std::optional<std::string> ChooseArchiveEntry(const ArchiveChooserRequest& request) = 0;

  // Opens a link target with the system's handler for it; false when that failed.
  virtual bool OpenLink(const std::string& target) = 0;

  // Places the window in or out of the topmost band, without moving, resizing or activating
  // it; the window's Topmost() follows.
  virtual void PlaceTopmost(Window& window, bool topmost) = 0;
  // Takes the Close command away from the window's title bar; its CloseRemoved() follows.
  virtual void RemoveCloseCommand(Window& window) = 0;

  // Asks for the end of the program. Nothing exits here: the caller returns, and the event loop
  // (or the test) looks at EndRequested().
  virtual void EndProgram() = 0;
  virtual bool EndRequested() const = 0;

  // The program's directory, without a trailing separator: the executable's own in the build
  // tree, the user's data folder when installed (see program_directory.h).
  virtual std::string ProgramDirectory() const = 0;
};

}  // namespace pemo
