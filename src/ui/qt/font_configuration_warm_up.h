// The system's font configuration read on a thread of its own while the rest of the start goes
// on: the main window's first text needs it, and reading it (every configuration file, the font
// caches) is the longest single step of a start, one that waits on nothing of the window's.
#pragma once

#include <thread>

namespace pemo {

class FontConfigurationWarmUp {
 public:
  // Starts reading; the toolkit later finds the configuration read (or reads it itself, if it
  // comes first, and the one read second is dropped).
  FontConfigurationWarmUp();
  ~FontConfigurationWarmUp();
  FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
  FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

  // Waits until the configuration has been read.
  void Wait();

 private:
  std::thread reader_;
};

}  // namespace pemo
