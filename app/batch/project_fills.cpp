/*
 * Opens a project for the filling commands, then lists the fills found and, when asked, gives them
 * to the model. The rows are printed before anything is changed, so both the dry run and the real
 * one show the same table. Reasons for refusal go to err and the results to out, and a refused
 * entry makes the exit code kExitFailed without stopping the others.
 */
#include "project_fills.h"

#include <map>
#include <ostream>

#include "batch_commands.h"
#include "batch_errors.h"
#include "memory_texts.h"

namespace pemo::batch {

OpenedProject OpenProjectModel(const std::string& dir, std::ostream& err) {
  OpenedProject opened;
  ProjectModelResult result = ProjectModel::Open(dir);
  if (!result.ok()) {
    err << "pemo-batch: " << result.error << '\n';
    // Bad content in the project gives kExitFailed; any other failure to open it gives kExitUsage.
    opened.exit_code = result.error.what == FileFailure::kBadContent ? kExitFailed : kExitUsage;
    return opened;
  }
  opened.model = std::move(result.model);
  return opened;
}

int ListAndApplyFills(ProjectModel& model, std::span<const Fill> fills, bool apply,
                      std::string_view how, std::ostream& out, std::ostream& err) {
  const std::vector<ProjectEntry>& entries = model.entries();
  out << texts::kFillsHeader;
  // Fills per entry: fills for tables 2, 2 and 5 give {2: 2, 5: 1}. Its size is the number of
  // translation files concerned, and its order is that of the entries.
  std::map<std::size_t, int> per_entry;
  for (const Fill& fill : fills) {
    // fill.table indexes the model's tables and its entries alike, so the two must stay in the
    // same order.
    const TranslationTable table = model.Table(fill.table);
    out << entries[fill.table].name << '\t' << table.messages[fill.message].number << '\t'
        << texts::PlaceText(fill.from) << '\t'
        << texts::TextCell(fill.translation, model.Target().font) << '\n';
    ++per_entry[fill.table];
  }
  int exit_code = kExitOk;
  if (!apply) {
    // The dry run asks for each entry once, however many fills it has, and returns kExitFailed if
    // one would be refused.
    for (const auto& [entry, count] : per_entry) {
      if (const std::optional<std::string> why = model.WhyNotFilled(entry)) {
        err << texts::NotFilledLine(entries[entry].translation_file, count, *why);
        exit_code = kExitFailed;
      }
    }
    out << texts::FillsToMakeLine(fills.size(), per_entry.size(), how);
    return exit_code;
  }
  if (fills.empty()) {
    out << texts::kNothingToFill;
    return exit_code;
  }
  const ProjectFillResult filled = model.ApplyFills(fills);
  for (const EntryNotFilled& skipped : filled.skipped) {
    err << texts::NotFilledLine(entries[skipped.entry].translation_file, skipped.fills,
                                skipped.reason);
    exit_code = kExitFailed;
  }
  // The files written are named before the error is looked at, so those already done are still
  // reported when the run ends in a failure.
  for (const std::size_t entry : filled.written) {
    out << texts::FilledFileLine(entries[entry].translation_file, per_entry[entry]);
  }
  if (filled.error) {
    // A review file that cannot be read is never written over: nothing was filled.
    if (filled.error->what == FileFailure::kBadContent ||
        filled.error->what == FileFailure::kCannotRead) {
      err << texts::NothingFilledLine(*filled.error);
      return filled.error->what == FileFailure::kBadContent ? kExitFailed : kExitUsage;
    }
    // This code replaces a kExitFailed that skipped entries may have set above.
    err << FileFailureLine(filled.error->path, "cannot write", *filled.error);
    return kExitUsage;
  }
  // When each entry was skipped there is no total to print; the reasons on err stand alone.
  if (filled.filled > 0) {
    out << texts::FilledLine(filled.filled, filled.written.size(),
                             ReviewFilePath(model.project().folder));
  }
  return exit_code;
}

}  // namespace pemo::batch
