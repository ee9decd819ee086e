// Feeds any bytes to the TMX reader as a file to import into the memory: it must not crash, a
// refused file gives no pairs, every pair it gives has a language, an original and a
// translation, and writing the pairs out and reading them again gives the same pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "memory/tmx_reader.h"
#include "memory/tmx_writer.h"
#include "po/po_text.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TmxReadResult read = ReadTmx(bytes, "fuzz.tmx");
  if (read.error) {
    Require(read.pairs.empty());
    Require(read.error->what == FileFailure::kBadContent);
    return 0;
  }
  Require(read.without_original <= read.units);
  for (const MemoryPair& pair : read.pairs) {
    Require(!pair.language.empty() && !pair.original.empty() && !pair.translation.empty());
    Require(DecodeUtf8(pair.original) && DecodeUtf8(pair.translation) && DecodeUtf8(pair.entry));
  }
  const TmxWriteResult written = WriteTmx(read.pairs);
  Require(written.ok);
  Require(written.left_out.empty());
  const TmxReadResult again = ReadTmx(written.bytes, "again.tmx");
  Require(!again.error);
  Require(again.pairs == read.pairs);
  return 0;
}
