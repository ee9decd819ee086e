/*
 * Holds the built file together with the place of each row's line in it, so that one changed
 * message can be spliced into the bytes. Build sets the bytes, the counts of message traits and
 * the line positions; UpdateRow keeps all three in step and calls Build again when the counts
 * change whether the file is escaped.
 */
#include "tmf/tmf_image.h"

#include "tmf/tmf_format.h"

namespace pemo {

void TmfImage::Clear() {
  built_ = false;
  escaped_ = false;
  file_name_.clear();
  bytes_.clear();
  form_ = TmfForm{};
  lines_.clear();
}

void TmfImage::Build(std::string_view dog_file_name, const MessageTable& table) {
  bytes_ = BuildTmf(dog_file_name, table, TmfContent::kNewMessages);
  file_name_ = std::string(dog_file_name);
  form_ = TmfForm{};
  const std::size_t rows = table.rows.size();
  lines_.assign(rows, Line{});
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string& text = table.rows[i].new_message;
    if (text.empty()) continue;
    lines_[i].traits = TmfForm::TraitsOf(text);
    form_.Count(lines_[i].traits, 1);
  }
  escaped_ = form_.Escaped(file_name_);
  // The lines follow the header in row order; walk them by their lengths.
  std::size_t at = TmfHeaderSize(dog_file_name, escaped_);
  for (std::size_t i = 0; i < rows; ++i) {
    const MessageRow& row = table.rows[i];
    const std::size_t length =
        row.new_message.empty() ? 0 : TmfMessageLineSize(row.real_index, row.new_message, escaped_);
    // A row without a line still gets a start, the point where its first text will be inserted.
    lines_[i].start = static_cast<std::uint32_t>(at);
    lines_[i].length = static_cast<std::uint32_t>(length);
    at += length;
  }
  built_ = true;
}

void TmfImage::UpdateRow(const MessageTable& table, int index) {
  if (!built_ || index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return;
  const MessageRow& row = table.rows[static_cast<std::size_t>(index)];
  Line& line = lines_[static_cast<std::size_t>(index)];
  // The old traits come off before the new ones go on, so form_ counts each row's present text
  // once.
  form_.Count(line.traits, -1);
  line.traits = row.new_message.empty() ? TmfForm::Traits{} : TmfForm::TraitsOf(row.new_message);
  form_.Count(line.traits, 1);
  if (form_.Escaped(file_name_) != escaped_) {
    // Line 2 and every line that holds a backslash change with it.
    const std::string name = file_name_;
    // Build assigns file_name_ while it still uses its argument, so it gets a copy and not the
    // member itself.
    Build(name, table);
    return;
  }
  std::string text;
  if (!row.new_message.empty()) {
    AppendTmfMessageLine(text, row.real_index, row.new_message, escaped_);
  }
  const std::uint32_t old_length = line.length;
  bytes_.replace(line.start, old_length, text);
  line.length = static_cast<std::uint32_t>(text.size());
  const std::int64_t shift = static_cast<std::int64_t>(text.size()) - old_length;
  if (shift == 0) return;
  for (std::size_t i = static_cast<std::size_t>(index) + 1; i < lines_.size(); ++i) {
    // A line that shrinks from 12 bytes to 9 gives a shift of -3, and every later start moves back
    // by 3.
    lines_[i].start = static_cast<std::uint32_t>(lines_[i].start + shift);
  }
}

}  // namespace pemo
