// pemo-batch repeats: the messages of a project not translated yet whose original a translated
// message also has, listed with that translation, or given it and marked to review.
#include <ostream>

#include "batch_commands.h"
#include "command_arguments.h"
#include "memory/repeats.h"
#include "memory_texts.h"
#include "project_fills.h"

namespace pemo::batch {

int RepeatsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr OptionSpec kOptions[] = {{"--fill"}};
  static constexpr std::string_view kFiles[] = {"DIR"};
  const CommandArguments given = ParseCommandArguments(args, kOptions, kFiles);
  if (!given.ok()) {
    err << "pemo-batch: " << given.error << '\n' << texts::kRepeatsUsage;
    return kExitUsage;
  }
  OpenedProject opened = OpenProjectModel(given.files[0], err);
  if (!opened.model) return opened.exit_code;
  ProjectModel& model = *opened.model;
  const std::vector<Fill> fills = FillRepeats(model.Tables());
  return ListAndApplyFills(model, fills, given.Has("--fill"), texts::kRepeatsHow, out, err);
}

}  // namespace pemo::batch
