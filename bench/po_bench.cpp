// What importing a PO file costs at its worst: files of the size a PO file may have (60 MB) that
// no translator's file is, one translation of all of it or entries of a few bytes each, beside
// one at the most entries a file may hold and the export of a dialogue file as it is. Each run
// reports the import's peak memory beyond what the program held before it (extra_peak_MB) and
// that peak over the file's size (peak_per_byte). The target is a small multiple of the file:
// a translation no message can hold is refused before it is converted, and a file of more
// entries than any dialogue file's before gettext parses it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "dialogue/dog_reader.h"
#include "peak_memory.h"
#include "po/po_catalog.h"
#include "po/po_export.h"
#include "po/po_import.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo {
namespace {

constexpr std::size_t kLargeFile = 60'000'000;

const MessageTable& Table() {
  static const MessageTable table = LoadDOG(BuildDog(ExampleDogSpec()).bytes, "EXAMPLE1.DOG").table;
  return table;
}

const std::string& Exported() {
  static const std::string bytes = [] {
    PoExportOptions options;
    options.creation_date = "2026-01-01 00:00+0000";
    return ExportDialoguePo("EXAMPLE1.DOG", Table(), options).bytes;
  }();
  return bytes;
}

// The export's header and entries, with message 2 translated by `translation`.
std::string WithTranslation(const std::string& translation) {
  std::string po = Exported();
  const std::size_t entry = po.find("msgctxt \"2\"");
  const std::size_t msgstr = po.find("msgstr \"\"", entry);
  po.replace(msgstr, 9, "msgstr \"" + translation + "\"");
  return po;
}

// The export's header followed by `count` entries of a few bytes, or as many as fill `size`.
std::string ShortEntries(std::size_t count, std::size_t size) {
  std::string po = Exported().substr(0, Exported().find("\n\n") + 2);
  char entry[48];
  for (std::size_t i = 0; i < count && po.size() < size; ++i) {
    std::snprintf(entry, sizeof entry, "msgid \"%zx\"\nmsgstr \"\"\n", i);
    po += entry;
  }
  return po;
}

void Import(benchmark::State& state, const std::string& po) {
  double extra = 0;
  for (auto _ : state) {
    MessageTable table = Table();
    const bench_support::PeakMeter peak;
    const PoImportResult result =
        ImportDialoguePo(po, "EXAMPLE1.DOG", std::nullopt, table, CodePage::kRegular);
    benchmark::DoNotOptimize(result);
    extra = std::max(extra, peak.ExtraMegabytes());
  }
  state.counters["extra_peak_MB"] = extra;
  state.counters["peak_per_byte"] = extra * 1024 * 1024 / static_cast<double>(po.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * po.size()));
}

void BM_ImportOneTranslationOf60MB(benchmark::State& state) {
  static const std::string po = WithTranslation(std::string(kLargeFile, 'a'));
  Import(state, po);
}
BENCHMARK(BM_ImportOneTranslationOf60MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import60MBOfShortEntries(benchmark::State& state) {
  static const std::string po = ShortEntries(kLargeFile, kLargeFile);
  Import(state, po);
}
BENCHMARK(BM_Import60MBOfShortEntries)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportTheMostShortEntriesAFileMayHold(benchmark::State& state) {
  static const std::string po = ShortEntries(kMaxPoEntries, kLargeFile);
  Import(state, po);
}
BENCHMARK(BM_ImportTheMostShortEntriesAFileMayHold)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportTheExport(benchmark::State& state) { Import(state, Exported()); }
BENCHMARK(BM_ImportTheExport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pemo
