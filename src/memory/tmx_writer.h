// The memory's pairs as a TMX 1.4b file, for translators' other tools: a header with the source
// language English, one translation unit per pair with the original and the translation, and
// the pair's place as properties of the unit, so that reading the file back gives the same pairs.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "memory/memory_pair.h"

namespace pemo {

// The properties of a unit that keep a pair's place.
inline constexpr const char* kTmxEntryProperty = "x-pemo-entry";
inline constexpr const char* kTmxMessageProperty = "x-pemo-message";

struct TmxWriteOptions {
  // The header's creationdate, in TMX's form "20260101T120000Z"; none when empty.
  std::string creation_date;
};

struct TmxWriteResult {
  bool ok = false;    // false only when the XML library failed (out of memory)
  std::string bytes;  // the file, UTF-8
  // Pairs that XML cannot hold (a control character other than a tab or a line break, or text
  // that is not UTF-8), or without a language, an original or a translation, by index: not
  // written.
  std::vector<std::size_t> left_out;
};

TmxWriteResult WriteTmx(std::span<const MemoryPair> pairs, const TmxWriteOptions& options = {});

// The current time as the TMX form of creationdate.
std::string TmxDateNow();

}  // namespace pemo
