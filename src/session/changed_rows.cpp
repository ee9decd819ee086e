/*
 * Remembers the earlier text of each changed row until 64 rows are kept; one more switches to
 * all_, which drops the texts and reports a change until Clear.
 */
#include "session/changed_rows.h"

#include <algorithm>

namespace pemo {

void ChangedRows::Note(int row, const std::string& text) {
  if (all_) return;
  const bool kept = std::any_of(rows_.begin(), rows_.end(),
                                [row](const auto& entry) { return entry.first == row; });
  if (kept) return;
  if (rows_.size() >= kMaxKept) {
    NoteAll();
    return;
  }
  rows_.emplace_back(row, text);
}

void ChangedRows::NoteAll() {
  all_ = true;
  rows_.clear();
}

void ChangedRows::Clear() {
  all_ = false;
  rows_.clear();
}

bool ChangedRows::Any(const MessageTable& table) const {
  if (all_) return true;
  return std::any_of(rows_.begin(), rows_.end(), [&table](const auto& entry) {
    const auto row = static_cast<std::size_t>(entry.first);
    // A row the table no longer has counts as changed, and is tested first to keep the index in
    // range.
    return row >= table.rows.size() || table.rows[row].new_message != entry.second;
  });
}

}  // namespace pemo
