// The bytes of a translation file of new messages, kept between writes and patched one message
// at a time, so that the backup after a keystroke rewrites the file without building it anew
// from every row of a large table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"

namespace pemo {

class TmfImage {
 public:
  // The whole file for the table's new messages, as BuildTmf writes it.
  void Build(std::string_view dog_file_name, const MessageTable& table);
  // Brings the line of row `index` in line with its new message. The table must have the rows
  // it had at Build; every other row must be as it was at Build or at its own last update.
  void UpdateRow(const MessageTable& table, int index);

  bool Built() const { return built_; }
  void Clear();
  const std::string& Bytes() const { return bytes_; }

 private:
  bool built_ = false;
  std::string bytes_;
  // Per row: where its line starts (or would start), and its length with the line end (0 when
  // the row writes no line).
  std::vector<std::uint32_t> line_start_;
  std::vector<std::uint32_t> line_length_;
};

}  // namespace pemo
