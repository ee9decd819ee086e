// Fuzzes the reader of the messages to review: any bytes give marks or an error naming its
// line, never a crash, and the marks read write back to a file that reads as the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/review_marks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const pemo::ReviewReadResult read = pemo::ReadReviewFile(bytes, "pemo-review.tsv");
  if (read.error) {
    if (read.error->reason.empty() || !read.marks.empty()) std::abort();
    return 0;
  }
  const pemo::ReviewReadResult again =
      pemo::ReadReviewFile(pemo::FormatReviewFile(read.marks), "pemo-review.tsv");
  if (again.error || again.marks != read.marks) std::abort();
  return 0;
}
