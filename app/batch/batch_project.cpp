// pemo-batch project: a translation project of the whole game made from its archive, a folder
// of every dialogue file's and text entry's translation file with the project file beside them.
#include <ostream>

#include "archive/archive_table.h"
#include "batch_commands.h"
#include "batch_errors.h"
#include "command_arguments.h"
#include "game_files.h"
#include "language_option.h"
#include "memory_texts.h"
#include "project/entry_files.h"
#include "project/project_creation.h"

namespace pemo::batch {
namespace {

constexpr std::string_view kProjectUsage =
    "usage: pemo-batch project new ARCHIVE DIR --language L\n";

// CreateProject does the work and this function reports it: first the entries skipped, then the
// problem if there was one, and only then the files written and the totals.
int NewProject(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr OptionSpec kOptions[] = {{"--language", true}};
  static constexpr std::string_view kFiles[] = {"ARCHIVE", "DIR"};
  const CommandArguments given = ParseCommandArguments(args, kOptions, kFiles);
  LanguageOption language;
  // Options are looked at only once the arguments have parsed. The message below tests in the same
  // order, so a parse error is told before a bad language, and a bad language before a missing
  // one.
  if (given.ok()) language = LanguageOptionOf(given);
  if (!given.ok() || !language.ok() || !language.language) {
    err << "pemo-batch: "
        << (!given.ok()      ? given.error
            : !language.ok() ? language.error
                             : std::string("missing --language L (en fr de it es el ru he), "
                                           "the language the game is translated into"))
        << '\n'
        << kProjectUsage;
    return kExitUsage;
  }
  const std::string& archive = given.files[0];
  const std::string& folder = given.files[1];
  const ProjectCreation created = CreateProject({archive, folder, *language.language});
  // Comes before the switch on the problem, so skipped entries are told even when the project
  // could not be made.
  for (const SkippedEntry& skipped : created.skipped) {
    if (skipped.why == SkipReason::kGameNeverFinds) {
      // NoteEntryLeftOut takes an archive entry, but only the name is known here; the other fields
      // keep their defaults, so the note must not depend on them.
      ArchiveEntry entry;
      entry.name = skipped.entry;
      NoteEntryLeftOut(archive, entry, err);
    } else {
      err << "pemo-batch: " << archive << ": " << skipped.entry << ": " << skipped.reason
          << "; no translation file written for it\n";
    }
  }
  // The exit code tells the kinds of failure apart: an archive that cannot be read, a folder that
  // cannot be made and a failed write give kExitUsage, while an archive refused for another reason
  // and a folder that already holds project files give kExitFailed.
  switch (created.problem) {
    case CreationProblem::kNone:
      break;
    case CreationProblem::kArchive:
      err << "pemo-batch: " << archive << ": " << created.error.reason << '\n';
      return created.error.what == FileFailure::kCannotRead ? kExitUsage : kExitFailed;
    case CreationProblem::kFolder:
      err << FileFailureLine(folder, "cannot make the project", created.error);
      return kExitUsage;
    case CreationProblem::kFilesThere: {
      // Relies on kFilesThere coming with at least one file, since front() on an empty list is
      // undefined.
      const FileInTheWay& first = created.files_there.front();
      err << "pemo-batch: nothing written: " << folder << " holds "
          << Counted(static_cast<long long>(created.files_there.size()), "file", "files")
          << " of a project already, such as " << first.path << " (for " << first.entry
          << "); make the project in a new or empty folder\n";
      return kExitFailed;
    }
    case CreationProblem::kWrite:
      // An error without a path of its own is told against the project folder.
      err << FileFailureLine(created.error.path.empty() ? folder : created.error.path,
                             "cannot write", created.error);
      return kExitUsage;
  }
  int messages = 0;
  int strings = 0;
  for (const CreatedTranslationFile& file : created.written) {
    // file.messages holds the count for both kinds of entry, and the kind decides which total it
    // joins. Two dialogue files of 120 and 80 and a strings file of 40 give 200 messages and 40
    // strings.
    const bool dialogue = EntryKindOfName(file.entry) == EntryKind::kDialogue;
    (dialogue ? messages : strings) += file.messages;
    out << "wrote " << file.path << ": "
        << (dialogue ? Counted(file.messages, "message", "messages")
                     : Counted(file.messages, "string", "strings"))
        << '\n';
  }
  out << texts::SeededGlossaryLine(created.glossary_file, created.glossary_terms);
  out << "wrote " << created.project_file << ": a project of "
      << Counted(static_cast<long long>(created.written.size()), "translation file",
                 "translation files")
      << " (" << Counted(messages, "message", "messages") << ", "
      << Counted(strings, "string", "strings") << ") translating " << archive << " into "
      << LanguageName(*language.language) << '\n';
  // The project is complete on disk by now, yet an entry that could not be read still makes the
  // command fail. Entries skipped for other reasons, such as those the game never finds, leave the
  // exit code at kExitOk.
  for (const SkippedEntry& skipped : created.skipped) {
    if (skipped.why == SkipReason::kUnreadable) return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

// The first argument must be "new" and is cut off before the rest are parsed. With no arguments
// the usage is printed alone, without an error line.
int ProjectCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] != "new") {
    if (!args.empty()) err << "pemo-batch: unknown project command '" << args[0] << "'\n";
    err << kProjectUsage;
    return kExitUsage;
  }
  return NewProject(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
}

}  // namespace pemo::batch
