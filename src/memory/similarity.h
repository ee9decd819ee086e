// How alike two originals are: the edit distance between their characters (an insertion, a
// deletion or a replacement of one character each counting one), normalised by the longer
// text, as translators' tools score their memories. Measured on plain texts (plain_text.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace pemo {

// A match this alike (in per cent) or more is offered as a suggestion.
inline constexpr int kOfferedSimilarity = 75;

int EditDistance(std::u32string_view a, std::u32string_view b);

// The edit distance when it is at most `limit`, else nothing; quicker than EditDistance the
// smaller the limit.
std::optional<int> EditDistanceWithin(std::u32string_view a, std::u32string_view b, int limit);

// 100 × (1 − distance / length of the longer text), rounded down, so that 74.9 % is not offered;
// two empty texts are alike.
int SimilarityPercent(std::u32string_view a, std::u32string_view b);

// SimilarityPercent when it reaches kOfferedSimilarity, else nothing.
std::optional<int> OfferedSimilarity(std::u32string_view a, std::u32string_view b);

// A stretch of a text, in characters from 0.
struct TextSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The words of `text` (and its punctuation marks, each on its own) that `other` does not have
// at the same place in its order of words: what a suggestion's original says differently from
// the message being translated. Both are texts with their control codes, which part words and
// are never marked; the spans count the characters of `text`.
std::vector<TextSpan> DifferingWords(std::u32string_view text, std::u32string_view other);

}  // namespace pemo
