// The file commands of the main window: saving and opening translation files, creating the new
// dialogue file, and the confirmation window that asks before either goes on.
#include <filesystem>

#include "dialogue/dog_layout.h"
#include "dialogue/dog_writer.h"
#include "files/file_io.h"
#include "text/code_pages.h"
#include "text/sizes.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"
#include "ui/form1.h"
#include "ui/form_confirm.h"
#include "ui/paths.h"
#include "ui/window_texts.h"

namespace pemo {
namespace {

// Takes each file command from its dialog to the written or merged file. A save shows
// CommonDialog1, checks what stands at the chosen path, and then either writes at once or records
// a pending action in the session and shows the confirmation window. The command returns while
// that question is still open; ConfirmYes later reads the pending action and goes on. The path
// waits in CommonDialog1's file name meanwhile, so the dialog must not be reused before the
// answer. Opening asks nothing: it merges the file into the session and shows the current message
// again.
constexpr std::string_view kTmfFilter =
    "Temporary Messages Files (*.TMF)|*.tmf|Text files (*.TXT)|*.txt|All files (*.*)|*.*";
constexpr std::string_view kTmfExtension = ".tmf";
constexpr std::string_view kDogFilter = "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog";
constexpr std::string_view kArchiveFilter = "Game archive (*.1c)|*.1c";

// kEmpty is kept apart from kNonEmpty because a file of zero bytes holds nothing to lose: it is
// removed and written without a question.
enum class Target { kMissing, kEmpty, kNonEmpty };

// The error-code overloads report failure instead of throwing. A directory, or a file whose size
// cannot be read, counts as kNonEmpty, so the caller asks before it goes on.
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
  // A shorter name would make size() - 4 wrap round to a huge position, and substr would throw.
  if (dog_file_name.size() < 4) return {};
  std::string extension = dog_file_name.substr(dog_file_name.size() - 4);
  for (char& c : extension) {
    // Only the ASCII letters change, whatever the locale: "EXAMPLE1.Dog" gives "EXAMPLE1", while
    // "EXAMPLE1.txt" gives an empty name.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return extension == ".DOG" ? dog_file_name.substr(0, dog_file_name.size() - 4) : std::string();
}

// How much taller the warning grows for n invalid messages.
int WarningGrowth(std::size_t n) {
  if (n >= 2 && n <= 15) return 0;
  // Integer division adds a step of 180 for every 12 further messages: 16 to 27 give 120, 28 gives
  // 300 and 99 gives 120 + 180 * 6 = 1200. The next range continues with 1380.
  if (n >= 16 && n <= 99) return 120 + 180 * static_cast<int>((n - 16) / 12);
  if (n >= 100 && n <= 110) return 1380;
  return 0;
}

}  // namespace

void Form1::Show(const WindowMessage& message) {
  platform_.ShowMessageBox(message.text, message.title, message.icon);
}

void Form1::SaveTMF(TmfTarget target) {
  FocusNewMessageBox();
  CommonDialog1.SetDialogTitle("Save Temporary Messages File (.TMF)");
  CommonDialog1.SetInitDir(TranslationDialogDirectory());
  CommonDialog1.SetFileName(ProposedTmfName(DogFileName));
  CommonDialog1.SetFilter(std::string(kTmfFilter));
  RememberDialogDirectory(CommonDialog1.ShowSave());
  if (CommonDialog1.FileName().empty()) return;
  // A name given without an extension is saved as a translation file, which "Open text file"
  // then lists; the question before replacing a file and the writing take the whole name.
  const std::string path = WithDefaultExtension(CommonDialog1.FileName(), kTmfExtension);
  // The completed name goes back into the dialog because CreateTMF and ConfirmOverwrite read it
  // from there, CreateTMF possibly only after the user has answered.
  CommonDialog1.SetFileName(path);
  RememberTranslationDirectory(path);
  switch (TargetState(path)) {
    case Target::kMissing:
      CreateTMF(target);
      break;
    case Target::kNonEmpty:
      // The action must carry which messages to write, since the target argument is gone by the
      // time ConfirmYes runs.
      session_.SetPendingConfirmation(target == TmfTarget::kOriginalMessages
                                          ? ConfirmAction::kReplaceWithOriginals
                                          : ConfirmAction::kReplaceWithNewMessages);
      ConfirmOverwrite();
      break;
    case Target::kEmpty:
      RemoveEmptyFileBeforeWriting(path);
      CreateTMF(target);
      break;
  }
}

// Returns false only when writing the chosen file failed. A backup goes through WriteBackup, does
// not look at the dialog's name and counts as done.
bool Form1::CreateTMF(TmfTarget target) {
  if (target == TmfTarget::kBackup) {
    WriteBackup();
    return true;
  }
  const std::string path = CommonDialog1.FileName();
  const TmfContent content = target == TmfTarget::kOriginalMessages ? TmfContent::kOriginalMessages
                                                                    : TmfContent::kNewMessages;
  if (auto error = WriteTmfFile(path, DogFileName, session_.Table(), content)) {
    Show(FileErrorMessage(*error));
    FocusNewMessageBox();
    return false;
  }
  // Only the new messages are the user's work, so writing the originals to a file does not mark
  // them as saved.
  if (target == TmfTarget::kNewMessages) session_.NewMessagesSaved();
  platform_.ShowMessageBox("Tempory Messages File is saved!", "", MessageIcon::kNone);
  FocusNewMessageBox();
  // Reached only after a successful write: a failed save returned above, so the program stays open
  // with the messages still in it.
  if (exit_after_save_ && target == TmfTarget::kNewMessages) Leave();
  return true;
}

void Form1::LoadTMF() {
  FocusNewMessageBox();
  CommonDialog1.SetDialogTitle("open Temporary Messages File (.TMF)");
  CommonDialog1.SetInitDir(TranslationDialogDirectory());
  CommonDialog1.SetFileName(ProposedTmfName(DogFileName));
  CommonDialog1.SetFilter(std::string(kTmfFilter));
  const std::string path = CommonDialog1.ShowOpen();
  RememberDialogDirectory(path);
  if (path.empty()) return;
  MergeTMF(path);
}

void Form1::MergeTMF(const std::string& path) {
  RememberTranslationDirectory(path);
  // A file a text editor saved in Unicode takes the letters of the font the new messages are
  // typed in.
  const CodePage font = CodePageForScript(TextMessageGR.GetFont().script);
  const TmfLoadResult result = session_.MergeTranslationFile(path, DogFileName, font);
  switch (result.status) {
    case TmfLoadStatus::kCannotOpen:
      return;
    case TmfLoadStatus::kOtherDialogueFile:
    case TmfLoadStatus::kEndsBeforeSecondLine:
    case TmfLoadStatus::kTooLarge:
      Show(TranslationFileRefusal(result));
      return;
    case TmfLoadStatus::kMerged:
      break;
  }
  // The order matters. ShowMessage first fills the box from the merged row; NewMessageChanged
  // stores whatever the box holds, so run first it would put the old text back over the merged
  // one. It is still called here because a box whose text stayed the same reports no change, and
  // the totals and counts of the other messages would stay stale.
  ShowMessage();
  NewMessageChanged();
  if (const auto notes = TranslationFileNotes(result, FileNameOfPath(path), font)) {
    Show(*notes);
    FocusNewMessageBox();
  }
}

// One FormConfirm serves all the questions, so each of them resets it here before setting its own
// height, button places and text.
void Form1::LoadConfirm() {
  FormConfirm& confirm = *confirm_;
  confirm.Reset();
  ApplyAlwaysOnTop(confirm.window);
  platform_.RemoveCloseCommand(confirm.window);
}

void Form1::CreateNewDOGClick() {
  if (session_.InvalidMessageCount() == 0) {
    CreateNewDOG();
    return;
  }
  session_.SetPendingConfirmation(ConfirmAction::kCreateDespiteInvalid);
  ConfirmInvalidMessages();
}

void Form1::ConfirmInvalidMessages() {
  LoadConfirm();
  FormConfirm& confirm = *confirm_;
  confirm.window.Show();
  window.SetEnabled(false);
  int height = 1940;
  int buttons_top = 1040;
  const std::vector<int> invalid = session_.InvalidMessageNumbers();
  // One message needs no extra room and uses the same label place as the other questions. With 30
  // messages the growth is 120 + 180 * 1 = 300, so the window becomes 2240 high and the buttons
  // move to 1340.
  if (invalid.size() != 1) {
    const int growth = WarningGrowth(invalid.size());
    height += growth;
    buttons_top += growth;
    confirm.Label1.SetTop(120);
  } else {
    confirm.Label1.SetTop(240);
  }
  confirm.window.SetHeight(height);
  confirm.btnYes.SetTop(buttons_top);
  confirm.btnNo.SetTop(buttons_top);
  confirm.Label1.SetCaption(InvalidMessagesWarning(invalid) + std::string(kNewLine) +
                            std::string(kCreateQuestion));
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
  confirm.Label1.SetCaption(ReplaceFileQuestion(name));
  confirm.btnYes.SetFocus();
}

void Form1::ConfirmSaveBeforeExit() {
  LoadConfirm();
  FormConfirm& confirm = *confirm_;
  window.SetEnabled(false);
  confirm.window.Show();
  confirm.window.SetHeight(1940);
  confirm.ShowCancel(1040);
  confirm.Label1.SetTop(240);
  confirm.Label1.SetCaption(std::string(kSaveBeforeExitQuestion));
  confirm.btnYes.SetFocus();
}

// The confirmation window is hidden before the action runs because the action may open it again:
// creating despite invalid messages can lead on to the question about replacing a file. Hidden
// afterwards, that second question would vanish unanswered.
void Form1::ConfirmYes() {
  window.SetEnabled(true);
  confirm_->window.Hide();
  FocusNewMessageBox();
  switch (session_.PendingConfirmation()) {
    case ConfirmAction::kSaveBeforeExit:
      // Saved as "Save to text file" saves, whether or not its button is enabled: leaving must
      // not lose an invalid message either.
      exit_after_save_ = true;
      SaveTMF(TmfTarget::kNewMessages);
      break;
    case ConfirmAction::kCreateDespiteInvalid:
      CreateNewDOG();
      break;
    case ConfirmAction::kReplaceWithOriginals:
      CreateTMF(TmfTarget::kOriginalMessages);
      break;
    case ConfirmAction::kReplaceWithNewMessages:
      CreateTMF(TmfTarget::kNewMessages);
      break;
    case ConfirmAction::kReplaceDialogueFile:
      CreateDOG();
      break;
    case ConfirmAction::kNone:
      break;
  }
  // A save that was cancelled, failed or left the program is over; one that asks whether to
  // replace a file goes on at that answer.
  if (!confirm_->window.Visible()) exit_after_save_ = false;
}

// "No" drops the pending action, except for the question before exit, where it means leaving
// without saving. ConfirmCancel is the answer that stays in the program.
void Form1::ConfirmNo() {
  window.SetEnabled(true);
  confirm_->window.Hide();
  FocusNewMessageBox();
  exit_after_save_ = false;
  if (session_.PendingConfirmation() == ConfirmAction::kSaveBeforeExit) Leave();
}

void Form1::ConfirmCancel() {
  window.SetEnabled(true);
  confirm_->window.Hide();
  FocusNewMessageBox();
  exit_after_save_ = false;
}

void Form1::CreateNewDOG() {
  FocusNewMessageBox();
  CommonDialog1.SetDialogTitle("Create new Flight of the Amazon Queen Dialogue file (.DOG)");
  CommonDialog1.SetInitDir(DialogInitialDirectory());
  CommonDialog1.SetFileName("New " + DogFileName);
  // A file from the game's archive can also go straight into a copy of the archive.
  CommonDialog1.SetFilter(archive_path_.empty()
                              ? std::string(kDogFilter)
                              : std::string(kDogFilter) + "|" + std::string(kArchiveFilter));
  const std::string path = CommonDialog1.ShowSave();
  RememberDialogDirectory(path);
  if (path.empty()) return;
  switch (TargetState(path)) {
    case Target::kMissing:
      CreateDOG();
      break;
    case Target::kNonEmpty:
      session_.SetPendingConfirmation(ConfirmAction::kReplaceDialogueFile);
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
  std::vector<std::string> too_long;
  // The whole table is checked first, so that one message names all the rows that are too long. A
  // row whose real_index is 0 has no number to show and is named by its table index, as in "row
  // 12".
  for (const MessageRow& row : session_.Table().rows) {
    if (row.NewLength() <= kMaxMessageLength) continue;
    too_long.push_back(row.real_index != 0 ? std::to_string(row.real_index)
                                           : "row " + std::to_string(row.index));
  }
  if (!too_long.empty()) {
    Show(MessagesTooLongMessage(too_long));
    FocusNewMessageBox();
    return;
  }
  if (!archive_path_.empty()) {
    CreateFromArchiveEntry(target);
    FocusNewMessageBox();
    return;
  }
  // The new file is made from the source dialogue file together with the session's header and
  // rows. SourcePath is used only when source_file_ is empty; a file from an archive has already
  // taken the branch above.
  const CreateDogResult result = CreateDogFile(source_file_.empty() ? SourcePath : source_file_,
                                               target, session_.Header(), session_.Table().rows);
  if (!result.ok()) {
    Show(FileErrorMessage(result.error));
    FocusNewMessageBox();
    return;
  }
  platform_.ShowMessageBox("DOG file is created!", "", MessageIcon::kNone);
  FocusNewMessageBox();
}

}  // namespace pemo
