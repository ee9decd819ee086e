// The platform of tests: file and font dialogs answered from queues, every request, message
// box and window call recorded, images loaded from real files by their headers.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/platform.h"

namespace pemo {

struct MessageBoxRecord {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::kNone;

  friend bool operator==(const MessageBoxRecord&, const MessageBoxRecord&) = default;
};

struct TopmostRecord {
  std::string window;  // the window's name
  bool topmost = false;

  friend bool operator==(const TopmostRecord&, const TopmostRecord&) = default;
};

// Whether the bytes start like an image file of a format a picture box shows: BMP (also .dib),
// GIF, JPEG, PNG, ICO, CUR, WMF (placeable or plain) or EMF.
bool HasKnownImageHeader(std::string_view bytes);

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(std::string program_directory);

  // Answers, used in order. A file dialog asked with no answer queued is cancelled (and
  // counted); so is a font dialog.
  void QueueFileAnswer(std::string path);  // the empty text: the user cancels
  void QueueFontAnswer(FontDialogResult answer);
  // The archive chooser's answer: an entry's name, or nothing (the user cancels). The name is
  // taken only when the request lists it; otherwise the chooser is cancelled.
  void QueueEntryAnswer(std::optional<std::string> name);
  std::size_t PendingEntryAnswers() const { return entry_answers_.size(); }
  std::size_t PendingFileAnswers() const { return file_answers_.size(); }
  std::size_t PendingFontAnswers() const { return font_answers_.size(); }
  int UnansweredDialogs() const { return unanswered_dialogs_; }

  // Runs inside each message box, as a modal box would hold the program there.
  std::function<void(const MessageBoxRecord&)> on_message_box;

  const std::vector<FileDialogRequest>& FileDialogs() const { return file_dialogs_; }
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return message_boxes_; }
  const std::vector<FontDialogRequest>& FontDialogs() const { return font_dialogs_; }
  const std::vector<ArchiveChooserRequest>& Choosers() const { return choosers_; }
  const std::vector<TopmostRecord>& TopmostCalls() const { return topmost_calls_; }
  const std::vector<std::string>& CloseRemovedWindows() const { return close_removed_; }
  const std::vector<std::string>& OpenedLinks() const { return opened_links_; }
  const std::vector<std::string>& ImageRequests() const { return image_requests_; }
  int EndProgramCalls() const { return end_program_calls_; }
  // Where a handle came from: the file's path, or "builtin:" and the image's name.
  std::string ImageSource(ImageHandle image) const;

  // Built-in images answer for every name unless listed here as missing.
  void SetBuiltInImageMissing(std::string name);
  // Links whose opening fails.
  void SetLinkFails(std::string target);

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
  bool EndRequested() const override { return end_program_calls_ > 0; }
  std::string ProgramDirectory() const override { return program_directory_; }

 private:
  ImageHandle NewImage(std::string source);

  std::string program_directory_;
  std::deque<std::string> file_answers_;
  std::deque<FontDialogResult> font_answers_;
  int unanswered_dialogs_ = 0;
  std::vector<FileDialogRequest> file_dialogs_;
  std::vector<MessageBoxRecord> message_boxes_;
  std::vector<FontDialogRequest> font_dialogs_;
  std::deque<std::optional<std::string>> entry_answers_;
  std::vector<ArchiveChooserRequest> choosers_;
  std::vector<TopmostRecord> topmost_calls_;
  std::vector<std::string> close_removed_;
  std::vector<std::string> opened_links_;
  std::vector<std::string> image_requests_;
  std::vector<std::string> missing_built_ins_;
  std::vector<std::string> failing_links_;
  std::map<std::uint64_t, std::string> image_sources_;
  std::uint64_t next_image_ = 1;
  int end_program_calls_ = 0;
};

}  // namespace pemo
