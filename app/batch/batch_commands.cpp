#include "batch_commands.h"

#include <array>
#include <ostream>

namespace pemo::batch {
namespace {

constexpr std::array kCommands = {
    Command{"list", "FILE.DOG",
            "print the message table of a dialogue file as tab-separated values", &ListCommand},
};

void PrintUsage(std::ostream& stream) {
  stream << "usage: pemo-batch COMMAND ARGUMENTS\n"
         << "       pemo-batch --help\n\n"
         << "commands:\n";
  for (const Command& command : kCommands) {
    stream << "  " << command.name << ' ' << command.arguments << "\n      " << command.summary
           << '\n';
  }
}

}  // namespace

std::span<const Command> Commands() { return kCommands; }

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    PrintUsage(err);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    if (args.size() > 1) {
      PrintUsage(err);
      return kExitUsage;
    }
    PrintUsage(out);
    return kExitOk;
  }
  for (const Command& command : kCommands) {
    if (args[0] != command.name) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
      out << "usage: pemo-batch " << command.name << ' ' << command.arguments << "\n  "
          << command.summary << '\n';
      return kExitOk;
    }
    return command.run(rest, out, err);
  }
  err << "pemo-batch: unknown command '" << args[0] << "'\n";
  PrintUsage(err);
  return kExitUsage;
}

}  // namespace pemo::batch
