// Feeds any bytes to the PO import as a translator's file: it must not crash, must leave the
// table alone when it refuses the file, must import only what a translation file can hold, and
// what it imported must come back the same when exported and imported again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "po/po_export.h"
#include "po/po_import.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"
#include "tmf_fuzz_table.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

// GNU gettext's parser keeps the name of every file it reads for good (16 bytes a file, the
// library's own); the copies its interface hands out are freed by our code, as the tests find
// with stacks unwound in full. The library is built without frame pointers, so the fast
// unwinding of the search for leaks stops in its allocator: its allocations are let pass, ours
// are still found, when the program ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgettextpo.so\n"; }

// That one allocation a file would make libFuzzer search for leaks after every input, which
// slows it twentyfold; the search when the program ends stays.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments;
  static char no_leaks_per_input[] = "-detect_leaks=0";
  arguments.assign(*argv, *argv + *argc);
  arguments.insert(arguments.begin() + 1, no_leaks_per_input);
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  static const MessageTable kBase = TmfFuzzTable();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  MessageTable table = kBase;
  const PoImportResult result =
      ImportDialoguePo(bytes, "EXAMPLE1.DOG", std::nullopt, table, CodePage::kRegular);
  Require(table.rows.size() == kBase.rows.size());
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    Require(table.rows[i].original_message == kBase.rows[i].original_message);
  }
  if (result.status != PoImportStatus::kImported) {
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      Require(table.rows[i].new_message == kBase.rows[i].new_message);
    }
    return 0;
  }
  Require(result.applied >= 0);
  // The translation file the import writes is one the reader takes back.
  MessageTable written = kBase;
  Require(
      MergeTmf(BuildTmf("EXAMPLE1.DOG", table, TmfContent::kNewMessages), "EXAMPLE1.DOG", written)
          .status == TmfLoadStatus::kMerged);

  // The bidirectional algorithm cannot be undone for every mix of directions, so Hebrew lines
  // may read back in another order; every other font gives back the same bytes.
  if (result.page == CodePage::kHebrew) return 0;
  PoExportOptions options;
  options.page = result.page;
  options.creation_date = "2026-01-01 00:00+0000";
  const PoExportResult exported = ExportDialoguePo("EXAMPLE1.DOG", table, options);
  Require(exported.ok);
  MessageTable again = kBase;
  const PoImportResult back =
      ImportDialoguePo(exported.bytes, "EXAMPLE1.DOG", std::nullopt, again, CodePage::kRegular);
  Require(back.status == PoImportStatus::kImported);
  Require(back.issues.empty());
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    Require(again.rows[i].new_message == table.rows[i].new_message);
  }
  return 0;
}
