// The bytes of a translation file of new messages, kept between writes and patched one message
// at a time, so that the backup after a keystroke rewrites the file without building it anew
// from every row of a large table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "tmf/tmf_writer.h"

namespace pemo {

class TmfImage {
 public:
  // The whole file for the table's new messages, as BuildTmf writes it.
  void Build(std::string_view dog_file_name, const MessageTable& table);
  // Brings the line of row `index` in line with its new message. The table must have the rows
  // it had at Build; every other row must be as it was at Build or at its own last update. A
  // change that turns the file's escaping on or off builds it anew.
  void UpdateRow(const MessageTable& table, int index);

  bool Built() const { return built_; }
  void Clear();
  const std::string& Bytes() const { return bytes_; }

 private:
  struct Line {
    std::uint32_t start = 0;   // where the row's line starts (or would start)
    std::uint32_t length = 0;  // with the line end; 0 when the row writes no line
    TmfForm::Traits traits;    // of the text the line holds
  };

  bool built_ = false;
  bool escaped_ = false;
  std::string file_name_;
  std::string bytes_;
  TmfForm form_;
  std::vector<Line> lines_;
};

}  // namespace pemo
