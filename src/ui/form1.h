// The main window's behaviour: its controls, the program-wide values of the run that the window
// itself sets, and the event procedures that start-up, the edit cycle, navigation, the speaker
// display, the backup, the settings and the file commands are made of. The table and what is
// computed from it belong to the edit session, which the procedures call; they write the captions
// from what it returns. No Qt here: the binding mirrors the controls.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "session/confirm_action.h"
#include "session/edit_session.h"
#include "session/message_state.h"
#include "settings/message_font.h"
#include "settings/settings_store.h"
#include "text/letter_replacement.h"
#include "tmf/backup_file.h"
#include "ui/colours.h"
#include "ui/platform.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/common_dialog.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/layout_preview_box.h"
#include "ui/toolkit/option_button.h"
#include "ui/toolkit/picture_box.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/slider.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/window.h"
#include "ui/window_places.h"
#include "ui/window_texts.h"

namespace pemo {

class FormConfirm;
class FormAbout;
class FormHelp;
class FormMessageList;

// Which message box a size counter or a font belongs to.
enum class Side { kOriginal, kNew };

// What CreateTMF writes, and where; the numbers are the indexes the window has always used.
enum class TmfTarget : std::int16_t {
  kNewMessages = 0,       // the new messages, to the path of the file dialog
  kOriginalMessages = 1,  // the original messages, to the path of the file dialog
  kBackup = 3,            // the new messages, to this run's backup file
};

// The frame the settings area shows, chosen by its three option buttons.
enum class SettingsFrame { kGeneral, kOriginal, kNew };

// The main window's preview column, right of the frames, and the window's width with it.
inline constexpr int kMainWindowWidth = 14980;
inline constexpr int kPreviewLeft = 14895;
inline constexpr int kPreviewWidth = 5235;
inline constexpr int kWidthWithPreview = kPreviewLeft + kPreviewWidth + 175;
// Whether the preview is shown, as the places file beside the settings keeps it.
inline constexpr std::string_view kPreviewSwitch = "GamePreview";

// A stored check-box state: a whole number 0, 1 or 2 (a fraction rounded); else nothing.
std::optional<int> CheckBoxState(std::string_view text);

class Form1 {
 public:
  Form1(Platform& platform, SettingsStore& settings);
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Start-up, the window's Load event. False when the program ended on the way (the open dialog
  // was cancelled, or every backup number is taken); the window then was never left usable.
  // A file given here (from the command line) is taken as the open dialog's answer: the dialog
  // is prepared but not shown, and everything after it runs as for a file chosen there. A name
  // with no readable file behind it gets a message, and the dialog asks after all. A translation
  // file (.tmf) opens the dialogue file it names and is then merged as "Open text file" merges.
  bool Load(const std::optional<std::string>& chosen_file = std::nullopt);

  // --- Controls, by their names in the window. ---
  Window window{"Form1"};
  CommonDialog CommonDialog1;

  Frame FrameFile;
  Label LabelOriginalFilename;
  Frame FrameCharacter;
  PictureBox Picture1;
  PictureBox Picture2;
  Label LabelPerson;

  Frame FrameOriginalFile;
  std::array<std::unique_ptr<Label>, 4> original_file_captions;
  Label LabelOriginalSize;
  Label LabelOriginalTextSize;
  Label LabelOriginalMessage;
  Label LabelOriginalMessages;

  Frame Frame3;  // "New file"
  std::array<std::unique_ptr<Label>, 6> new_file_captions;
  Label LabelNewSize;
  Label LabelNewTextSize;
  Label LabelNewMessage;
  Label LabelNewMessages;
  Label LabelBlankMessages;
  Label LabelBadMessages;

  Label LabelHeadingGB;
  TextBox TextMessageGB;
  Label LabelHeadingGR;
  TextBox TextMessageGR;

  Frame FrameTextBlock;
  std::array<std::unique_ptr<Label>, 3> text_block_captions;
  Label LabelBlock;
  Label LabelBlockMessage;
  Label LabelBlockMessages;

  Frame FrameOriginalMessage;
  std::array<std::unique_ptr<Label>, 3> original_message_captions;
  Label LabelTextsizeGB;
  Label LabelControlCharsGB;
  Label LabelCharactersNumberGB;

  Frame FrameNewMessage;
  std::array<std::unique_ptr<Label>, 3> new_message_captions;
  Label LabelTextsizeGR;
  Label LabelControlCharsGR;
  Label LabelCharactersNumberGR;

  Frame FrameSettings;
  OptionButton OptionSettingsGeneral;
  OptionButton OptionSettingsOriginal;
  OptionButton OptionSettingsNew;
  Frame FrameSettingsGeneral;
  CheckBox CheckHideControlCharacters;
  CheckBox CheckHighlight;
  CheckBox CheckAutoBackup;
  CheckBox CheckRememberLastDirectory;
  CheckBox CheckAlwaysOnTop;
  CheckBox CheckButtonsFollowCustomOrder;
  Frame FrameSettingsOriginal;
  std::array<std::unique_ptr<Label>, 4> font_original_captions;
  std::array<std::unique_ptr<Label>, 5> LabelFontOriginal;
  Frame FrameSettingsNew;
  std::array<std::unique_ptr<Label>, 4> font_new_captions;
  std::array<std::unique_ptr<Label>, 5> LabelFontNew;

  Slider Slider1;
  Slider Slider2;
  ProgressBar ProgressBar1;

  Frame Frame7;
  Button btnRestoreMessage;
  Button btnClearMessage;
  Button btnCopyOriginalMessage;
  Button btnPreviousMessage;
  Button btnNextMessage;
  std::array<std::unique_ptr<Button>, 2> btnSaveFile;
  Button btnOpenFile;
  Button btnCreateNewDOG;
  Button btnHelp;
  Button btnAbout;
  Button btnExit;
  // Opens the message list; it stands in the free space above the new-message box.
  Button btnMessageList;
  // The new message as the game lays it out, in a column the window grows by while
  // CheckShowPreview (beside the list's button) is checked; kept beside the settings file.
  CheckBox CheckShowPreview;
  Label LabelHeadingPreview;
  LayoutPreviewBox PreviewGR;

  // --- Program-wide values the window sets. ---
  std::string DogDirectory;  // ends in the path separator
  std::string DogFileName;
  std::string SourcePath;
  std::int64_t OriginalFileSize = 0;
  // The new file's totals as NewMessageChanged last showed them.
  std::int64_t NewFileSize = 0;
  std::int64_t NewTextSize = 0;
  int BlankMessageCount = 0;
  std::string CharacterName;
  std::string BackupFileName;
  MessageFont original_font;
  MessageFont new_font;

  // The table, its totals, the current row and the pending confirmation.
  EditSession& Session() { return session_; }
  const EditSession& Session() const { return session_; }
  // The row ShowMessage made current, or null before the first one.
  const MessageRow* CurrentRow() const { return session_.Current(); }
  const std::string& RestoreText() const { return restore_text_; }
  bool CustomOrderLoaded() const { return custom_order_loaded_; }
  // The path backups are written to.
  std::string BackupPath() const;
  Platform& GetPlatform() { return platform_; }
  SettingsStore& Settings() { return settings_; }
  FormConfirm* Confirm() { return confirm_.get(); }
  FormAbout* About() { return about_.get(); }
  FormHelp* Help() { return help_.get(); }
  FormMessageList* MessageList() { return message_list_.get(); }

  // --- The event procedures other parts of the window call. ---
  void ShowMessage();
  void ShowCustomPosition();
  void NewMessageChanged();
  void ValidateMessage();
  // What NewMessageChanged stores from the new-message box: rebuilt with the original's codes in
  // hidden mode, as it stands otherwise.
  std::string NewMessageFromBox() const;
  void UpdateTextSize(Side side);
  void CompareControlCounts();
  void BlankMessagesChanged();
  void BadMessagesChanged();
  void ApplyControlCharacterDisplay();
  void ApplyHighlight();
  // The new-message box's tooltip warns of bytes its font draws nothing for, and names the
  // characters that were typed or pasted but left out or written otherwise.
  void NoteUndrawnLetters();
  void NoteTypedLetters(const std::u32string& rejected,
                        const std::vector<LetterReplacement>& replaced);
  // "Invalid: " and why, for the new-message box's tooltip; empty while the message is valid.
  std::string NewMessageProblemNote() const;
  // Colours the new message's "Total size" red while the game cannot take the message.
  void ShowLengthLimit();
  // The preview of the current new message, while it is shown.
  void ShowPreview();
  // Shows or hides the preview's column as CheckShowPreview says, the window as wide as it needs.
  void LayOutPreview();
  void NextMessage();
  void PreviousMessage();
  void CopyOriginalMessage();
  void ClearMessage();
  void RestoreMessage();
  // The keys beyond those of the Help window: F7 and F8 (with Shift: backwards) move to the next
  // blank or invalid message in the order in force, Ctrl+S and Ctrl+O press "Save to text file"
  // and "Open text file" while those are enabled. True when the key was one of them.
  bool OverviewKey(int key, int shift);
  // Moves to the next (or previous) message in the given state, in the order in force, from the
  // current message on; at either end nothing moves.
  void MoveToState(MessageState state, bool forward);
  bool CustomOrderInForce() const;
  // The message list window: shown (brought forward when it is), its search field focused when
  // asked; hidden by its Close button, its title bar and Exit.
  void ShowMessageList(bool focus_search);
  void CloseMessageList();
  // Keeps the open list in step: built anew when the table or the settings it shows changed,
  // else only the current row's line when its new message changed; its selection follows the
  // current message.
  void SyncMessageList(bool current_row_changed);
  // The list chose a message: it becomes current through Slider1.
  void ChooseListedMessage(int real_index);
  void KeyDownGR(int& key, int& shift);
  void KeyDownGB(int& key, int& shift);
  void WriteBackup();
  void IdentifyCharacter();
  void LoadSettings();
  void SaveSettings();
  void ChooseMessageFont(Side side);
  void ShowSettingsFrame(SettingsFrame which);
  void ApplyAlwaysOnTop(Window& target);
  void Exit();

  // File commands.
  void SaveTMF(TmfTarget target);  // kNewMessages or kOriginalMessages
  bool CreateTMF(TmfTarget target);
  void LoadTMF();
  // LoadTMF after its dialog: merges the file at path into the table and shows the result.
  void MergeTMF(const std::string& path);
  void CreateNewDOGClick();
  void CreateNewDOG();
  void CreateDOG();
  void ConfirmInvalidMessages();
  void ConfirmOverwrite();
  void ConfirmYes();
  void ConfirmNo();
  void ConfirmCancel();
  // Exit's question while the backup is off and messages changed since the last save.
  void ConfirmSaveBeforeExit();
  void ShowAbout();
  void CloseAbout();
  void ShowHelp();
  void CloseHelp();

  // The "Last directory" rules of every file dialog.
  std::string DialogInitialDirectory();
  void RememberDialogDirectory(const std::string& path);
  // Where the dialogs of translation files start: with "Remember last directory" checked, the
  // folder of the translation file last saved or opened, in this run or an earlier one; else as
  // the rule above.
  std::string TranslationDialogDirectory();
  // The folder of a translation file just saved or opened, for the dialogs of this run and the
  // next; the backup folder stays out.
  void RememberTranslationDirectory(const std::string& path);

 private:
  void CreateLayout();
  void WireEvents();
  void SetFontDefaults();
  void ApplyFontToBox(Side side);
  void LayOutForCustomOrder(bool with_custom_order);
  // The session checks the messages by the rules of the language letter the archive and the
  // new-message box's script give; when that changed, the counters and the box follow.
  void ChooseLayout();
  void LoadDOGFile();
  // A path the open dialog returned: for a game archive, the chooser's dialogue file as a path in
  // the archive's folder (empty when the user cancels); any other path as it is.
  std::string ResolveArchiveChoice(std::string path);
  // The dialogue file's bytes from the archive, read now; nothing (the reason shown) on failure.
  std::optional<std::string> ReadFromArchive();
  // CreateDOG's writing when the source is an archive entry: a dialogue file, or a copy of the
  // archive with the entry replaced when the target's name ends in ".1c".
  void CreateFromArchiveEntry(const std::string& target);
  void EndOfLoading();
  void LoadSMF();
  void LoadConfirm();
  void BlockJump(int key);
  // What Exit does once nothing is left to ask: the settings stored, the program ended.
  void Leave();
  void UpdateSaveCommand();
  void FocusNewMessageBox();
  std::string ProgramDirectory() const;
  // Start-up's open dialog, or the file named on the command line in its place; a translation
  // file named there is handed back to be merged once the dialogue file is loaded.
  std::string StartupPath(const std::optional<std::string>& chosen_file,
                          std::optional<std::string>& translation_file);
  std::string DogSubdirectory() const;
  void Show(const WindowMessage& message);

  std::array<std::unique_ptr<Label>, 5>& FontLabels(Side side);
  MessageFont& FontOf(Side side);
  std::string& ScriptTextOf(Side side);
  TextBox& BoxOf(Side side);

  Platform& platform_;
  SettingsStore& settings_;
  EditSession session_;
  std::string source_file_;  // the loaded file on disk, found whatever its letter case
  // The game archive the dialogue file DogFileName was read from; empty for a loose file.
  std::string archive_path_;
  std::uint32_t archive_entry_size_ = 0;
  // The language letter of that archive's version string.
  std::optional<char> archive_letter_;
  // Where the backup goes; another run may make it move on to a free name.
  BackupFile backup_file_;
  std::string restore_text_;
  // The counts LabelNewMessages and LabelBadMessages show: the decisions read these, never the
  // captions. No count is shown before a file has been read to its end.
  std::optional<int> shown_message_count_;
  int shown_invalid_count_ = 0;
  // The script number each settings frame shows in its tooltip, as the store or the font dialog
  // gave it: a stored text that is no number is shown, and stored again at exit, as it came.
  std::array<std::string, 2> script_texts_{"0", "0"};
  // The folder of the translation file last saved or opened, in this run or an earlier one;
  // empty before the first, and until a dialog of translation files asks for it.
  std::string translation_directory_;
  // Yes to the question at Exit is saving: the program ends once the file is written.
  bool exit_after_save_ = false;
  bool custom_order_loaded_ = false;
  bool smf_found_ = false;
  std::unique_ptr<FormConfirm> confirm_;
  std::unique_ptr<FormAbout> about_;
  std::unique_ptr<FormHelp> help_;
  std::unique_ptr<FormMessageList> message_list_;
  int listed_version_ = -1;  // the table version the list was built from
  // Where the user left the message list and the last translation file, beside the settings file.
  WindowPlaces places_;
};

}  // namespace pemo
