/*
 * Keeps what is derived from a message table in step with its edits. SetNewMessage notes the old
 * text with both change trackers, checks that row again and queues it for the backup, while a load
 * or merge raises the table version and checks every row. The backup's bytes are brought up to
 * date only when BackupBytes is called. checks_ runs parallel to the table's rows, so whatever
 * changes their number must go through ValidateAll before a row is looked up.
 */
#include "session/edit_session.h"

#include <algorithm>
#include <utility>

#include "layout/layout_target.h"
#include "text/game_language.h"

namespace pemo {
namespace {

// Past this many rows changed between two backups, building the file anew costs no more than
// patching each of them.
constexpr std::size_t kMaxPatchedRows = 64;

}  // namespace

void EditSession::Clear() {
  table_ = MessageTable{};
  header_ = DialogueHeader{};
  pending_confirmation_ = ConfirmAction::kNone;
  TableReplaced();
}

// Unlike Clear, this leaves a pending confirmation waiting.
void EditSession::Load(MessageTable table, const DialogueHeader& header) {
  table_ = std::move(table);
  header_ = header;
  TableReplaced();
}

void EditSession::TableReplaced() {
  ++table_version_;
  current_row_ = -1;
  totals_stale_ = true;
  ForgetBackup();
  ValidateAll();
  since_backup_.Clear();
  since_save_.Clear();
}

void EditSession::ValidateRow(std::size_t row) {
  MessageRow& cells = table_.rows[row];
  MessageCheck& check = checks_[row];
  check = CheckMessage(table_, row, layout_);
  const int bad = check.Valid() ? 0 : 1;
  // Adjusts the count by the row's change: valid to invalid adds 1, invalid to valid takes 1 away,
  // no change adds 0. This holds only while the bad cell still has the value last counted for the
  // row.
  invalid_count_ += bad - cells.bad;
  cells.bad = bad;
}

void EditSession::ValidateAll() {
  checks_.assign(table_.rows.size(), MessageCheck{});
  invalid_count_ = 0;
  for (std::size_t row = 0; row < table_.rows.size(); ++row) {
    // Counted afresh: whatever the cell held before says nothing of the text now.
    table_.rows[row].bad = 0;
    ValidateRow(row);
  }
}

void EditSession::ForgetBackup() {
  backup_image_.Clear();
  backup_dirty_rows_.clear();
}

TmfLoadResult EditSession::MergeTranslationFile(const std::string& path,
                                                std::string_view dog_file_name, CodePage font) {
  TmfLoadResult result = LoadTmfFile(path, dog_file_name, table_, font);
  // With any other status nothing is invalidated. After a merge the old texts are not at hand row
  // by row, so both trackers count everything as changed.
  if (result.status == TmfLoadStatus::kMerged) {
    ++table_version_;
    totals_stale_ = true;
    ForgetBackup();
    ValidateAll();
    since_backup_.NoteAll();
    since_save_.NoteAll();
  }
  return result;
}

SmfLoadResult EditSession::LoadCustomOrderFile(const std::filesystem::path& path,
                                               bool custom_order_in_force) {
  // The custom order fills cells that neither the totals nor the backup read.
  ++table_version_;
  return LoadSmfFile(path, table_, custom_order_in_force);
}

void EditSession::ForgetCustomOrder() {
  ++table_version_;
  for (MessageRow& row : table_.rows) row.smf_index.clear();
}

const MessageRow* EditSession::Current() const {
  if (current_row_ < 0 || current_row_ >= RowCount()) return nullptr;
  return &table_.rows[static_cast<std::size_t>(current_row_)];
}

bool EditSession::SelectByRealIndex(int real_index) {
  const MessageRow* row = table_.FindByRealIndex(real_index);
  if (row == nullptr) return false;
  // The row found lies inside table_.rows, so its distance from the first element is its index.
  current_row_ = static_cast<int>(row - table_.rows.data());
  return true;
}

void EditSession::SetNewMessage(int row, std::string text) {
  if (row < 0 || row >= RowCount()) return;
  std::string& stored = table_.rows[static_cast<std::size_t>(row)].new_message;
  if (stored == text) return;
  // Both notes must come before the move below, while stored still holds the old text.
  since_backup_.Note(row, stored);
  since_save_.Note(row, stored);
  stored = std::move(text);
  totals_stale_ = true;
  ValidateRow(static_cast<std::size_t>(row));
  // With no image built there is nothing to patch: the next BackupBytes builds it from the whole
  // table.
  if (!backup_image_.Built()) return;
  if (std::find(backup_dirty_rows_.begin(), backup_dirty_rows_.end(), row) !=
      backup_dirty_rows_.end()) {
    return;
  }
  // A 65th distinct row drops the image and the list, so the next backup is built anew.
  if (backup_dirty_rows_.size() >= kMaxPatchedRows) {
    ForgetBackup();
  } else {
    backup_dirty_rows_.push_back(row);
  }
}

bool EditSession::ChooseLayout(std::optional<char> archive_letter, int new_message_script) {
  const LayoutTarget chosen = ChooseLayoutTarget(
      LanguageForScript(new_message_script), archive_letter, CodePageForScript(new_message_script));
  if (chosen == layout_) return false;
  layout_ = chosen;
  // Every row may now be valid or not; a view of the table's states builds itself anew.
  ++table_version_;
  ValidateAll();
  return true;
}

MessageProblem EditSession::ProblemOf(int row) const { return CheckOf(row).problem; }

const MessageCheck& EditSession::CheckOf(int row) const {
  // Static, because a reference to it is returned and must outlive the call.
  static const MessageCheck kNoCheck;
  if (row < 0 || row >= RowCount()) return kNoCheck;
  return checks_[static_cast<std::size_t>(row)];
}

std::string EditSession::ProblemReasonOf(int row) const {
  if (row < 0 || row >= RowCount()) return {};
  return CheckReason(table_.rows[static_cast<std::size_t>(row)], CheckOf(row));
}

MessageState EditSession::StateOf(int row) const {
  if (row < 0 || row >= RowCount()) return MessageState::kDone;
  // Blank is tested first, so an empty message shows as blank even if its check also fails.
  if (IsBlankMessage(table_.rows[static_cast<std::size_t>(row)])) return MessageState::kBlank;
  return IsInvalid(row) ? MessageState::kInvalid : MessageState::kDone;
}

const NewFileTotals& EditSession::Totals() const {
  if (totals_stale_) {
    totals_ = ComputeNewFileTotals(table_, header_);
    // The invalid count comes from the checks kept here, not from the totals' own computation, and
    // so is filled in afterwards.
    totals_.invalid_message_count = invalid_count_;
    totals_stale_ = false;
  }
  return totals_;
}

std::vector<int> EditSession::BlankMessageNumbers() const {
  std::vector<int> numbers;
  for (const MessageRow& row : table_.rows) {
    if (row.NewLength() == 0 && row.real_index != 0) numbers.push_back(row.real_index);
  }
  return numbers;
}

std::vector<int> EditSession::InvalidMessageNumbers() const {
  std::vector<int> numbers;
  for (const MessageRow& row : table_.rows) {
    if (row.bad == 1) numbers.push_back(row.real_index);
  }
  return numbers;
}

const std::string& EditSession::BackupBytes(std::string_view dog_file_name) {
  // The image is built for one file name, so another name needs a full build even when no row
  // changed.
  if (!backup_image_.Built() || backup_name_ != dog_file_name) {
    backup_image_.Build(dog_file_name, table_);
    backup_name_ = std::string(dog_file_name);
  } else {
    for (int row : backup_dirty_rows_) backup_image_.UpdateRow(table_, row);
  }
  // Both branches have taken in the queued rows by now; left in the list, they would be patched
  // again and use up its limit.
  backup_dirty_rows_.clear();
  return backup_image_.Bytes();
}

}  // namespace pemo
