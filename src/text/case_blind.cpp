/*
 * Searches bytes for a text without regard to letter case by comparing folded Unicode characters.
 * The constructor folds the needle through its own code page, and FoundIn folds the searched bytes
 * through theirs, so the two pages may differ.
 */
#include "text/case_blind.h"

#include <unicode/uchar.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace pemo {
namespace {

using FoldTable = std::array<char32_t, 256>;

// Simple case folding maps one character to one character, so byte positions and lengths stay
// comparable.
FoldTable BuildFoldTable(CodePage page) {
  FoldTable table{};
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t ch = ByteToChar(static_cast<std::uint8_t>(byte), page);
    table[static_cast<std::size_t>(byte)] =
        static_cast<char32_t>(u_foldCase(static_cast<UChar32>(ch), U_FOLD_CASE_DEFAULT));
  }
  return table;
}

// Built once per code page: a search over every message of a large table folds bytes only.
const FoldTable& FoldTableOf(CodePage page) {
  static const auto tables = [] {
    std::array<FoldTable, std::size(kAllCodePages)> built{};
    for (CodePage each : kAllCodePages)
      built[static_cast<std::size_t>(each)] = BuildFoldTable(each);
    return built;
  }();
  const auto index = static_cast<std::size_t>(page);
  // A value outside the enumeration uses the first table.
  return tables[index < tables.size() ? index : 0];
}

}  // namespace

CaseBlindSearch::CaseBlindSearch(std::string_view needle, CodePage page) {
  const FoldTable& fold = FoldTableOf(page);
  folded_.reserve(needle.size());
  for (char c : needle) folded_ += fold[static_cast<std::uint8_t>(c)];
}

bool CaseBlindSearch::FoundIn(std::string_view bytes, CodePage page) const {
  if (folded_.empty()) return true;
  if (bytes.size() < folded_.size()) return false;
  const FoldTable& fold = FoldTableOf(page);
  // Cannot wrap around, as shorter texts have already returned.
  const std::size_t last = bytes.size() - folded_.size();
  for (std::size_t start = 0; start <= last; ++start) {
    std::size_t i = 0;
    while (i < folded_.size() && fold[static_cast<std::uint8_t>(bytes[start + i])] == folded_[i]) {
      ++i;
    }
    if (i == folded_.size()) return true;
  }
  return false;
}

}  // namespace pemo
