// Finding a text in messages whatever its letter case: each byte is read as the character its
// code page shows and compared case-folded, so "Ä" finds "ä" in the regular font and "Σ" finds
// "σ" in the Greek one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/code_pages.h"

namespace pemo {

class CaseBlindSearch {
 public:
  // The needle as the bytes of a box whose code page is `page`.
  CaseBlindSearch(std::string_view needle, CodePage page);
  // The needle as the characters typed, whatever font the texts are in.
  explicit CaseBlindSearch(std::u32string_view needle);

  bool Empty() const { return folded_.empty(); }
  // Whether the bytes, read through their own code page, hold the needle; an empty needle is in
  // every text.
  bool FoundIn(std::string_view bytes, CodePage page) const;
  // Where the needle first stands in the bytes, read through their own code page; its bytes are
  // as many as its characters. Nothing when it is not there; 0 for an empty needle.
  std::optional<std::size_t> FindIn(std::string_view bytes, CodePage page) const;
  std::size_t Length() const { return folded_.size(); }

 private:
  std::u32string folded_;
};

}  // namespace pemo
