/*
 * Turns a command line that names a project into the same command's longer form, with the archive,
 * folder and language read from the project. It first decides whether the arguments are the
 * project form at all, then refuses what conflicts with the project, and only then builds the new
 * arguments. The caller reads taken first: when it is false, exit_code and args mean nothing and
 * the original arguments still apply.
 */
#include "project_forms.h"

#include <filesystem>
#include <ostream>
#include <span>
#include <system_error>

#include "batch_commands.h"
#include "project/project.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;

// The count tells the two forms apart along with the first file: "build DIR OUT" has 2 files,
// "status DIR" has 1.
struct FormSpec {
  std::size_t files;  // DIR and the files after it
  std::string_view usage;
};

FormSpec SpecOf(ProjectFormOf command) {
  switch (command) {
    case ProjectFormOf::kStatus:
      return {1, "usage: pemo-batch status DIR [--keep-original]\n"};
    case ProjectFormOf::kBuild:
      return {2, "usage: pemo-batch build DIR OUT [--keep-original] [--force]\n"};
    case ProjectFormOf::kPoExport:
      return {2,
              "usage: pemo-batch po export DIR OUTDIR [--keep-unchanged] [--code-page N | "
              "--script NAME]\n"};
    case ProjectFormOf::kPoImport:
      return {2, "usage: pemo-batch po import DIR PODIR [--code-page N | --script NAME]\n"};
  }
  return {};
}

// What the project sets, which its form does not take.
std::string_view ProjectsOwn(const CommandArguments& given) {
  if (given.Has("--language")) return "--language";
  if (given.Has("--tmf")) return "--tmf";
  return {};
}

// A path as an argument: one starting with "-" would be taken for an option.
std::string AsArgument(const std::string& path) {
  // "-new/game.1c" becomes "./-new/game.1c", the same file to the system but no longer like an
  // option to the parser that reads args next.
  return path.starts_with('-') ? "./" + path : path;
}

}  // namespace

ProjectForm TakeProjectForm(ProjectFormOf command, const std::vector<std::string>& args,
                            std::span<const OptionSpec> options, std::ostream& err) {
  ProjectForm form;
  const FormSpec spec = SpecOf(command);
  const CommandArguments given = ParseCommandArguments(args, options, {}, true);
  // Another count of files, or a first file that is an archive: the form of ARCHIVE TMFDIR, which
  // tells what is wrong with its arguments itself.
  if (!given.ok() || given.files.size() != spec.files || !StandsForProject(given.files[0])) {
    return form;
  }
  // Set before the checks below, so that their refusals end the command instead of sending it on
  // to the other form.
  form.taken = true;
  if (const std::string_view own = ProjectsOwn(given); !own.empty()) {
    err << "pemo-batch: " << own << " is not taken with a project: "
        << (own == "--tmf" ? "its translation files are those of its folder"
                           : "its pemo-project.ini sets the language")
        << '\n'
        << spec.usage;
    form.exit_code = kExitUsage;
    return form;
  }
  const ProjectResult opened = OpenProject(given.files[0]);
  if (!opened.ok()) {
    err << "pemo-batch: " << opened.error << '\n';
    form.exit_code = opened.error.what == FileFailure::kBadContent ? kExitFailed : kExitUsage;
    return form;
  }
  const Project& project = *opened.project;
  std::error_code ec;
  // Only a folder is refused here; a missing archive gives false and passes this test.
  if (fs::is_directory(project.archive, ec)) {
    err << "pemo-batch: " << project.file << ": the game archive " << project.archive
        << " is a folder, not the game's archive\n";
    form.exit_code = kExitFailed;
    return form;
  }
  const std::string language(LanguageCode(project.language));
  const std::string archive = AsArgument(project.archive);
  const std::string folder = AsArgument(project.folder);
  std::vector<std::string>& out = form.args;
  // The order of the files is that of each command's own form and differs between them: the user's
  // OUT comes third for build, while OUTDIR and PODIR come second for po. The import form gets no
  // language.
  switch (command) {
    case ProjectFormOf::kStatus:
      out = {archive, folder, "--language", language};
      break;
    case ProjectFormOf::kBuild:
      // The project's archive is the translator's game, named by a file: never written over.
      if (IsSameFile(given.files[1], project.archive)) {
        err << "pemo-batch: " << given.files[1] << ": is the project's game archive, which a "
            << "build never writes over; nothing written\n";
        form.exit_code = kExitUsage;
        return form;
      }
      out = {archive, folder, given.files[1], "--language", language};
      break;
    case ProjectFormOf::kPoExport:
      out = {archive, given.files[1], "--tmf", folder, "--language", language};
      break;
    case ProjectFormOf::kPoImport:
      out = {archive, given.files[1], folder};
      break;
  }
  // The user's options follow the project's own. --language cannot appear twice, because one given
  // by the user was refused above.
  for (const auto& [name, value] : given.options) {
    out.push_back(name);
    for (const OptionSpec& option : options) {
      // A value is passed on only for an option that takes one: --force adds one argument, while
      // --code-page 1251 adds two. An empty value after --force would be read as a further file.
      if (option.name == name && option.takes_value) out.push_back(value);
    }
  }
  return form;
}

}  // namespace pemo::batch
