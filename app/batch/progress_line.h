// The progress line a long command keeps on standard error: shown only when standard error is a
// terminal and only once the job has run for a second, so short jobs and logs stay clean.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace pemo::batch {

class ProgressLine {
 public:
  // Shown on err when it is the process's standard error (names escaped or not) and that is a
  // terminal.
  explicit ProgressLine(std::ostream& err);
  // For tests: shown on err when shown is true, after delay.
  ProgressLine(std::ostream& err, bool shown, std::chrono::milliseconds delay);
  ~ProgressLine() { Clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // What is being done and how far it has come, e.g. ("writing new.1c", 10, 54).
  void Update(const std::string& what, std::uint64_t done, std::uint64_t total);
  // Removes the line, so that what follows starts on a clean line.
  void Clear();

 private:
  std::ostream err_;  // over err's own buffer: the line's carriage returns are not escaped
  bool shown_;
  std::chrono::milliseconds delay_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_;
  std::size_t width_ = 0;  // of the line on the terminal now; 0 when none is
};

}  // namespace pemo::batch
