// The forms of status, build and po that take a project (DIR: a folder holding pemo-project.ini,
// or that file) in place of ARCHIVE TMFDIR. Each is the command's own form over the project's
// archive, folder and language, so that both forms give the same results.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "command_arguments.h"

namespace pemo::batch {

enum class ProjectFormOf {
  kStatus,    // status DIR [--keep-original]
  kBuild,     // build DIR OUT [--keep-original] [--force]
  kPoExport,  // po export DIR OUTDIR [--keep-unchanged] [--code-page N | --script NAME]
  kPoImport,  // po import DIR PODIR [--code-page N | --script NAME]
};

struct ProjectForm {
  bool taken = false;             // the arguments are the command's project form
  int exit_code = 0;              // not kExitOk: the reason is already on err
  std::vector<std::string> args;  // the same command in its form of ARCHIVE TMFDIR
};

// Whether args (after the command's name, and after "export" or "import") are the project form
// of the command, and the arguments of its form of ARCHIVE TMFDIR when they are. options are
// those of that form, so that files are told from the options' values.
ProjectForm TakeProjectForm(ProjectFormOf command, const std::vector<std::string>& args,
                            std::span<const OptionSpec> options, std::ostream& err);

}  // namespace pemo::batch
