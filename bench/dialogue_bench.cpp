// Reading and writing dialogue files, each beside a plain copy of the same bytes: a file of the
// game's size (about 200 messages) and the largest the format allows (32,767 messages).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/dog_layout.h"
#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo {
namespace {

std::string Text(int seed, int length) {
  std::string text = "*" + std::to_string(10 + seed % 90);
  while (static_cast<int>(text.size()) < length) text += "words of a line ";
  text.resize(static_cast<std::size_t>(length));
  return text;
}

DogSpec GameSizedSpec() {
  DogSpec spec;
  spec.level_count = 20;
  for (int i = 0; i < 100; ++i) {
    spec.block1.push_back(Line(static_cast<std::uint16_t>(i + 1), Text(i, 20 + i % 60)));
    spec.block2.push_back(Line(static_cast<std::uint16_t>(i + 200), Text(i + 7, 30 + i % 70)));
  }
  spec.cutscene.text = "c01a.CUT";
  spec.block4 = {Text(1, 40), Text(2, 25)};
  spec.trailing_zeros = 3;
  return spec;
}

// 32,767 messages: block 1 and 2 as large as the reader's pointer words allow, the rest in
// block 4, every text 255 bytes: about 8 MB.
DogSpec LargestSpec() {
  DogSpec spec;
  spec.level_count = 4;
  for (int i = 0; i < 60; ++i) {
    spec.block1.push_back(Line(static_cast<std::uint16_t>(i + 1), Text(i, 255)));
    spec.block2.push_back(Line(static_cast<std::uint16_t>(i + 100), Text(i, 255)));
  }
  spec.cutscene.text = "c01a.CUT";
  // Zero bytes that align the greeting and follow it are rows too: count them with a few lines
  // first, then fill up to the limit.
  for (int i = 0; i < 10; ++i) spec.block4.push_back(Text(i, 255));
  const int rows = static_cast<int>(LoadDOG(BuildDog(spec).bytes, "").table.rows.size());
  for (int i = 0; i < kMaxMessageCount - rows; ++i) spec.block4.push_back(Text(i, 255));
  return spec;
}

struct Fixture {
  // Shared, as the program hands a file it has read over to the reader.
  SharedBytes shared;
  std::string_view bytes;
  LoadResult loaded;
  std::vector<MessageRow> translated;
};

Fixture Make(const DogSpec& spec) {
  Fixture fixture;
  fixture.shared = std::make_shared<const std::string>(BuildDog(spec).bytes);
  fixture.bytes = *fixture.shared;
  fixture.loaded = LoadDOG(fixture.shared, "bench.DOG");
  fixture.translated = fixture.loaded.table.rows;
  for (MessageRow& row : fixture.translated) row.new_message = row.original_message;
  return fixture;
}

const Fixture& Game() {
  static const Fixture fixture = Make(GameSizedSpec());
  return fixture;
}

const Fixture& Largest() {
  static const Fixture fixture = Make(LargestSpec());
  return fixture;
}

void Copy(benchmark::State& state, const Fixture& fixture) {
  std::string copy(fixture.bytes.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), fixture.bytes.data(), fixture.bytes.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}

void Load(benchmark::State& state, const Fixture& fixture) {
  if (fixture.loaded.status != LoadStatus::kComplete) state.SkipWithError("fixture not complete");
  for (auto _ : state) {
    LoadResult result = LoadDOG(fixture.shared, "bench.DOG");
    benchmark::DoNotOptimize(result.table.rows.data());
  }
  state.counters["rows"] = static_cast<double>(fixture.loaded.table.rows.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}

// The same reading, with the freeing of the table left out of the time: the program reads one
// file per run and keeps its table to the end.
void LoadKeepingTable(benchmark::State& state, const Fixture& fixture) {
  std::optional<LoadResult> result;
  for (auto _ : state) {
    result.emplace(LoadDOG(fixture.shared, "bench.DOG"));
    benchmark::DoNotOptimize(result->table.rows.data());
    state.PauseTiming();
    result.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}

// Reading from a buffer the caller keeps, which the reader copies first.
void LoadFromCopy(benchmark::State& state, const Fixture& fixture) {
  for (auto _ : state) {
    LoadResult result = LoadDOG(fixture.bytes, "bench.DOG");
    benchmark::DoNotOptimize(result.table.rows.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}

void Create(benchmark::State& state, const Fixture& fixture) {
  for (auto _ : state) {
    CreateDogResult result = CreateDOG(fixture.bytes, fixture.loaded.header, fixture.translated);
    benchmark::DoNotOptimize(result.bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fixture.bytes.size()));
}

void Layout(benchmark::State& state, const Fixture& fixture) {
  for (auto _ : state) {
    DogLayout layout = ComputeDogLayout(fixture.loaded.header, fixture.translated);
    benchmark::DoNotOptimize(layout.file_size);
  }
}

void BM_GameSized_Memcpy(benchmark::State& state) { Copy(state, Game()); }
void BM_GameSized_LoadDOG(benchmark::State& state) { Load(state, Game()); }
void BM_GameSized_CreateDOG(benchmark::State& state) { Create(state, Game()); }
void BM_Largest_Memcpy(benchmark::State& state) { Copy(state, Largest()); }
void BM_Largest_LoadDOG(benchmark::State& state) { Load(state, Largest()); }
void BM_Largest_LoadDOG_KeepingTable(benchmark::State& state) {
  LoadKeepingTable(state, Largest());
}
void BM_Largest_LoadDOG_FromCopy(benchmark::State& state) { LoadFromCopy(state, Largest()); }
void BM_Largest_CreateDOG(benchmark::State& state) { Create(state, Largest()); }
void BM_Largest_ComputeDogLayout(benchmark::State& state) { Layout(state, Largest()); }

BENCHMARK(BM_GameSized_Memcpy);
BENCHMARK(BM_GameSized_LoadDOG);
BENCHMARK(BM_GameSized_CreateDOG);
BENCHMARK(BM_Largest_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Largest_LoadDOG)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Largest_LoadDOG_KeepingTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Largest_LoadDOG_FromCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Largest_CreateDOG)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Largest_ComputeDogLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pemo
