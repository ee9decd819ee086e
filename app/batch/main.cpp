// pemo-batch: the translator's command-line tool.
#include <iostream>
#include <string>
#include <vector>

#include "batch_commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code = pemo::batch::RunBatch(args, std::cout, std::cerr);
  // Flushing first brings buffered write errors into the stream's state, so lost output turns a 0
  // into 1.
  std::cout.flush();
  if (!std::cout) return code == 0 ? 1 : code;
  return code;
}
