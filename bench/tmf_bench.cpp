// What saving and opening a translation file cost on the largest table the editor can hold.
// CreateTmf (the bytes built from the table and written through the safe write) is meant to
// stay within three times the cost of writing the same bytes with a plain stream.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/file_io.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

constexpr int kLargestTable = 32767;

MessageTable LargestTable() {
  MessageTable table;
  table.rows.reserve(kLargestTable);
  for (int i = 0; i < kLargestTable; ++i) {
    MessageRow row;
    row.index = i + 1;
    row.real_index = i + 1;
    row.original_message = "*0" + std::to_string(i % 10) + "Line " + std::to_string(i) +
                           " of the conversation*11*12goes on here*2" + std::to_string(i % 10);
    row.new_message = "*01Linea " + std::to_string(i) + " traducida*11*12y sigue aqui*21";
    table.rows.push_back(std::move(row));
  }
  table.real_message_count = kLargestTable;
  table.real_messages_in_block[0] = kLargestTable;
  return table;
}

const MessageTable& Table() {
  static const MessageTable table = LargestTable();
  return table;
}

std::string TargetPath() {
  return (std::filesystem::temp_directory_path() /
          ("pemo-bench-" + std::to_string(::getpid()) + ".tmf"))
      .string();
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_BuildTmf(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    std::string bytes = BuildTmf("EXAMPLE1.DOG", Table(), TmfContent::kNewMessages);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  SetBytes(state, size);
}
BENCHMARK(BM_BuildTmf)->Unit(benchmark::kMillisecond);

// The program's own path: build the bytes, write them to a temporary file, rename it over the
// target. Argument 0 leaves the flush to the system's cache (the backup on every key release),
// 1 flushes to the disk first (the user's own saves).
void BM_CreateTmf(benchmark::State& state) {
  const std::string path = TargetPath();
  const WriteDurability durability =
      state.range(0) == 0 ? WriteDurability::kCached : WriteDurability::kSynced;
  for (auto _ : state) {
    if (WriteTmfFile(path, "EXAMPLE1.DOG", Table(), TmfContent::kNewMessages, durability)) {
      state.SkipWithError("write failed");
      break;
    }
  }
  SetBytes(state, std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_CreateTmf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The yardstick: the same bytes, already built, written with a plain stream.
void BM_PlainStreamSameBytes(benchmark::State& state) {
  const std::string path = TargetPath();
  const std::string bytes = BuildTmf("EXAMPLE1.DOG", Table(), TmfContent::kNewMessages);
  for (auto _ : state) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      state.SkipWithError("write failed");
      break;
    }
  }
  SetBytes(state, bytes.size());
  std::filesystem::remove(path);
}
BENCHMARK(BM_PlainStreamSameBytes)->Unit(benchmark::kMillisecond);

// The safe write alone, of the same bytes: the part of CreateTmf that is not building them.
void BM_SafeWriteSameBytes(benchmark::State& state) {
  const std::string path = TargetPath();
  const std::string bytes = BuildTmf("EXAMPLE1.DOG", Table(), TmfContent::kNewMessages);
  for (auto _ : state) {
    if (WriteFileAtomically(path, bytes)) {
      state.SkipWithError("write failed");
      break;
    }
  }
  SetBytes(state, bytes.size());
  std::filesystem::remove(path);
}
BENCHMARK(BM_SafeWriteSameBytes)->Unit(benchmark::kMillisecond);

void BM_MergeTmf(benchmark::State& state) {
  const std::string bytes = BuildTmf("EXAMPLE1.DOG", Table(), TmfContent::kNewMessages);
  MessageTable table = Table();
  for (auto _ : state) {
    const TmfLoadResult result = MergeTmf(bytes, "EXAMPLE1.DOG", table);
    benchmark::DoNotOptimize(result.rows_set);
  }
  SetBytes(state, bytes.size());
}
BENCHMARK(BM_MergeTmf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemo
