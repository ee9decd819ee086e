// pemo-batch memory: the translation memory from the command line. A project's pairs out to a
// TMX file, the memory's pairs out and a TMX file's pairs in, and a project's messages not
// translated yet filled from the memory's exact matches, marked to review.
#include <filesystem>
#include <ostream>
#include <system_error>

#include "batch_commands.h"
#include "batch_errors.h"
#include "command_arguments.h"
#include "files/file_io.h"
#include "memory/memory_location.h"
#include "memory/memory_store.h"
#include "memory/repeats.h"
#include "memory/tmx_reader.h"
#include "memory/tmx_writer.h"
#include "memory/translation_table.h"
#include "memory_texts.h"
#include "progress_line.h"
#include "project_fills.h"
#include "text/game_language.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;

constexpr OptionSpec kMemoryOptions[] = {{"--memory", true}};

// Returns the exit code, so a caller can report and leave in one statement.
int UsageError(const std::string& error, std::ostream& err) {
  err << "pemo-batch: " << error << '\n' << texts::kMemoryUsage;
  return kExitUsage;
}

// The memory file the command names with --memory, or the user's.
std::string MemoryPathOf(const CommandArguments& given) {
  const std::vector<std::string> named = given.Values("--memory");
  // When --memory is given more than once, the last one wins.
  return named.empty() ? DefaultMemoryPath() : named.back();
}

// A memory that must be there already: reading it never makes one.
std::unique_ptr<MemoryStore> OpenExistingMemory(const std::string& path, int& exit_code,
                                                std::ostream& err) {
  std::error_code ec;
  // The ec form does not throw. It gives false on an error as well, so a path that cannot be
  // looked up is also told as no memory.
  if (!fs::exists(path, ec)) {
    err << texts::NoMemoryLine(path);
    exit_code = kExitUsage;
    return nullptr;
  }
  MemoryStore::OpenResult opened = MemoryStore::Open(path);
  if (!opened.store) {
    err << "pemo-batch: " << opened.error << '\n';
    // exit_code is set only when null is returned, so callers read it only then. Bad content
    // counts as wrong input, and other failures as a file that cannot be opened.
    exit_code = opened.error.what == FileFailure::kBadContent ? kExitFailed : kExitUsage;
  }
  // The store is a member of opened, not a local variable, so it needs the explicit move: a
  // unique_ptr cannot be copied.
  return std::move(opened.store);
}

// Writes the pairs as a TMX file at target; the exit code.
int WritePairs(const std::vector<MemoryPair>& pairs, const std::string& target,
               std::string_view from, int exit_code, std::ostream& out, std::ostream& err) {
  // The exit_code passed in is the result so far. It comes back unchanged when all goes well, so
  // messages a caller has already left out still count as a failure.
  TmxWriteOptions options;
  options.creation_date = TmxDateNow();
  const TmxWriteResult tmx = WriteTmx(pairs, options);
  if (!tmx.ok) {
    err << "pemo-batch: " << target << ": the XML library could not write the file\n";
    return kExitUsage;
  }
  // left_out holds positions in pairs. A pair left out makes the command fail but does not stop
  // the file from being written with the others.
  for (const std::size_t left_out : tmx.left_out) {
    err << texts::LeftOutOfExportLine({pairs[left_out].entry, pairs[left_out].message});
    exit_code = kExitFailed;
  }
  if (std::optional<FileError> error = WriteFileAtomically(target, tmx.bytes)) {
    err << FileFailureLine(target, "cannot write", *error);
    return kExitUsage;
  }
  // Told only after the write succeeded, and without the pairs left out: 10 pairs with 2 left out
  // are told as 8.
  out << texts::ExportedLine(target, pairs.size() - tmx.left_out.size(), from);
  return exit_code;
}

// memory export DIR OUT.tmx: the pairs of every translated message of the project.
int ExportProject(const std::string& dir, const std::string& target, std::ostream& out,
                  std::ostream& err) {
  // A message can drop out twice on the way: PairsOfTables may leave it out here, and WriteTmx may
  // leave out its pair in WritePairs. Both are named on err and turn the exit code to kExitFailed,
  // while the remaining pairs are still exported.
  OpenedProject opened = OpenProjectModel(dir, err);
  if (!opened.model) return opened.exit_code;
  const ProjectModel& model = *opened.model;
  // Every file the project is made of stays as it is.
  std::vector<std::string> inputs = {model.project().archive, model.project().file,
                                     ReviewFilePath(model.project().folder),
                                     GlossaryPath(model.project().folder)};
  for (const ProjectEntry& entry : model.entries()) inputs.push_back(entry.translation_file);
  for (const std::string& input : inputs) {
    // Checked before the tables are built or anything is written, since the export would otherwise
    // replace a file of the project it reads from.
    if (IsSameFile(target, input)) {
      err << texts::IsProjectFileLine(target);
      return kExitUsage;
    }
  }
  const std::vector<TranslationTable> tables = model.Tables();
  const TablePairs pairs =
      PairsOfTables(tables, LanguageCode(model.project().language), model.Target().font);
  int exit_code = kExitOk;
  for (const MessagePlace& place : pairs.left_out) {
    err << texts::LeftOutOfExportLine(place);
    exit_code = kExitFailed;
  }
  return WritePairs(pairs.pairs, target, "the project " + dir, exit_code, out, err);
}

// memory export OUT.tmx: every pair of the memory.
int ExportMemory(const CommandArguments& given, std::ostream& out, std::ostream& err) {
  const std::string path = MemoryPathOf(given);
  const std::string& target = given.files[0];
  // Without this the TMX file would replace the very memory its pairs come from.
  if (IsSameFile(target, path)) {
    err << texts::IsMemoryFileLine(target);
    return kExitUsage;
  }
  int exit_code = kExitOk;
  const std::unique_ptr<MemoryStore> memory = OpenExistingMemory(path, exit_code, err);
  if (!memory) return exit_code;
  MemoryStore::PairsResult pairs = memory->Pairs();
  if (pairs.error) {
    err << "pemo-batch: " << *pairs.error << '\n';
    return kExitUsage;
  }
  return WritePairs(pairs.pairs, target, "the memory " + path, kExitOk, out, err);
}

// The number of files decides the form: one is OUT.tmx, written from the memory, and two are DIR
// and OUT.tmx, written from a project. The parser is therefore given no file names, and the counts
// are checked here.
int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandArguments given = ParseCommandArguments(args, kMemoryOptions, {}, true);
  if (!given.ok()) return UsageError(given.error, err);
  if (given.files.empty()) return UsageError("missing OUT.tmx", err);
  if (given.files.size() > 2) return UsageError("extra argument '" + given.files[2] + "'", err);
  if (given.files.size() == 1) return ExportMemory(given, out, err);
  // Refused rather than ignored, so nobody takes a project's export for that of the named memory.
  if (given.Has("--memory")) {
    return UsageError("--memory is not taken with a project: its own pairs are written", err);
  }
  return ExportProject(given.files[0], given.files[1], out, err);
}

// Reads the whole TMX file before the memory is opened, so a file that cannot be read or parsed
// leaves the memory as it was.
int Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr std::string_view kFiles[] = {"IN.tmx"};
  const CommandArguments given = ParseCommandArguments(args, kMemoryOptions, kFiles);
  if (!given.ok()) return UsageError(given.error, err);
  const std::string& tmx = given.files[0];
  const FileReadResult file = ReadFileBytes(tmx);
  if (!file.ok) {
    err << FileFailureLine(tmx, "cannot open", file.error);
    return kExitUsage;
  }
  const TmxReadResult read = ReadTmx(file.bytes, tmx);
  if (read.error) {
    err << "pemo-batch: " << *read.error << '\n';
    return kExitFailed;
  }
  const std::vector<std::string> named = given.Values("--memory");
  // Goes through OpenUserMemory and not OpenExistingMemory, so import does not insist that the
  // memory file is there already, as export and fill do.
  MemoryStore::OpenResult opened = OpenUserMemory(named.empty() ? "" : named.back());
  if (!opened.store) {
    err << "pemo-batch: " << opened.error << '\n';
    return opened.error.what == FileFailure::kBadContent ? kExitFailed : kExitUsage;
  }
  ProgressLine progress(err);
  const MemoryStore::AddResult added = opened.store->Add(read.pairs, [&](std::size_t done) {
    progress.Update("adding " + tmx, done, read.pairs.size());
  });
  // Clears the progress line before anything else is printed, so the result or the error does not
  // run into it.
  progress.Clear();
  if (added.error) {
    err << FileFailureLine(opened.store->Path(), "cannot write", *added.error);
    return kExitUsage;
  }
  out << texts::ImportedLine(opened.store->Path(), added.added, added.known, added.replaced);
  // The usable pairs have been added by now. The failure code only says that some units had no
  // original to store them under.
  if (read.without_original > 0) {
    err << texts::UnitsWithoutOriginalLine(tmx, read.without_original);
    return kExitFailed;
  }
  return kExitOk;
}

// Opens the memory before the project, so a missing memory is reported without loading the project
// first. Messages are then matched, those that cannot be filled are named on err, and the fills
// found are applied through ListAndApplyFills.
int FillFromTheMemory(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr std::string_view kFiles[] = {"DIR"};
  const CommandArguments given = ParseCommandArguments(args, kMemoryOptions, kFiles);
  if (!given.ok()) return UsageError(given.error, err);
  int exit_code = kExitOk;
  const std::unique_ptr<MemoryStore> memory =
      OpenExistingMemory(MemoryPathOf(given), exit_code, err);
  if (!memory) return exit_code;
  OpenedProject opened = OpenProjectModel(given.files[0], err);
  if (!opened.model) return opened.exit_code;
  ProjectModel& model = *opened.model;
  const std::vector<TranslationTable> tables = model.Tables();
  // FillFromMemory takes a list of memories, and here it holds one. The pointer does not own the
  // store, so memory must stay alive through the call.
  MemoryStore* const memories[] = {memory.get()};
  const MemoryFillResult found =
      FillFromMemory(tables, memories, LanguageCode(model.project().language), model.Target().font);
  if (found.error) {
    err << "pemo-batch: " << *found.error << '\n';
    return kExitUsage;
  }
  for (const UnfilledMessage& unfilled : found.unfilled) {
    // table and message in an unfilled entry are positions in tables and its messages, not the
    // message number, which is looked up for the line on err. The tables must therefore be the
    // ones passed to FillFromMemory.
    const TranslationTable& table = tables[unfilled.table];
    err << texts::CannotDrawLine({table.entry, table.messages[unfilled.message].number},
                                 unfilled.rejected, model.Target().font);
    exit_code = kExitFailed;
  }
  const int filled = ListAndApplyFills(model, found.fills, /*apply=*/true, {}, out, err);
  // A failure while applying wins. If applying went well, the kExitFailed set by an unfilled
  // message still comes through, although the other fills were made.
  return filled != kExitOk ? filled : exit_code;
}

}  // namespace

// Takes the first argument as the subcommand and hands the rest to its function, which parses them
// itself.
int MemoryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string what = args.empty() ? "" : args[0];
  // With no arguments begin and end are equal, so the step must be 0: moving past the end is
  // undefined.
  const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
  // Help is also taken as the sole argument after a subcommand, as in "memory fill --help". It
  // goes to out with kExitOk, while the usage after a mistake goes to err.
  const bool help = what == "--help" || what == "-h" ||
                    (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h"));
  if (help) {
    out << texts::kMemoryUsage;
    return kExitOk;
  }
  if (what == "export") return Export(rest, out, err);
  if (what == "import") return Import(rest, out, err);
  if (what == "fill") return FillFromTheMemory(rest, out, err);
  // A bare "memory" gets the usage text without this line, but still returns kExitUsage.
  if (!what.empty()) err << "pemo-batch: unknown memory command '" << what << "'\n";
  err << texts::kMemoryUsage;
  return kExitUsage;
}

}  // namespace pemo::batch
