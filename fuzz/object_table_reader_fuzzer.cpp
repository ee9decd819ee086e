// Feeds any bytes to QUEEN.JAS's object table reader: no crash, and a table it accepts counts
// only lines its own counts allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gametext/object_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ObjectTableReadResult read = ReadObjectTable("QUEEN.JAS", bytes);
  if (!read.ok()) {
    if (read.error.kind == GameTextErrorKind::kNone || read.error.reason.empty()) std::abort();
    return 0;
  }
  if (kObjectRecordsAt + read.table->objects.size() * kObjectRecordSize > size) std::abort();
  for (const GameObject& object : read.table->objects) {
    if (std::abs(object.name) > read.table->names) std::abort();
    if (object.description < 0 || object.description > read.table->descriptions) std::abort();
  }
  // With the counts of the game's layout every object's lines are inside the strings file.
  const ObjectsByLineResult by_line = ObjectsByLine(*read.table, "QUEEN.JAS");
  if (by_line.ok() && by_line.objects.size() != 1428) std::abort();
  return 0;
}
