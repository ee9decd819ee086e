// Pairs out of a TMX file (1.4b, and the older versions' "lang" attributes): every unit's
// English variant with each of its other variants makes a pair. Read with libxml2, without
// loading anything from outside the file and without expanding entities.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "memory/memory_pair.h"

namespace pemo {

struct TmxReadResult {
  std::vector<MemoryPair> pairs;   // in the order of the file
  int units = 0;                   // translation units read
  int without_original = 0;        // units without a non-empty English variant: nothing taken
  std::optional<FileError> error;  // the file is no TMX file, or not well-formed: no pairs
};

// The pairs of the file's bytes; `path` names the file in an error. A pair's place comes from
// the unit's properties a TMX file of ours writes; a unit without them has none.
TmxReadResult ReadTmx(std::string_view bytes, const std::string& path);

}  // namespace pemo
