// Start-up, loading, the speaker display and the backup of the main window.
#include "ui/form1.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "dialogue/dog_reader.h"
#include "files/file_io.h"
#include "order/custom_order.h"
#include "order/smf_reader.h"
#include "text/sizes.h"
#include "tmf/backup_file.h"
#include "tmf/backup_name.h"
#include "ui/character_table.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/paths.h"
#include "ui/startup_file.h"
#include "ui/toolkit/keys.h"

namespace pemo {
namespace {

// The progress bar follows the reader's steps.
class ProgressBarSink : public LoadProgress {
 public:
  // The bar is held by reference and must outlive the sink. LoadDOGFile keeps to this by building
  // the sink on the stack for a single LoadDOG call.
  explicit ProgressBarSink(ProgressBar& bar) : bar_(bar) {}
  // Amounts add up to the bar's maximum, which Load sets to the file's size plus one before any
  // reading starts.
  void Advance(double amount) override { bar_.SetValue(bar_.Value() + amount); }
  void SetToMaximum() override { bar_.SetValue(bar_.Max()); }

 private:
  ProgressBar& bar_;
};

}  // namespace

std::string Form1::ProgramDirectory() const { return platform_.ProgramDirectory(); }

// StartupPath hands this folder to the search for the dialogue file that a translation file names.
std::string Form1::DogSubdirectory() const { return JoinPath(ProgramDirectory(), "DOG"); }

std::string Form1::BackupPath() const { return backup_file_.Path().string(); }

void Form1::FocusNewMessageBox() { TextMessageGR.SetFocus(); }

// The check box governs more than the main window: ShowAbout and ShowHelp call this for their own
// windows after showing them, so a changed setting reaches them at their next opening.
void Form1::ApplyAlwaysOnTop(Window& target) {
  platform_.PlaceTopmost(target, CheckAlwaysOnTop.Checked());
}

// The heights form a chain: the progress bar hangs from Slider1, Frame7 from the bar, and the
// window's height from Frame7. The steps must keep this order, or a later one works with a stale
// position.
void Form1::LayOutForCustomOrder(bool with_custom_order) {
  if (with_custom_order) {
    Slider2.SetLeft(Slider1.Left());
    // The second slider needs a row of its own, so the bar sits 660 below Slider1's top instead of
    // 340. Frame7 and the window's bottom edge move down by the same 320.
    ProgressBar1.SetTop(Slider1.Top() + 660);
    CheckButtonsFollowCustomOrder.SetVisible(true);
  } else {
    // Without a custom order Slider2 is not hidden but parked 360 beyond the window's right edge:
    // at the width of 14980 its left becomes 15340.
    Slider2.SetLeft(window.Width() + 360);
    ProgressBar1.SetTop(Slider1.Top() + 340);
    CheckButtonsFollowCustomOrder.SetVisible(false);
  }
  Frame7.SetTop(ProgressBar1.Top() + 220);
  // The width goes back to the base value first; LayOutPreview then settles the final width for
  // the preview's column.
  window.SetWidth(kMainWindowWidth);
  window.SetHeight(Frame7.Top() + Frame7.Height() + 460);
  LayOutPreview();
}

// The order matters: the path is settled before names, sizes and layout are derived from it, the
// backup name is chosen before the file is read, and the custom order and the translation come
// last because they work on the loaded table. Both failing exits hide the window and end the
// program before returning false.
bool Form1::Load(const std::optional<std::string>& chosen_file) {
  window.SetHeight(9330);
  window.SetWidth(kMainWindowWidth);
  window.Hide();

  session_.Clear();
  OriginalFileSize = 0;

  Picture2.SetLeft(Picture1.Left());
  if (auto roz = platform_.BuiltInImage("Picture1")) Picture1.SetPicture(*roz, "Picture1");

  // Read ahead of LoadSettings, which runs only after the open dialog has been answered. A stored
  // text that is no check-box state leaves the box as it was.
  if (auto stored = settings_.RegRead(SettingsStore::PathOf("Remember last directory"))) {
    if (auto state = CheckBoxState(*stored)) CheckRememberLastDirectory.SetValue(*state);
  }

  // Needed even when no dialog is shown, since StartupPath uses this title for its message boxes.
  CommonDialog1.SetDialogTitle("Open Flight of the Amazon Queen Dialogue files (.DOG)");
  CommonDialog1.SetInitDir(DialogInitialDirectory());
  CommonDialog1.SetFileName("");
  CommonDialog1.SetFilter(
      "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog|Game archive (*.1c)|*.1c");
  std::optional<std::string> translation_file;
  // StartupPath may fill translation_file, and ResolveArchiveChoice sets the archive members. For
  // an archive entry the returned path is only a name in the archive's folder, with no need for a
  // file there, so later steps test archive_path_ before looking on disk.
  const std::string path = ResolveArchiveChoice(StartupPath(chosen_file, translation_file));
  if (path.empty()) {
    window.Hide();
    platform_.EndProgram();
    return false;
  }

  // The separator stays with the directory, so joining the two parts gives the path again. A bare
  // name such as FAYE1.DOG leaves the directory empty.
  const std::size_t cut = path.find_last_of(kPathSeparators);
  DogDirectory = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
  DogFileName = cut == std::string::npos ? path : path.substr(cut + 1);
  SourcePath = DogDirectory + DogFileName;
  // After every start "Last directory" names the directory of the file being edited. Deleted and
  // written again, it moves to the end of the file, in one write (and one flush) of the file.
  settings_.HoldChanges();
  settings_.RegDelete(SettingsStore::PathOf("Last directory"));
  settings_.RegWrite(SettingsStore::PathOf("Last directory"), DogDirectory);
  settings_.WriteHeldChanges();

  smf_found_ = FindSmfFile(ProgramDirectory(), DogFileName).has_value();
  LayOutForCustomOrder(smf_found_);

  source_file_.clear();
  if (!archive_path_.empty()) {
    LabelOriginalFilename.SetCaption(DogFileName);
    LabelOriginalFilename.SetToolTip(SourcePath);
    OriginalFileSize = archive_entry_size_;
    LabelOriginalSize.SetCaption(MessageSizeCaption(OriginalFileSize));
  } else if (auto found = FindFileIgnoringCase(DogDirectory, DogFileName)) {
    source_file_ = *found;
    LabelOriginalFilename.SetCaption(DogFileName);
    LabelOriginalFilename.SetToolTip(SourcePath);
    std::error_code ec;
    // The error_code overload does not throw; a size that cannot be read counts as 0.
    const auto size = std::filesystem::file_size(source_file_, ec);
    OriginalFileSize = ec ? 0 : static_cast<std::int64_t>(size);
    LabelOriginalSize.SetCaption(MessageSizeCaption(OriginalFileSize));
  } else {
    LabelOriginalSize.SetCaption("0 bytes");
  }

  ProgressBar1.SetValue(0);
  // The extra 1 keeps the bar's range above zero for an empty or absent file.
  ProgressBar1.SetMax(static_cast<double>(OriginalFileSize) + 1);

  window.Show();

  SetFontDefaults();
  LoadSettings();
  if (places_.ReadSwitch(kPreviewSwitch) == true) CheckShowPreview.SetValue(CheckBox::kChecked);
  platform_.RemoveCloseCommand(window);

  FrameSettingsOriginal.SetTop(FrameSettingsGeneral.Top());
  FrameSettingsNew.SetTop(FrameSettingsGeneral.Top());
  for (Frame* frame : {&FrameSettingsGeneral, &FrameSettingsOriginal, &FrameSettingsNew}) {
    frame->SetBorder(false);
  }
  // The height is chosen so that the bottom edge meets Frame3's: the top of 4080 plus the height
  // equals Frame3's top plus its height.
  FrameSettings.Move(12090, 4080, FrameSettings.Width(), Frame3.Top() + Frame3.Height() - 4080);

  window.Repaint();
  session_.Clear();

  // Settled before the dialogue file is read, so a run that could not be backed up stops before
  // any editing. Nothing is written yet; that waits for WriteBackup.
  const BackupChoice backup = ChooseBackupFileName(ProgramDirectory(), DogFileName);
  if (backup.too_many) {
    Show(TooManyBackupFilesMessage());
    window.Hide();
    platform_.EndProgram();
    return false;
  }
  BackupFileName = backup.file_name;
  backup_file_ = BackupFile(ProgramDirectory(), DogFileName, backup);

  LoadDOGFile();
  // LoadSMF reports a missing file as a failure, so it is called only when one was found; a
  // dialogue file without a custom order opens with no message.
  if (smf_found_) LoadSMF();
  if (translation_file) MergeTMF(*translation_file);
  return true;
}

std::string Form1::StartupPath(const std::optional<std::string>& chosen_file,
                               std::optional<std::string>& translation_file) {
  std::optional<std::string> named = chosen_file;
  // A translation file that cannot be used skips this block with its name kept, and the general
  // check below reports it.
  if (named && IsTranslationFileName(*named) && !StartupFileProblem(*named)) {
    const StartupTranslation found = FindDialogueOfTranslation(*named, DogSubdirectory());
    // This is set even when the dialogue file it names was not found: the user then picks one in
    // the dialog, and the translation is still merged into it.
    if (!found.named_file.empty()) translation_file = found.translation_path;
    if (found.dialogue_path) {
      named = found.dialogue_path;
    } else {
      platform_.ShowMessageBox(found.message, CommonDialog1.DialogTitle(),
                               MessageIcon::kExclamation);
      named.reset();
    }
  }
  // A named file that is not there is told as the dialog tells a name it cannot find, and the
  // dialog then asks, so the user can still choose.
  if (named) {
    if (const auto problem = StartupFileProblem(*named)) {
      platform_.ShowMessageBox(*problem, CommonDialog1.DialogTitle(), MessageIcon::kExclamation);
      named.reset();
    }
  }
  if (!named) return CommonDialog1.ShowOpen();
  // Kept on the dialog object, as the path a dialog returns is.
  CommonDialog1.SetFileName(*named);
  return *named;
}

void Form1::LoadDOGFile() {
  std::string bytes;
  if (!archive_path_.empty()) {
    // ReadFromArchive has already shown the reason when it returns nothing.
    std::optional<std::string> entry = ReadFromArchive();
    if (!entry) return;
    bytes = std::move(*entry);
  } else {
    if (source_file_.empty()) return;
    FileReadResult file = ReadFileBytes(source_file_);
    if (!file.ok) return;
    bytes = std::move(file.bytes);
  }
  ProgressBarSink progress(ProgressBar1);
  LoadResult result =
      LoadDOG(std::make_shared<const std::string>(std::move(bytes)), SourcePath, &progress);
  if (result.status == LoadStatus::kNotDialogueFile) {
    Show(NotDialogueFileMessage(result.error));
    ProgressBar1.SetValue(0);
    return;
  }
  // The messages are checked as they are loaded, by the rules of the game they are for.
  session_.ChooseLayout(archive_letter_, TextMessageGR.GetFont().script);
  session_.Load(std::move(result.table), result.header);
  // The rows read so far stay in the session, but EndOfLoading is skipped, so shown_message_count_
  // stays unset and no totals are shown.
  if (result.status == LoadStatus::kStoppedEarly) return;
  EndOfLoading();
}

void Form1::EndOfLoading() {
  const MessageTable& table = session_.Table();
  const std::string count = std::to_string(table.real_message_count);
  LabelOriginalMessages.SetCaption(count);
  shown_message_count_ = table.real_message_count;
  LabelNewMessages.SetCaption(count);
  // Summed in 64 bits, over all rows of the table and not just those counted as real messages.
  std::int64_t text_size = 0;
  for (const MessageRow& row : table.rows) text_size += row.OriginalLength();
  LabelOriginalTextSize.SetCaption(BytesCaption(text_size));
  Slider1.SetMax(table.real_message_count);
  IdentifyCharacter();
  // KeyDownGR takes both arguments by reference, so the simulated key press needs variables.
  int key = key::kF1;
  int shift = 0;
  KeyDownGR(key, shift);
  NewMessageChanged();
  ProgressBar1.SetValue(0);
}

void Form1::LoadSMF() {
  const auto path = FindSmfFile(ProgramDirectory(), DogFileName);
  const bool in_force =
      CheckButtonsFollowCustomOrder.Visible() && CheckButtonsFollowCustomOrder.Checked();
  // A file that has vanished since Load looked for it becomes an ordinary failed result, so one
  // failure path below serves both cases.
  const SmfLoadResult result = path ? session_.LoadCustomOrderFile(*path, in_force)
                                    : SmfLoadResult{false, kSmfErrorNoFile, {}};
  if (result.ok) {
    Slider2.SetMin(1);
    Slider2.SetMax(CustomOrderLength(session_.Table()));
    custom_order_loaded_ = true;
    // Both sliders are numbered from 1. The first message shown follows the order in force:
    // position 1 of the custom order, or message 1 of the dialogue file.
    if (CheckButtonsFollowCustomOrder.Checked()) {
      Slider2.SetValue(1);
      ShowCustomPosition();
    } else {
      Slider1.SetValue(1);
      ShowMessage();
    }
    Slider1.SetToolTip("This slider shows the messages in the order they are in the " +
                       DogFileName + " file");
    Slider2.SetToolTip(
        "This slider shows the messages in a custom order, as they are in the file " +
        SmfBaseName(DogFileName) + ".SMF");
    return;
  }
  // Load had already made room for the second slider, so a failure takes that layout back: the bar
  // returns from 660 to 340 below Slider1, and Frame7 and the window's height follow.
  session_.ForgetCustomOrder();
  custom_order_loaded_ = false;
  Slider2.SetLeft(window.Width() + 360);
  CheckButtonsFollowCustomOrder.SetVisible(false);
  ProgressBar1.SetTop(Slider1.Top() + 340);
  Frame7.SetTop(ProgressBar1.Top() + 220);
  window.SetHeight(Frame7.Top() + Frame7.Height() + 460);
  LayOutPreview();
  Show(CustomOrderFailure(result.error_code, DogFileName));
}

void Form1::IdentifyCharacter() {
  const CharacterIdentity identity = IdentifyCharacterByName(DogFileName);
  CharacterName = identity.character_name;
  // Cleared first, so a character with no image does not keep the portrait shown before.
  Picture2.ClearPicture();
  if (identity.has_image) {
    if (auto image = platform_.BuiltInImage(identity.portrait)) {
      Picture2.SetPicture(*image, identity.portrait);
    }
  }
  // A file that loads does not end the loop: it replaces the built-in portrait or an earlier
  // candidate. When none loads, the built-in one stays.
  for (const auto& candidate : ReplacementPortraitCandidates(ProgramDirectory(), DogFileName)) {
    if (auto image = platform_.LoadImage(candidate.string())) {
      Picture2.SetPicture(*image, candidate.string());
    }
  }
}

void Form1::WriteBackup() {
  if (!CheckAutoBackup.Checked() || BackupFileName.empty()) return;
  // A key or click that changed no message since the last backup (the caret, the selection, the
  // keys that move between messages) leaves the file as it is.
  if (!session_.BackupDue()) return;
  // A backup that cannot be written passes silently and is tried again at the next release.
  if (!backup_file_.Write(session_.BackupBytes(DogFileName), WriteDurability::kCached)) {
    session_.BackupWritten();
  }
  // Another run took the chosen name before this run's first write: this one moved on.
  BackupFileName = backup_file_.FileName();
}

void Form1::ShowAbout() {
  FocusNewMessageBox();
  FormAbout& about = *about_;
  about.Load(ReadLinkAddresses(ProgramDirectory()));
  if (auto picture = platform_.BuiltInImage("AboutPicture")) {
    about.PictureAbout.SetPicture(*picture, "AboutPicture");
  }
  about.window.Show();
  platform_.RemoveCloseCommand(about.window);
  // Disabling the main window makes About modal. The focus was moved to the new-message box
  // beforehand, while the window could still take it.
  window.SetEnabled(false);
  ApplyAlwaysOnTop(about.window);
  about.cmdOK.SetFocus();
}

void Form1::CloseAbout() {
  about_->window.Hide();
  // Enabled before the focus is set, because a disabled window cannot take it.
  window.SetEnabled(true);
  FocusNewMessageBox();
}

void Form1::ShowHelp() {
  FocusNewMessageBox();
  FormHelp& help = *help_;
  // Must be read before Show, which makes the window visible and would hide the difference. Unlike
  // About, Help leaves the main window enabled.
  const bool first = !help.window.Visible();
  help.window.Show();
  help.cmdOK.SetFocus();
  if (first) {
    ApplyAlwaysOnTop(help.window);
  } else {
    // The one Help window may stand behind the main window by now.
    help.window.BringForward();
  }
}

void Form1::CloseHelp() { help_->window.Hide(); }

void Form1::Exit() {
  // Without the backup, messages changed since the last save would be in no file at all.
  if (!CheckAutoBackup.Checked() && session_.ChangedSinceSave()) {
    // The question is recorded before it is asked, so the answer's handler knows what it confirms.
    // Exit then returns, and the program goes on running until the user answers.
    session_.SetPendingConfirmation(ConfirmAction::kSaveBeforeExit);
    ConfirmSaveBeforeExit();
    return;
  }
  Leave();
}

void Form1::Leave() {
  // The settings are stored first, while the controls still hold their state and before
  // EndProgram.
  SaveSettings();
  CloseHelp();
  CloseMessageList();
  window.Hide();
  platform_.EndProgram();
}

}  // namespace pemo
