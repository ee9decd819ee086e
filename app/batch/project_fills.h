// What the commands that fill a project's messages share (repeats --fill, memory fill): the
// project opened, its fills listed one row each, and their giving to the project with the
// messages marked to review.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "memory/repeats.h"
#include "project/project_model.h"

namespace pemo::batch {

struct OpenedProject {
  int exit_code = 0;  // not kExitOk: the reason is already on err
  std::optional<ProjectModel> model;
};

// The project DIR names (its folder, or its pemo-project.ini), every entry checked.
OpenedProject OpenProjectModel(const std::string& dir, std::ostream& err);

// Prints each fill as a row (entry, message, where its translation comes from, the translation)
// on out and, for an entry that may not be filled, why on err; with apply, gives the fills to the
// project and says what it wrote, else `how` tells how to. The exit code.
int ListAndApplyFills(ProjectModel& model, std::span<const Fill> fills, bool apply,
                      std::string_view how, std::ostream& out, std::ostream& err);

}  // namespace pemo::batch
