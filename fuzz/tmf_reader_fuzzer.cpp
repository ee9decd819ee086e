// Feeds any bytes to the TMF reader: it must not crash, must leave the table alone when it
// refuses the file, must put nothing into a row whose original is empty however damaged the
// file, and what it merged must survive being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"
#include "tmf_fuzz_table.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  static const MessageTable kBase = TmfFuzzTable();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  MessageTable table = kBase;
  const TmfLoadResult result = MergeTmf(bytes, "EXAMPLE1.DOG", table);
  Require(table.rows.size() == kBase.rows.size());
  if (result.status != TmfLoadStatus::kMerged) {
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      Require(table.rows[i].new_message == kBase.rows[i].new_message);
    }
    return 0;
  }
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    if (kBase.rows[i].real_index == 0) Require(table.rows[i].new_message.empty());
  }

  MessageTable again = kBase;
  for (MessageRow& row : again.rows) row.new_message.clear();
  const std::string written = BuildTmf("EXAMPLE1.DOG", table, TmfContent::kNewMessages);
  Require(MergeTmf(written, "EXAMPLE1.DOG", again).status == TmfLoadStatus::kMerged);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    Require(again.rows[i].new_message == table.rows[i].new_message);
  }
  return 0;
}
