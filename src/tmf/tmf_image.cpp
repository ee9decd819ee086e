/*
 * Holds a translation file's bytes with each row's offset and length, so that one changed message
 * can be spliced in. Build works out the line lengths itself, so its sum must agree with the lines
 * the writer produces. UpdateRow relies on those offsets and does nothing before Build or after
 * Clear.
 */
#include "tmf/tmf_image.h"

#include "tmf/tmf_format.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

std::string LineOf(const MessageRow& row) {
  std::string line;
  if (!row.new_message.empty()) AppendTmfMessageLine(line, row.real_index, row.new_message);
  return line;
}

}  // namespace

void TmfImage::Clear() {
  built_ = false;
  bytes_.clear();
  line_start_.clear();
  line_length_.clear();
}

void TmfImage::Build(std::string_view dog_file_name, const MessageTable& table) {
  bytes_ = BuildTmf(dog_file_name, table, TmfContent::kNewMessages);
  const std::size_t rows = table.rows.size();
  line_start_.resize(rows);
  line_length_.resize(rows);
  // The lines follow the header in row order; walk them by their lengths.
  std::size_t at = kTmfHeaderPrefix.size() + dog_file_name.size() + 2 * kTmfLineEnd.size();
  for (std::size_t i = 0; i < rows; ++i) {
    const MessageRow& row = table.rows[i];
    std::size_t length = 0;
    if (!row.new_message.empty()) {
      length = TmfNumber(row.real_index).size() + 1 + row.new_message.size() + kTmfLineEnd.size();
    }
    // A row without a line still gets a position, so text given to it later lands between its
    // neighbours' lines.
    line_start_[i] = static_cast<std::uint32_t>(at);
    line_length_[i] = static_cast<std::uint32_t>(length);
    at += length;
  }
  built_ = true;
}

void TmfImage::UpdateRow(const MessageTable& table, int index) {
  if (!built_ || index < 0 || static_cast<std::size_t>(index) >= line_start_.size()) return;
  const std::string line = LineOf(table.rows[index]);
  const std::uint32_t old_length = line_length_[index];
  bytes_.replace(line_start_[index], old_length, line);
  line_length_[index] = static_cast<std::uint32_t>(line.size());
  // Signed, because a line can shrink: going from 12 bytes to none gives -12, and the later starts
  // move back by 12.
  const std::int64_t shift = static_cast<std::int64_t>(line.size()) - old_length;
  if (shift == 0) return;
  for (std::size_t i = static_cast<std::size_t>(index) + 1; i < line_start_.size(); ++i) {
    line_start_[i] = static_cast<std::uint32_t>(line_start_[i] + shift);
  }
}

}  // namespace pemo
