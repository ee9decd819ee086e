// pemo-scenario: plays one scenario file against the main window, headless.
//   pemo-scenario [--dump] [--keep] FILE.scn
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "scenario_runner.h"

// Options may stand before or after the one scenario path. A second path or an unknown word
// starting with -- clears the path and ends the loop, so a bad command line always ends in the
// usage message and kScriptError.
int main(int argc, char** argv) {
  pemo::scenario::RunOptions options;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--dump") {
      options.dump = true;
    } else if (arg == "--keep") {
      options.keep = true;
    } else if (path.empty() && !arg.starts_with("--")) {
      path = arg;
    } else {
      path.clear();
      break;
    }
  }
  if (path.empty()) {
    std::cerr << "usage: pemo-scenario [--dump] [--keep] FILE.scn\n";
    return pemo::scenario::kScriptError;
  }
  // Binary mode keeps line endings as they stand, so RunScenario gets the exact bytes of the
  // script.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return pemo::scenario::kScriptError;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const pemo::scenario::RunOutcome outcome = pemo::scenario::RunScenario(path, text.str(), options);
  std::cout << outcome.output;
  return outcome.exit_code;
}
