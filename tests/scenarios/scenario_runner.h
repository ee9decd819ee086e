// Plays a scenario: builds a temporary program directory with its files, starts the main window
// over a scripted platform and a real settings file, plays the user's actions and checks what the
// script expects. The format is described in README.md beside this file.
#pragma once

#include <string>
#include <string_view>

namespace pemo::scenario {

// Exit codes of a run, as the program returns them.
inline constexpr int kPassed = 0;
inline constexpr int kExpectationFailed = 1;
inline constexpr int kScriptError = 2;
inline constexpr int kSkipped = 77;  // CTest's SKIP_RETURN_CODE

struct RunOptions {
  bool dump = false;  // print every window's controls after the script
  bool keep = false;  // leave the temporary directory in place (its path is printed)
};

struct RunOutcome {
  int exit_code = kPassed;
  std::string output;  // what the program prints: failures, the dump, notes
};

// file_name names the script in messages ("startup.scn:12: ...").
RunOutcome RunScenario(std::string_view file_name, std::string_view text,
                       const RunOptions& options);

}  // namespace pemo::scenario
