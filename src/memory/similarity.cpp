#include "memory/similarity.h"

#include <algorithm>
#include <cstdint>

#include "text/text_encoding.h"

namespace pemo {
namespace {

// A letter or digit of a word. Above ASCII everything from À on is taken for a letter but the
// signs × ÷ and the punctuation of word processors (dashes, quotation marks, the ellipsis).
bool IsWordCharacter(char32_t ch) {
  if (ch < 0x80) {
    return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
  }
  if (ch < 0xC0 || ch == 0xD7 || ch == 0xF7) return false;
  return !(ch >= 0x2000 && ch <= 0x206F);
}

bool IsSpace(char32_t ch) { return ch == U' ' || ch == U'\t' || ch == 0xA0; }

// The words and punctuation marks of the text, in order; an apostrophe between two letters
// belongs to its word ("don't").
std::vector<TextSpan> Tokens(std::u32string_view text) {
  std::vector<TextSpan> tokens;
  for (const TextPiece& piece : SplitPieces(text)) {
    if (piece.kind != PieceKind::kLetters) continue;
    const std::size_t end = piece.start + piece.length;
    std::size_t i = piece.start;
    while (i < end) {
      if (IsSpace(text[i])) {
        ++i;
        continue;
      }
      std::size_t j = i + 1;
      if (IsWordCharacter(text[i])) {
        while (j < end) {
          if (IsWordCharacter(text[j])) {
            ++j;
          } else if ((text[j] == U'\'' || text[j] == 0x2019) && j + 1 < end &&
                     IsWordCharacter(text[j + 1])) {
            j += 2;
          } else {
            break;
          }
        }
      }
      tokens.push_back({i, j - i});
      i = j;
    }
  }
  return tokens;
}

}  // namespace

std::optional<int> EditDistanceWithin(std::u32string_view a, std::u32string_view b, int limit) {
  if (limit < 0) return std::nullopt;
  // What both begin and end with costs nothing and need not be walked.
  while (!a.empty() && !b.empty() && a.front() == b.front()) {
    a.remove_prefix(1);
    b.remove_prefix(1);
  }
  while (!a.empty() && !b.empty() && a.back() == b.back()) {
    a.remove_suffix(1);
    b.remove_suffix(1);
  }
  const std::int64_t n = static_cast<std::int64_t>(a.size());
  const std::int64_t m = static_cast<std::int64_t>(b.size());
  const std::int64_t band = limit;
  if (std::max(n - m, m - n) > band) return std::nullopt;
  if (n == 0 || m == 0) return static_cast<int>(n + m);

  // One row of the distances, only the cells within `band` of the diagonal computed: a path
  // through any other cell costs more than the limit. Cells outside hold `over`.
  const int over = limit + 1;
  std::vector<int> row(static_cast<std::size_t>(m) + 1);
  for (std::int64_t j = 0; j <= m; ++j) row[j] = j <= band ? static_cast<int>(j) : over;
  for (std::int64_t i = 1; i <= n; ++i) {
    const std::int64_t lo = std::max<std::int64_t>(1, i - band);
    const std::int64_t hi = std::min(m, i + band);
    int diagonal = row[lo - 1];
    row[lo - 1] = (lo == 1 && i <= band) ? static_cast<int>(i) : over;
    int least = row[lo - 1];
    const char32_t ai = a[i - 1];
    for (std::int64_t j = lo; j <= hi; ++j) {
      const int up = row[j];
      const int value =
          std::min({diagonal + (ai == b[j - 1] ? 0 : 1), up + 1, row[j - 1] + 1, over});
      diagonal = up;
      row[j] = value;
      least = std::min(least, value);
    }
    if (least > limit) return std::nullopt;
  }
  if (row[m] > limit) return std::nullopt;
  return row[m];
}

int EditDistance(std::u32string_view a, std::u32string_view b) {
  return *EditDistanceWithin(a, b, static_cast<int>(std::max(a.size(), b.size())));
}

int SimilarityPercent(std::u32string_view a, std::u32string_view b) {
  const std::int64_t longer = static_cast<std::int64_t>(std::max(a.size(), b.size()));
  if (longer == 0) return 100;
  return static_cast<int>(100 * (longer - EditDistance(a, b)) / longer);
}

std::optional<int> OfferedSimilarity(std::u32string_view a, std::u32string_view b) {
  const std::int64_t longer = static_cast<std::int64_t>(std::max(a.size(), b.size()));
  if (longer == 0) return 100;
  // distance <= longer / 4 is exactly a score of 75 % or more.
  const int limit = static_cast<int>(longer * (100 - kOfferedSimilarity) / 100);
  const std::optional<int> distance = EditDistanceWithin(a, b, limit);
  if (!distance) return std::nullopt;
  return static_cast<int>(100 * (longer - *distance) / longer);
}

std::vector<TextSpan> DifferingWords(std::u32string_view text, std::u32string_view other) {
  const std::vector<TextSpan> mine = Tokens(text);
  const std::vector<TextSpan> theirs = Tokens(other);
  const auto same = [&](std::size_t i, std::size_t j) {
    return text.substr(mine[i].start, mine[i].length) ==
           other.substr(theirs[j].start, theirs[j].length);
  };
  // The longest common subsequence of the two lists of words, from the end, so that walking it
  // from the start takes the earliest matches.
  const std::size_t n = mine.size();
  const std::size_t m = theirs.size();
  std::vector<int> lengths((n + 1) * (m + 1), 0);
  const auto at = [&](std::size_t i, std::size_t j) -> int& { return lengths[i * (m + 1) + j]; };
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      at(i, j) = same(i, j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
  }
  std::vector<TextSpan> differing;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < n) {
    if (j < m && same(i, j)) {
      ++i;
      ++j;
    } else if (j < m && at(i, j + 1) >= at(i + 1, j)) {
      ++j;
    } else {
      differing.push_back(mine[i]);
      ++i;
    }
  }
  return differing;
}

}  // namespace pemo
