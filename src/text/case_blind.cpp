/*
 * Searches bytes for a text by comparing case-folded characters. The needle is folded once, when
 * the search is made, and each text's bytes are folded through a table of their own code page, so
 * one search can go over texts in different fonts. Folding keeps one character for one byte, which
 * is why a place in the folded text is also a place in the bytes.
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

// u_foldCase maps one character to one character ("ß" does not become "ss"), so an entry for each
// byte is enough.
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
  // Built at the first call, and by one thread only, as the language promises for a local static.
  // A page's number is its index here, so the numbers in kAllCodePages must stay below their
  // count.
  static const auto tables = [] {
    std::array<FoldTable, std::size(kAllCodePages)> built{};
    for (CodePage each : kAllCodePages)
      built[static_cast<std::size_t>(each)] = BuildFoldTable(each);
    return built;
  }();
  const auto index = static_cast<std::size_t>(page);
  return tables[index < tables.size() ? index : 0];
}

}  // namespace

CaseBlindSearch::CaseBlindSearch(std::string_view needle, CodePage page) {
  const FoldTable& fold = FoldTableOf(page);
  folded_.reserve(needle.size());
  // A plain char may be signed; without the cast a byte such as 0xE4 would be a negative index.
  for (char c : needle) folded_ += fold[static_cast<std::uint8_t>(c)];
}

CaseBlindSearch::CaseBlindSearch(std::u32string_view needle) {
  folded_.reserve(needle.size());
  for (const char32_t ch : needle) {
    folded_ += static_cast<char32_t>(u_foldCase(static_cast<UChar32>(ch), U_FOLD_CASE_DEFAULT));
  }
}

bool CaseBlindSearch::FoundIn(std::string_view bytes, CodePage page) const {
  return FindIn(bytes, page).has_value();
}

std::optional<std::size_t> CaseBlindSearch::FindIn(std::string_view bytes, CodePage page) const {
  if (folded_.empty()) return 0;
  // Must come before the subtraction below, which is unsigned and would wrap round for a text
  // shorter than the needle. With 10 bytes and a needle of 3, the last start is 7.
  if (bytes.size() < folded_.size()) return std::nullopt;
  const FoldTable& fold = FoldTableOf(page);
  const std::size_t last = bytes.size() - folded_.size();
  const char32_t first = folded_[0];
  for (std::size_t start = 0; start <= last; ++start) {
    if (fold[static_cast<std::uint8_t>(bytes[start])] != first) continue;
    std::size_t i = 1;
    while (i < folded_.size() && fold[static_cast<std::uint8_t>(bytes[start + i])] == folded_[i]) {
      ++i;
    }
    if (i == folded_.size()) return start;
  }
  return std::nullopt;
}

}  // namespace pemo
