/*
 * Recognises translation files for the game's other text and applies them to the game's entry.
 * ApplyGameText reads the entry, lets TranslateGameText merge and check the translation, then
 * turns its findings into lines on err, counts, rows and new bytes. An unreadable entry or a
 * refused translation file ends the job early with kExitFailed. The object counts from
 * ObjectsShownByLine are an extra: without them the work goes on.
 */
#include "game_text_kind.h"

#include <algorithm>
#include <ostream>

#include "archive/game_checks.h"
#include "batch_commands.h"
#include "files/file_names.h"
#include "gametext/game_text.h"
#include "gametext/object_table.h"
#include "gametext_translation/entry_translation.h"
#include "project/project_tables.h"
#include "text/font_notes.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_text.h"
#include "tmf/tmf_writer.h"

namespace pemo::batch {
std::optional<std::string> GameTextNamedFile(std::string_view tmf_bytes) {
  // Line 1 in whatever encoding a text editor saved the file in.
  const std::string line = TmfFirstLine(tmf_bytes);
  // The prefix has to match before the name is cut out, since substr throws on a line shorter than
  // kTmfNamePosition.
  if (!line.starts_with(kTmfHeaderPrefix)) return std::nullopt;
  const std::string_view name = std::string_view(line).substr(kTmfNamePosition);
  if (!GameTextKindOfName(name)) return std::nullopt;
  return std::string(name);
}

bool TranslatesGameText(std::string_view game_file) {
  return GameTextKindOfName(game_file).has_value();
}

std::optional<int> GameTextStringCount(const SharedBytes& game_bytes, const std::string& label) {
  const GameTextReadResult read = ReadGameText(label, game_bytes);
  if (!read.ok()) return std::nullopt;
  return static_cast<int>(read.text->strings.size());
}

TranslationResult ApplyGameText(const TranslationJob& job, std::ostream& err) {
  TranslationResult result;
  const GameTextReadResult read = ReadGameText(job.named_file, job.game_bytes);
  if (!read.ok()) {
    err << "pemo-batch: " << job.labels.dog << ": "
        << (read.error.place.empty() ? "" : read.error.place + ": ") << read.error.reason << '\n';
    result.exit_code = kExitFailed;
    return result;
  }
  std::optional<std::vector<int>> objects;
  // Objects are counted only for the kStrings kind and only when the job names a source for the
  // table; otherwise objects stays empty.
  if (job.object_table_source != nullptr && read.text->kind == GameTextKind::kStrings) {
    objects = ObjectsShownByLine(*job.object_table_source, err);
  }
  GameTextTranslateOptions options = GameTextCheckOptions(job.target, job.keep_original, job.force);
  // The options hold a bare pointer into objects, which must therefore outlive the
  // TranslateGameText call. Null stands for no counts.
  options.objects_by_line = objects ? &*objects : nullptr;
  options.term_warnings = job.term_warnings;
  EntryTranslation translation = TranslateGameText(*read.text, job.tmf_bytes, options);
  // Set before the refusal test, so that a refused file still reports how many strings it has.
  result.counts.messages = translation.strings;
  if (!translation.refusal.empty()) {
    err << "pemo-batch: " << job.labels.tmf << ": " << translation.refusal << '\n';
    ++result.counts.CountOf(Unstorable::kFileRefused);
    result.exit_code = kExitFailed;
    return result;
  }
  for (const std::string& line : ReportLines(translation, job.labels.message_prefix)) {
    err << line << '\n';
  }
  // Replaces the counts set above as a whole, so anything added to result.counts before this line
  // would be lost.
  result.counts = GameTextCounts(translation);
  result.table = TableOfGameText(job.game_file, *read.text, translation.translations);
  for (const SharedGameString& shared : translation.shared) {
    // One row has four cells: key, places, objects and text. A string in 3 places without an
    // object count gives the key, 3, a dash and the text.
    result.shared_strings.push_back(
        TmfNumber(shared.key) + '\t' + std::to_string(shared.places) + '\t' +
        (shared.objects ? std::to_string(*shared.objects) : std::string("-")) + '\t' +
        EscapeCell(shared.text));
  }
  if (job.list_layout) {
    for (const GameStringIssue& issue : translation.issues) {
      // Other problems are already in the lines on err; the rows hold layout findings alone, with
      // the same three columns as LayoutRows gives for dialogue.
      if (issue.problem != GameStringProblem::kLayout) continue;
      result.layout_rows.push_back(TmfNumber(issue.key) + "\ttranslation\t" +
                                   (issue.warning() ? "warning: " : "") + issue.reason);
    }
  }
  // Without rebuilt bytes new_bytes is left untouched, which keeps "nothing to write" apart from
  // an empty file.
  if (!translation.bytes.empty()) result.new_bytes = std::move(translation.bytes);
  return result;
}

// Each failure on the way ends in a note and an empty result rather than an exit code, because the
// counts only add to the report.
std::optional<std::vector<int>> ObjectsShownByLine(const GameFiles& files, std::ostream& err) {
  const std::optional<std::string> name = files.Find(kObjectTableFileName);
  if (!name) {
    err << "pemo-batch: note: " << files.Label() << " has no " << kObjectTableFileName
        << ", so the objects that show each string of " << kStringsFileName << " are not counted\n";
    return std::nullopt;
  }
  // Writes the note and returns nullopt, so that each failing step below can leave the function
  // with a single return.
  const auto not_counted = [&](const std::string& why) {
    err << "pemo-batch: note: " << files.Label() << ": " << why << "; the objects that show each "
        << "string of " << kStringsFileName << " are not counted\n";
    return std::nullopt;
  };
  const GameFileRead read = files.Read(*name);
  if (!read.bytes) return not_counted(*name + ": cannot read: " + read.error);
  const ObjectTableReadResult table = ReadObjectTable(*name, *read.bytes);
  if (!table.ok()) return not_counted(table.error.Message());
  ObjectsByLineResult by_line = ObjectsByLine(*table.table, *name);
  if (!by_line.ok()) return not_counted(by_line.error.Message());
  return std::move(by_line.objects);
}

}  // namespace pemo::batch
