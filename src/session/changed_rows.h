// The new messages changed since a moment (the last backup, the last save): the rows changed,
// each with the text it had then, so that a message changed and changed back (as showing a
// message in hidden mode does for a moment) counts as unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/message_table.h"

namespace pemo {

class ChangedRows {
 public:
  // Row `row` is about to change from `text`; only its first change since the moment counts.
  void Note(int row, const std::string& text);
  // Every row may have changed (a merged file): changed whatever the texts are now.
  void NoteAll();
  // The moment is now.
  void Clear();
  // Any row's new message differs from what it held at the moment.
  bool Any(const MessageTable& table) const;

 private:
  // Past this many rows the texts are not kept, and the table counts as changed.
  static constexpr std::size_t kMaxKept = 64;

  std::vector<std::pair<int, std::string>> rows_;
  bool all_ = false;
};

}  // namespace pemo
