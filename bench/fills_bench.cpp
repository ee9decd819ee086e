// The fills of a translation project of the game's shape (an archive of 7,671 entries whose 377
// entries with text hold some 4,900 messages and strings, with the repeats of its generated
// lines), every other entry translated and the rest as project new left them: what pemo-batch
// repeats and memory fill do, the project opened, its fills found and, for the fills, written
// with every message marked to review. The memory holds the translated half's pairs beside
// 100,000 others, a user's memory of some years.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "game_project.h"
#include "memory/memory_store.h"
#include "memory/repeats.h"
#include "memory/suggestions.h"
#include "memory/translation_table.h"
#include "project/project_model.h"
#include "project/review_marks.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

constexpr int kOtherPairs = 100000;

struct HalfTranslated {
  fs::path dir;
  std::string folder;
  std::string memory;
  std::map<std::string, std::string> files;  // every translation file's bytes, to go back to
  int messages = 0;
};

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

const HalfTranslated& TheProject() {
  static const HalfTranslated project = [] {
    HalfTranslated p;
    const bench::GameProjectFiles files = bench::MakeGameProject("fills");
    p.dir = files.dir;
    p.folder = files.folder;
    const ProjectModel model = *ProjectModel::Open(p.folder).model;
    for (std::size_t i = 0; i < model.entries().size(); i += 2) bench::TranslateEntry(model, i);
    const ProjectModel translated = *ProjectModel::Open(p.folder).model;
    std::vector<MemoryPair> pairs =
        PairsOfTables(translated.Tables(), "fr", translated.Target().font).pairs;
    for (int i = 0; i < kOtherPairs; ++i) {
      pairs.push_back({"fr", "Another line of another game, number " + std::to_string(i) + ".",
                       "Une autre ligne, " + std::to_string(i) + ".", "OTHER.DOG", i + 1});
    }
    p.memory = (p.dir / "memory.sqlite").string();
    if (MemoryStore::Open(p.memory).store->Add(pairs).error) std::abort();
    for (const ProjectEntry& entry : translated.entries()) {
      p.files[entry.translation_file] = ReadFileBytes(entry.translation_file).bytes;
      p.messages += entry.counts.messages;
    }
    return p;
  }();
  static const bench::RunFolder cleanup{project.dir};
  return project;
}

// The project as it was before a fill.
void Restore(const HalfTranslated& p) {
  for (const auto& [path, bytes] : p.files) WriteFile(path, bytes);
  fs::remove(ReviewFilePath(p.folder));
}

// repeats DIR: the project opened and its repeats found.
void BM_ListRepeats(benchmark::State& state) {
  const HalfTranslated& p = TheProject();
  std::size_t fills = 0;
  for (auto _ : state) {
    const ProjectModel model = *ProjectModel::Open(p.folder).model;
    fills = FillRepeats(model.Tables()).size();
  }
  state.counters["fills"] = static_cast<double>(fills);
  state.counters["messages"] = p.messages;
}

// A fill of the project: opened, its fills found, written and marked to review.
void FillBenchmark(benchmark::State& state, bool from_memory) {
  const HalfTranslated& p = TheProject();
  std::unique_ptr<MemoryStore> memory = MemoryStore::Open(p.memory).store;
  MemoryStore* const memories[] = {memory.get()};
  int filled = 0;
  std::size_t written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Restore(p);
    state.ResumeTiming();
    ProjectModel model = *ProjectModel::Open(p.folder).model;
    const std::vector<TranslationTable> tables = model.Tables();
    const std::vector<Fill> fills =
        from_memory ? FillFromMemory(tables, memories, "fr", model.Target().font).fills
                    : FillRepeats(tables);
    const ProjectFillResult result = model.ApplyFills(fills);
    if (result.error) std::abort();
    filled = result.filled;
    written = result.written.size();
  }
  Restore(p);
  state.counters["filled"] = filled;
  state.counters["files_written"] = static_cast<double>(written);
  state.counters["messages"] = p.messages;
}

// repeats DIR --fill
void BM_FillRepeats(benchmark::State& state) { FillBenchmark(state, false); }
// memory fill DIR, with a memory of the translated half and 100,000 pairs more
void BM_FillFromMemory(benchmark::State& state) { FillBenchmark(state, true); }

BENCHMARK(BM_ListRepeats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillRepeats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemo
