// The kernel's count of this program's resident memory, for benchmarks that report how much a
// call takes at its peak beyond what the program held before it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace pemo::bench_support {

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM"); -1 when there is none.
inline long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
  }
  return -1;
}

// Measures the high-water mark of the resident set from its making on, beyond what was resident
// then: make one before the call, read it after.
class PeakMeter {
 public:
  PeakMeter() {
    std::ofstream("/proc/self/clear_refs") << "5";  // the high-water mark starts again from now
    before_ = StatusKilobytes("VmRSS");
  }
  // Megabytes above the start.
  double ExtraMegabytes() const {
    return static_cast<double>(std::max(0L, StatusKilobytes("VmHWM") - before_)) / 1024.0;
  }

 private:
  long before_ = 0;
};

}  // namespace pemo::bench_support
