// What one keystroke in the new-message box costs on the largest table the editor can hold:
// the new file's totals with the recount of invalid messages, a pass over every row.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "text/control_codes.h"
#include "text/totals.h"
#include "text/validation.h"

namespace pemo {
namespace {

constexpr int kLargestTable = 32767;

MessageTable LargestTable() {
  MessageTable table;
  table.rows.reserve(kLargestTable);
  for (int i = 0; i < kLargestTable; ++i) {
    MessageRow row;
    row.index = i + 1;
    row.block = i < kLargestTable / 2     ? TextBlock::kProtagonist
                : i < kLargestTable - 40  ? TextBlock::kOther
                : i == kLargestTable - 40 ? TextBlock::kCutscene
                                          : TextBlock::kFurther;
    row.original_message = "*0" + std::to_string(i % 10) + "Line " + std::to_string(i) +
                           " of the conversation*11*12goes on here*2" + std::to_string(i % 10);
    if (i % 7 != 0) row.new_message = "*01Linea " + std::to_string(i) + " traducida*11*12sigue*21";
    row.bad = i % 97 == 0 ? 1 : 0;
    row.real_index = ++table.real_message_count;
    table.rows.push_back(std::move(row));
  }
  return table;
}

DialogueHeader Header() {
  DialogueHeader header;
  header.text_start = 52 + 96 * 20;
  return header;
}

void BM_KeystrokeTotalsAndInvalidRecount(benchmark::State& state) {
  const MessageTable table = LargestTable();
  const DialogueHeader header = Header();
  for (auto _ : state) {
    const NewFileTotals totals = ComputeNewFileTotals(table, header);
    benchmark::DoNotOptimize(totals);
  }
}
BENCHMARK(BM_KeystrokeTotalsAndInvalidRecount)->Unit(benchmark::kMicrosecond);

// The whole keystroke's text work: rebuild and validate the current row, then both passes and
// the two tooltip lists.
void BM_KeystrokeWithRebuildAndTooltips(benchmark::State& state) {
  MessageTable table = LargestTable();
  const DialogueHeader header = Header();
  MessageRow& current = table.rows[kLargestTable / 3];
  const std::string box = HideControlCodes(current.original_message);
  const std::string typed = "Linea cambiada\r\nsigue aqui";
  for (auto _ : state) {
    current.new_message = RebuildControlCodes(typed, current.original_message, box);
    current.bad = ValidateMessage(current).valid() ? 0 : 1;
    const NewFileTotals totals = ComputeNewFileTotals(table, header);
    std::vector<int> blank_numbers;
    std::vector<int> invalid_numbers;
    for (const MessageRow& row : table.rows) {
      if (row.NewLength() == 0 && row.real_index != 0) blank_numbers.push_back(row.real_index);
      if (row.bad == 1) invalid_numbers.push_back(row.real_index);
    }
    benchmark::DoNotOptimize(totals);
    benchmark::DoNotOptimize(blank_numbers);
    benchmark::DoNotOptimize(invalid_numbers);
  }
}
BENCHMARK(BM_KeystrokeWithRebuildAndTooltips)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pemo
