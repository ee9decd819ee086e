// pemo-batch glossary: a project's glossary with how often its terms stand in the originals, and
// every translated message whose translation lacks a term's translation.
#include <filesystem>
#include <ostream>
#include <system_error>

#include "batch_commands.h"
#include "command_arguments.h"
#include "memory_texts.h"
#include "project/glossary.h"
#include "project_fills.h"

namespace pemo::batch {

// Writes the term table first and then, if a translation lacks a term, a blank line and the table
// of misses. A miss makes the exit code kExitFailed although the output is complete, so a script
// can use the command as a check.
int GlossaryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr std::string_view kFiles[] = {"DIR"};
  const CommandArguments given = ParseCommandArguments(args, {}, kFiles);
  if (!given.ok()) {
    err << "pemo-batch: " << given.error << '\n' << texts::kGlossaryUsage;
    return kExitUsage;
  }
  OpenedProject opened = OpenProjectModel(given.files[0], err);
  if (!opened.model) return opened.exit_code;
  const ProjectModel& model = *opened.model;
  // The model checks with the glossary it could read; what it could not is said here.
  const std::string path = GlossaryPath(model.project().folder);
  std::error_code ec;
  // symlink_status does not follow a link, so a link whose target is gone still counts as present
  // and goes on to the read below instead of being told as no glossary.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    err << texts::NoGlossaryLine(path);
    return kExitUsage;
  }
  if (const GlossaryReadResult read = ReadGlossaryIn(model.project().folder); read.error) {
    err << texts::GlossaryUnreadLine(*read.error);
    return kExitFailed;
  }
  const GlossaryCheck& glossary = model.Glossary();
  const std::vector<GlossaryTerm>& terms = glossary.terms();
  // Runs parallel to terms, as missed_of_term does: slot i of each belongs to terms[i], and the
  // indexes the glossary check returns are used directly as positions.
  std::vector<int> messages(terms.size(), 0);
  struct Missed {
    std::string entry;
    int message = 0;
    std::size_t term = 0;
  };
  std::vector<Missed> missed;
  std::vector<int> missed_of_term(terms.size(), 0);
  for (const TranslationTable& table : model.Tables()) {
    for (const TranslatedMessage& message : table.messages) {
      for (const std::size_t term : glossary.TermIndexesOf(message.original)) ++messages[term];
      for (const std::size_t term : glossary.Missing(message.original, message.translation)) {
        // One row a missing term, so a message that lacks two terms is listed twice and adds one
        // to the count of each. The rows are kept back until the term table is out.
        missed.push_back({table.entry, message.number, term});
        ++missed_of_term[term];
      }
    }
  }
  out << texts::kGlossaryHeader;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    out << texts::Utf8Cell(terms[i].term) << '\t' << texts::Utf8Cell(terms[i].translation) << '\t'
        << texts::Utf8Cell(terms[i].note) << '\t' << messages[i] << '\t' << missed_of_term[i]
        << '\n';
  }
  if (missed.empty()) return kExitOk;
  out << '\n' << texts::kMissedHeader;
  for (const Missed& miss : missed) {
    out << miss.entry << '\t' << miss.message << '\t' << texts::Utf8Cell(terms[miss.term].term)
        << '\t' << texts::Utf8Cell(terms[miss.term].translation) << '\n';
  }
  return kExitFailed;
}

}  // namespace pemo::batch
