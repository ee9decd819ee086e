#include "progress_line.h"

#include <unistd.h>

#include <iostream>
#include <ostream>

#include "escaped_output.h"

namespace pemo::batch {
namespace {

// The buffer the stream's bytes reach, past the escaping of names.
std::streambuf* FinalBuffer(const std::ostream& stream) {
  if (const auto* escaping = dynamic_cast<const EscapingBuffer*>(stream.rdbuf())) {
    return escaping->target();
  }
  return stream.rdbuf();
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& err)
    : ProgressLine(err, FinalBuffer(err) == std::cerr.rdbuf() && ::isatty(STDERR_FILENO) == 1,
                   std::chrono::seconds(1)) {}

ProgressLine::ProgressLine(std::ostream& err, bool shown, std::chrono::milliseconds delay)
    : err_(FinalBuffer(err)),
      shown_(shown),
      delay_(delay),
      start_(std::chrono::steady_clock::now()) {}

void ProgressLine::Update(const std::string& what, std::uint64_t done, std::uint64_t total) {
  if (!shown_) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - start_ < delay_) return;
  // A few updates a second are enough to read, and keep the terminal from slowing the job.
  if (width_ > 0 && now - last_ < std::chrono::milliseconds(100) && done != total) return;
  last_ = now;
  // Whole percent, rounded down: 10 of 54 gives 18. A zero total counts as finished, which also
  // avoids dividing by zero.
  const std::uint64_t percent = total == 0 ? 100 : done * 100 / total;
  std::string line = what + ": " + std::to_string(percent) + "%";
  const std::size_t width = line.size();
  // Spaces cover the tail of a longer previous line.
  if (width < width_) line.append(width_ - width, ' ');
  err_ << '\r' << line << std::flush;
  width_ = width;
}

void ProgressLine::Clear() {
  if (width_ == 0) return;
  err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  width_ = 0;
}

}  // namespace pemo::batch
