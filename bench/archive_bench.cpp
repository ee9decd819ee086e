// Rebuilding an archive of the game's size (54 MB, 7,671 entries) with one dialogue file
// replaced, beside a plain read/write copy of the same file, each with and without the flush to
// disk that the program's safe write ends with. The target is within 1.5 times the plain copy. Each
// run also reports the rebuild's peak memory beyond what the program held before it (counter
// extra_peak_MB, from the kernel's high-water mark).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive_rebuild.h"
#include "peak_memory.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kGameArchiveSize = 54'000'000;

struct Files {
  fs::path directory;
  std::string source;
  std::string target;

  Files() {
    directory = fs::temp_directory_path() / ("pemo_archive_bench_" + std::to_string(::getpid()));
    fs::create_directories(directory);
    source = (directory / "queen.1c").string();
    target = (directory / "new.1c").string();
    std::ofstream out(source, std::ios::binary | std::ios::trunc);
    if (!WriteArchive(LargeArchiveSpec(kGameArchiveSize, 7671), out).ok) std::abort();
  }
  ~Files() {
    std::error_code ec;
    fs::remove_all(directory, ec);
  }
};

Files& TheFiles() {
  static Files files;
  return files;
}

std::string TranslatedFaye() {
  DogSpec spec = SampleDialogueSpec("FAYE1.DOG");
  spec.block1[0].text = "*01Bonjour. C'est bien ici, la capitainerie du port ?";
  return BuildDog(spec).bytes;
}

void RebuildOneReplaced(benchmark::State& state, WriteDurability durability) {
  Files& files = TheFiles();
  const std::vector<ArchiveReplacement> replacements = {{"FAYE1.DOG", TranslatedFaye()}};
  double extra = 0;
  for (auto _ : state) {
    const bench_support::PeakMeter peak;
    const RebuildResult result =
        RebuildArchiveFile(files.source, files.target, replacements, {}, durability);
    if (!result.ok()) state.SkipWithError(result.problem.message.c_str());
    extra = std::max(extra, peak.ExtraMegabytes());
  }
  state.counters["extra_peak_MB"] = extra;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kGameArchiveSize));
}

// As the program writes it: flushed to disk before the rename.
void BM_RebuildOneReplaced(benchmark::State& state) {
  RebuildOneReplaced(state, WriteDurability::kSynced);
}
BENCHMARK(BM_RebuildOneReplaced)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RebuildOneReplacedUnflushed(benchmark::State& state) {
  RebuildOneReplaced(state, WriteDurability::kCached);
}
BENCHMARK(BM_RebuildOneReplacedUnflushed)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlainCopy(benchmark::State& state, bool flush) {
  Files& files = TheFiles();
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    const int in = ::open(files.source.c_str(), O_RDONLY);
    const int out = ::open(files.target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) state.SkipWithError("cannot open");
    for (;;) {
      const ssize_t got = ::read(in, buffer.data(), buffer.size());
      if (got <= 0) break;
      if (::write(out, buffer.data(), static_cast<std::size_t>(got)) != got) {
        state.SkipWithError("cannot write");
        break;
      }
    }
    if (flush) ::fsync(out);
    ::close(in);
    ::close(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kGameArchiveSize));
}

void BM_PlainCopy(benchmark::State& state) { PlainCopy(state, false); }
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainCopyFlushed(benchmark::State& state) { PlainCopy(state, true); }
BENCHMARK(BM_PlainCopyFlushed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pemo
