// The file commands of the main window: saving and opening translation files, creating the new
// dialogue file, and the confirmation window that asks before either goes on.
#include <filesystem>

#include "dialogue/dog_layout.h"
#include "dialogue/dog_writer.h"
#include "files/file_io.h"
#include "text/sizes.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"
#include "ui/form1.h"
#include "ui/form_confirm.h"
#include "ui/paths.h"

namespace pemo {
namespace {

constexpr std::string_view kTmfFilter =
    "Temporary Messages Files (*.TMF)|*.tmf|Text files (*.TXT)|*.txt|All files (*.*)|*.*";
constexpr std::string_view kDogFilter = "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog";
constexpr std::string_view kNewLine = "\r\n";

enum class Target { kMissing, kEmpty, kNonEmpty };

Target TargetState(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Target::kMissing;
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 &&
      !ec) {
    return Target::kEmpty;
  }
  return Target::kNonEmpty;
}

// The name a save dialog proposes for a translation file: the dialogue file's name without
// ".DOG" in any letter case, or nothing.
std::string ProposedTmfName(const std::string& dog_file_name) {
  if (dog_file_name.size() < 4) return {};
  std::string extension = dog_file_name.substr(dog_file_name.size() - 4);
  for (char& c : extension) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return extension == ".DOG" ? dog_file_name.substr(0, dog_file_name.size() - 4) : std::string();
}

// How much taller the warning grows for n invalid messages.
int WarningGrowth(std::int64_t n) {
  if (n >= 2 && n <= 15) return 0;
  if (n >= 16 && n <= 99) return 120 + 180 * static_cast<int>((n - 16) / 12);
  if (n >= 100 && n <= 110) return 1380;
  return 0;
}

std::string OrdinalWarning(const std::string& k) {
  if (k == "1") return "The 1st message is invalid.";
  if (k == "2") return "The 2nd message is invalid.";
  if (k == "3") return "The 3rd message is invalid.";
  return "The " + k + "th message is invalid.";
}

// "3, 5, 12" ends as "3, 5 and 12."; a last number of three or more digits stays as it is.
void JoinLastTwo(std::string& text) {
  const std::size_t length = text.size();
  if (length >= 3 && text[length - 3] == ',') {
    text = text.substr(0, length - 3) + " and " + text.substr(length - 1) + ".";
  } else if (length >= 4 && text[length - 4] == ',') {
    text = text.substr(0, length - 4) + " and " + text.substr(length - 2) + ".";
  }
}

}  // namespace

void Form1::ShowFileError(const std::string& what, const std::string& path,
                          const std::string& reason) {
  platform_.ShowMessageBox(what + " " + path + ":" + std::string(kNewLine) + reason,
                           std::string(kApplicationTitle), MessageIcon::kCritical);
}

void Form1::SaveTMF(int index) {
  FocusNewMessageBox();
  CommonDialog1.SetDialogTitle("Save Temporary Messages File (.TMF)");
  CommonDialog1.SetInitDir(DialogInitialDirectory());
  CommonDialog1.SetFileName(ProposedTmfName(DogFileName));
  CommonDialog1.SetFilter(std::string(kTmfFilter));
  const std::string path = CommonDialog1.ShowSave();
  RememberDialogDirectory(path);
  if (path.empty()) return;
  switch (TargetState(path)) {
    case Target::kMissing:
      CreateTMF(index);
      break;
    case Target::kNonEmpty:
      ConfirmAction = index == 1 ? 2 : 3;
      ConfirmOverwrite();
      break;
    case Target::kEmpty:
      RemoveEmptyFileBeforeWriting(path);
      CreateTMF(index);
      break;
  }
}

bool Form1::CreateTMF(int index) {
  if (index == 3) {
    WriteBackup();
    return true;
  }
  const std::string path = CommonDialog1.FileName();
  const TmfContent content = index == 1 ? TmfContent::kOriginalMessages : TmfContent::kNewMessages;
  if (auto error = WriteTmfFile(path, DogFileName, table, content)) {
    ShowFileError("Could not write", path, *error);
    FocusNewMessageBox();
    return false;
  }
  platform_.ShowMessageBox("Tempory Messages File is saved!", "", MessageIcon::kNone);
  FocusNewMessageBox();
  return true;
}

void Form1::LoadTMF() {
  FocusNewMessageBox();
  CommonDialog1.SetDialogTitle("open Temporary Messages File (.TMF)");
  CommonDialog1.SetInitDir(DialogInitialDirectory());
  CommonDialog1.SetFileName(ProposedTmfName(DogFileName));
  CommonDialog1.SetFilter(std::string(kTmfFilter));
  const std::string path = CommonDialog1.ShowOpen();
  RememberDialogDirectory(path);
  if (path.empty()) return;
  const TmfLoadResult result = LoadTmfFile(path, DogFileName, table);
  switch (result.status) {
    case TmfLoadStatus::kCannotOpen:
      return;
    case TmfLoadStatus::kOtherDialogueFile:
      platform_.ShowMessageBox(result.message, std::string(kApplicationTitle), MessageIcon::kNone);
      return;
    case TmfLoadStatus::kEndsBeforeSecondLine:
    case TmfLoadStatus::kTooLarge:
      platform_.ShowMessageBox(result.message, std::string(kApplicationTitle),
                               MessageIcon::kExclamation);
      return;
    case TmfLoadStatus::kMerged:
      ForgetBackupImage();
      break;
  }
  ShowMessage();
  NewMessageChanged();
}

void Form1::LoadConfirm() {
  FormConfirm& confirm = *confirm_;
  confirm.Reset();
  ApplyAlwaysOnTop(confirm.window);
  platform_.RemoveCloseCommand(confirm.window);
}

void Form1::CreateNewDOGClick() {
  if (NumericValue(LabelBadMessages.Caption()).value_or(0) == 0) {
    CreateNewDOG();
    return;
  }
  ConfirmAction = 1;
  ConfirmInvalidMessages();
}

void Form1::ConfirmInvalidMessages() {
  LoadConfirm();
  FormConfirm& confirm = *confirm_;
  confirm.window.Show();
  window.SetEnabled(false);
  int height = 1940;
  int buttons_top = 1040;
  const std::string& caption = LabelBadMessages.Caption();
  std::string text;
  if (caption != "1") {
    const int growth = WarningGrowth(NumericValue(caption).value_or(0));
    height += growth;
    buttons_top += growth;
    confirm.Label1.SetTop(120);
    text = "There are " + caption + " invalid messages:" + std::string(kNewLine) +
           LabelBadMessages.ToolTip();
    JoinLastTwo(text);
  } else {
    confirm.Label1.SetTop(240);
    text = OrdinalWarning(LabelBadMessages.ToolTip());
  }
  confirm.window.SetHeight(height);
  confirm.btnYes.SetTop(buttons_top);
  confirm.btnNo.SetTop(buttons_top);
  confirm.Label1.SetCaption(text + std::string(kNewLine) +
                            "Are you sure you want to create the .DOG file?");
  confirm.btnYes.SetFocus();
}

void Form1::ConfirmOverwrite() {
  LoadConfirm();
  FormConfirm& confirm = *confirm_;
  const std::string name = FileNameOfPath(CommonDialog1.FileName());
  window.SetEnabled(false);
  confirm.window.Show();
  confirm.window.SetHeight(1940);
  confirm.btnYes.SetTop(1040);
  confirm.btnNo.SetTop(1040);
  confirm.Label1.SetTop(240);
  confirm.Label1.SetCaption("File " + name + " already exists." + std::string(kNewLine) +
                            "Do you want to replace it?");
  confirm.btnYes.SetFocus();
}

void Form1::ConfirmYes() {
  window.SetEnabled(true);
  confirm_->window.Hide();
  FocusNewMessageBox();
  switch (ConfirmAction) {
    case 1:
      CreateNewDOG();
      break;
    case 2:
      CreateTMF(1);
      break;
    case 3:
      CreateTMF(0);
      break;
    case 4:
      CreateDOG();
      break;
    default:
      break;
  }
}

void Form1::ConfirmNo() {
  window.SetEnabled(true);
  confirm_->window.Hide();
  FocusNewMessageBox();
}

void Form1::CreateNewDOG() {
  FocusNewMessageBox();
  CommonDialog1.SetDialogTitle("Create new Flight of the Amazon Queen Dialogue file (.DOG)");
  CommonDialog1.SetInitDir(DialogInitialDirectory());
  CommonDialog1.SetFileName("New " + DogFileName);
  CommonDialog1.SetFilter(std::string(kDogFilter));
  const std::string path = CommonDialog1.ShowSave();
  RememberDialogDirectory(path);
  if (path.empty()) return;
  switch (TargetState(path)) {
    case Target::kMissing:
      CreateDOG();
      break;
    case Target::kNonEmpty:
      ConfirmAction = 4;
      ConfirmOverwrite();
      break;
    case Target::kEmpty:
      RemoveEmptyFileBeforeWriting(path);
      CreateDOG();
      break;
  }
}

void Form1::CreateDOG() {
  const std::string target = CommonDialog1.FileName();
  // A message no record can hold is named before anything is written.
  std::string too_long;
  for (const MessageRow& row : table.rows) {
    if (row.NewLength() <= kMaxMessageLength) continue;
    if (!too_long.empty()) too_long += ", ";
    too_long +=
        row.real_index != 0 ? std::to_string(row.real_index) : "row " + std::to_string(row.index);
  }
  if (!too_long.empty()) {
    platform_.ShowMessageBox(
        "These messages are longer than 255 bytes, which a dialogue file cannot hold: " + too_long +
            "." + std::string(kNewLine) + "No file was written.",
        std::string(kApplicationTitle), MessageIcon::kCritical);
    FocusNewMessageBox();
    return;
  }
  const CreateDogResult result =
      CreateDogFile(source_file_.empty() ? SourcePath : source_file_, target, header, table.rows);
  if (!result.ok()) {
    ShowFileError("Could not create", target, result.error);
    FocusNewMessageBox();
    return;
  }
  platform_.ShowMessageBox("DOG file is created!", "", MessageIcon::kNone);
  FocusNewMessageBox();
}

}  // namespace pemo
