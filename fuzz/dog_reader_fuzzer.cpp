// Any bytes as a dialogue file: the reader never crashes, never reads out of bounds and always
// ends; a table it read completely is written back without error, to a file of the size the
// layout says, and reading that file gives the same messages again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dog_layout.h"
#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"

namespace {

class CheckedProgress : public pemo::LoadProgress {
 public:
  void Advance(double amount) override {
    if (!(amount >= 0)) std::abort();
    value_ += amount;
  }
  void SetToMaximum() override {}

 private:
  double value_ = 0;
};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckedProgress progress;
  const pemo::LoadResult loaded = pemo::LoadDOG(bytes, "fuzz.DOG", &progress);
  Check(loaded.table.rows.size() <= static_cast<std::size_t>(pemo::kMaxMessageCount));
  if (loaded.status != pemo::LoadStatus::kComplete) return 0;

  std::vector<pemo::MessageRow> rows = loaded.table.rows;
  for (pemo::MessageRow& row : rows) row.new_message = row.original_message;
  const pemo::CreateDogResult written = pemo::CreateDOG(bytes, loaded.header, rows);
  Check(written.ok());
  Check(static_cast<std::int64_t>(written.bytes.size()) ==
        pemo::ComputeDogLayout(loaded.header, rows).file_size);

  // The editor reads its own file back when the pointer words stay in the range it reads and
  // the pad byte between the "talked before" lines does not take the table past its limit.
  const auto word = [&](std::size_t at) {
    return static_cast<std::uint8_t>(written.bytes[at]) << 8 |
           static_cast<std::uint8_t>(written.bytes[at + 1]);
  };
  if (word(42) > pemo::kMaxReadablePointerWord || word(44) > pemo::kMaxReadablePointerWord ||
      rows.size() >= static_cast<std::size_t>(pemo::kMaxMessageCount)) {
    return 0;
  }
  const pemo::LoadResult again = pemo::LoadDOG(written.bytes, "again.DOG");
  Check(again.status == pemo::LoadStatus::kComplete);
  std::size_t i = 0;
  for (; i < rows.size() && rows[i].block != pemo::TextBlock::kFurther; ++i) {
    Check(i < again.table.rows.size());
    Check(again.table.rows[i].block == rows[i].block);
    Check(again.table.rows[i].original_message == rows[i].new_message);
    Check(again.table.rows[i].control_bytes == rows[i].control_bytes);
  }
  Check(again.table.real_messages_in_block == loaded.table.real_messages_in_block);
  return 0;
}
