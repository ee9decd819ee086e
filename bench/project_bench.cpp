// A translation project of the game's shape (an archive of 7,671 entries and 54 MB whose 377
// entries with text are 73 dialogue files and all the other text, some 4,900 messages, every one
// translated): opening it, beside reading its files once,
// which it should stay within twice of; and a keystroke of the search across every message,
// original and translation, which should take at most a frame (16 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/byte_source.h"
#include "archive/game_archive.h"
#include "files/file_io.h"
#include "game_project.h"
#include "project/project_model.h"
#include "project/project_search.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

struct GameProject {
  fs::path dir;
  std::string folder;
  std::string archive;
  int messages = 0;
  std::uint64_t text_bytes = 0;  // originals and translations
};

const GameProject& TheProject() {
  static const GameProject project = [] {
    GameProject p;
    const bench::GameProjectFiles files = bench::MakeGameProject("project");
    p.dir = files.dir;
    p.archive = files.archive;
    p.folder = files.folder;
    // Every message translated, written as an editor writes it.
    const ProjectModel model = *ProjectModel::Open(p.folder).model;
    for (std::size_t i = 0; i < model.entries().size(); ++i) {
      const bench::TranslatedEntry done = bench::TranslateEntry(model, i);
      p.messages += done.messages;
      p.text_bytes += done.text_bytes;
    }
    return p;
  }();
  // The files go when the run ends.
  static const bench::RunFolder cleanup{project.dir};
  return project;
}

// Reading the project's files once and nothing more: the project file, every translation file of
// the folder, and every entry of the archive that holds text.
std::uint64_t ReadFilesOnce(const GameProject& p) {
  std::uint64_t bytes = ReadFileBytes(p.folder + "/pemo-project.ini").bytes.size();
  FolderReader::OpenResult folder = FolderReader::Open(p.folder);
  for (const std::string& name : folder.folder->RegularFileNames().names) {
    bytes += folder.folder->Read(name, name).bytes.size();
  }
  const GameArchive archive = OpenArchive(p.archive).archive;
  const auto source = FileSource::Open(p.archive).source;
  for (const ArchiveEntry& entry : archive.entries()) {
    if (!EntryKindOfName(entry.name)) continue;
    bytes += ReadEntryBytes(*source, archive.table(), entry).bytes.size();
  }
  return bytes;
}

void BM_ReadProjectFilesOnce(benchmark::State& state) {
  const GameProject& p = TheProject();
  for (auto _ : state) benchmark::DoNotOptimize(ReadFilesOnce(p));
}

double SecondsOf(const std::function<void()>& work, int times) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

// Opening the project: every file read and every entry checked as a build checks it. The counter
// times_reading is its time over that of reading the files once, measured beside it.
void BM_OpenProject(benchmark::State& state) {
  const GameProject& p = TheProject();
  std::size_t entries = 0;
  for (auto _ : state) {
    ProjectModelResult opened = ProjectModel::Open(p.folder);
    entries = opened.model->entries().size();
    benchmark::DoNotOptimize(opened);
  }
  constexpr int kTimes = 20;
  const double reading = SecondsOf([&] { benchmark::DoNotOptimize(ReadFilesOnce(p)); }, kTimes);
  const double opening =
      SecondsOf([&] { benchmark::DoNotOptimize(ProjectModel::Open(p.folder)); }, kTimes);
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["messages"] = p.messages;
  state.counters["times_reading"] = opening / reading;
}

// One keystroke of the search: the needle as typed so far, across every message of the game.
void BM_SearchKeystroke(benchmark::State& state, std::u32string needle) {
  const GameProject& p = TheProject();
  const ProjectModel model = *ProjectModel::Open(p.folder).model;
  std::size_t hits = 0;
  for (auto _ : state) {
    const std::vector<SearchHit> found = SearchProject(model, needle);
    hits = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["messages"] = p.messages;
  state.counters["text_KB"] = static_cast<double>(p.text_bytes) / 1024;
}

BENCHMARK(BM_ReadProjectFilesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);
// A first letter, found nearly everywhere; a word on its way; one found nowhere; a letter of
// another case beyond ASCII.
BENCHMARK_CAPTURE(BM_SearchKeystroke, first_letter, U"e")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, word, U"THE JUN")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, nowhere, U"zzyzx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchKeystroke, accented, U"É")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemo
