// The edit session: the state of one editing run over a loaded dialogue file, which the main
// window shows. It owns the message table and its header, the current row, the new file's totals,
// every message's validation as it is now, the bytes of the backup and the confirmation that
// waits for the user's answer. A new message changes only through SetNewMessage (or a load or a
// merge), so the totals, the validations and the backup cannot miss a change.
// Standard library only: the window calls it and writes what it returns into its controls.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "layout/message_checks.h"
#include "order/smf_reader.h"
#include "session/changed_rows.h"
#include "session/confirm_action.h"
#include "session/message_state.h"
#include "text/totals.h"
#include "text/validation.h"
#include "tmf/tmf_image.h"
#include "tmf/tmf_reader.h"

namespace pemo {

class EditSession {
 public:
  // --- The loaded file. ---

  // Empties the table and its header; nothing is current and nothing waits for confirmation.
  void Clear();
  // Takes the reader's table and header (also the rows of a reading that stopped early).
  void Load(MessageTable table, const DialogueHeader& header);

  // Merges a translation file into the new messages (see LoadTmfFile), a file not in the game's
  // bytes read into `font`; a file for another dialogue file, or none at all, leaves the table
  // as it was.
  TmfLoadResult MergeTranslationFile(const std::string& path, std::string_view dog_file_name,
                                     CodePage font = CodePage::kRegular);
  // Reads the custom order into the "SMF A/A" cells (see LoadSmfFile).
  SmfLoadResult LoadCustomOrderFile(const std::filesystem::path& path, bool custom_order_in_force);
  // Empties every "SMF A/A" cell.
  void ForgetCustomOrder();

  const MessageTable& Table() const { return table_; }
  // Goes up whenever rows, their order cells or many new messages change at once (a load, a
  // merge, a custom order), so a view of the table knows to build itself anew.
  int TableVersion() const { return table_version_; }
  const DialogueHeader& Header() const { return header_; }
  int RowCount() const { return static_cast<int>(table_.rows.size()); }

  // --- The current row. ---

  // The index of the current row, or -1 before the first message is shown.
  int CurrentRow() const { return current_row_; }
  // The current row, or null. It stays valid until the table is replaced.
  const MessageRow* Current() const;
  // Makes the row whose "Real A/A" is real_index current. False, and nothing changes, when no
  // row has it.
  bool SelectByRealIndex(int real_index);

  // --- Changing a new message: the only way. ---

  // Stores text as the row's "New message" (its "New length" follows) and checks it against its
  // original. A row out of range, or the text it already holds, changes nothing.
  void SetNewMessage(int row, std::string text);

  // --- How the game lays the messages out. ---

  // The language letter whose rules, and the font whose widths, every message is checked by:
  // the new-message box's script where it is one language's own font (Greek, Cyrillic, Hebrew),
  // since creating an archive gives it that letter; else the letter of the archive the file came
  // from; else English (ChooseLayoutTarget). Every message is checked again when that changes,
  // and then true.
  bool ChooseLayout(std::optional<char> archive_letter, int new_message_script);
  const LayoutTarget& Layout() const { return layout_; }

  // --- Every message's validation, kept from the last change of each. ---

  // Why the row's new message, as it is stored now, breaks the message rules (kNone when it
  // keeps them, and for a row out of range).
  MessageProblem ProblemOf(int row) const;
  // Everything the checks found: the message rules, then what the game cannot lay out. The row's
  // "Bad" cell is 1 when this is not valid.
  const MessageCheck& CheckOf(int row) const;
  bool IsInvalid(int row) const { return !CheckOf(row).Valid(); }
  // Why the message is invalid, in words; "" when it is valid.
  std::string ProblemReasonOf(int row) const;
  // Done, blank or invalid, as the message stands now.
  MessageState StateOf(int row) const;
  // The number of rows whose new message is invalid now.
  int InvalidMessageCount() const { return invalid_count_; }

  // --- What the window shows of the table. ---

  // The new file's totals and the invalid count, for the table as it is now.
  const NewFileTotals& Totals() const;
  // The "Real A/A" numbers, in table order, of the rows whose "New length" is 0 (rows without a
  // number left out), and of the rows whose new message is invalid.
  std::vector<int> BlankMessageNumbers() const;
  std::vector<int> InvalidMessageNumbers() const;

  // --- The backup. ---

  // The bytes of the backup file: the translation file of the new messages for dog_file_name.
  // The bytes are kept between calls and only the rows changed since the last call are patched.
  const std::string& BackupBytes(std::string_view dog_file_name);

  // --- Changes not yet in the backup or in a saved translation file. ---

  // A new message changed (an edit, a merge) since the backup was last written; false after a
  // load, before any change.
  // A message changed and changed back counts as unchanged.
  bool BackupDue() const { return since_backup_.Any(table_); }
  void BackupWritten() { since_backup_.Clear(); }
  // A new message changed since the last load or the last save of the new messages.
  bool ChangedSinceSave() const { return since_save_.Any(table_); }
  void NewMessagesSaved() { since_save_.Clear(); }

  // --- The confirmation window's pending action. ---

  ConfirmAction PendingConfirmation() const { return pending_confirmation_; }
  void SetPendingConfirmation(ConfirmAction action) { pending_confirmation_ = action; }

 private:
  void TableReplaced();
  void ForgetBackup();
  // Checks one row's new message, or every row's, and keeps the result.
  void ValidateRow(std::size_t row);
  void ValidateAll();

  MessageTable table_;
  DialogueHeader header_;
  int table_version_ = 0;
  int current_row_ = -1;

  // What changed since the backup was last written, and since the new messages were saved.
  ChangedRows since_backup_;
  ChangedRows since_save_;

  // One result a row, in table order, and how many of them are a problem.
  std::vector<MessageCheck> checks_;
  int invalid_count_ = 0;
  LayoutTarget layout_;

  // Recomputed from the whole table when asked for after a change.
  mutable NewFileTotals totals_;
  mutable bool totals_stale_ = true;

  // The backup's bytes, patched row by row; a replaced table or another name builds them anew.
  TmfImage backup_image_;
  std::string backup_name_;
  std::vector<int> backup_dirty_rows_;

  ConfirmAction pending_confirmation_ = ConfirmAction::kNone;
};

}  // namespace pemo
