/*
 * Holds the table through which build and status reach each kind of translation file, and the
 * functions behind its dialogue row. For dialogue, a file is recognised by its first line, its
 * game file is loaded, the translation is applied to the loaded table, and new bytes are made from
 * the result. Each step runs only if the one before it succeeded, and the result keeps what was
 * learned up to the point where it stopped.
 */
#include "translation_kinds.h"

#include <array>
#include <ostream>

#include "archive/game_checks.h"
#include "batch_commands.h"
#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"
#include "game_text_kind.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_text.h"

namespace pemo::batch {
namespace {

std::optional<std::string> DialogueNamedFile(std::string_view bytes) {
  // Line 1 in whatever encoding a text editor saved the file in.
  const std::string line = TmfFirstLine(bytes);
  if (!line.starts_with(kTmfHeaderPrefix)) return std::nullopt;
  return line.substr(kTmfNamePosition);
}

bool TranslatesDialogue(std::string_view game_file) { return IsDialogueFileName(game_file); }

std::optional<int> DialogueMessageCount(const SharedBytes& bytes, const std::string& label) {
  const LoadResult loaded = LoadDOG(bytes, label);
  // A file loaded only in part gives no count rather than one that is too low.
  if (loaded.status != LoadStatus::kComplete) return std::nullopt;
  return loaded.table.real_message_count;
}

TranslationResult ApplyDialogue(const TranslationJob& job, std::ostream& err) {
  TranslationResult result;
  LoadResult loaded = LoadDOG(job.game_bytes, job.labels.dog);
  result.exit_code = ReportLoad(loaded, job.labels.dog, err);
  if (result.exit_code != kExitOk) return result;
  // loaded is moved from here on; the translated header and rows are in translation.loaded.
  DogTranslation translation =
      TranslateDog(std::move(loaded), job.named_file, job.tmf_bytes, job.keep_original,
                   job.target.font, job.target, job.labels, err, job.term_warnings);
  result.exit_code = translation.exit_code;
  result.counts = translation.outcome;
  // Filled before the test for writing, so that status has the messages and layout rows of a
  // translation that would not be written.
  if (result.exit_code == kExitOk) {
    result.table = TableOfDialogue(job.game_file, translation.loaded.table);
    if (job.list_layout) result.layout_rows = LayoutRows(translation.loaded.table, job.target);
  }
  // A translation with invalid messages can return here with kExitOk and no new_bytes, so a caller
  // must look at new_bytes and not at the exit code alone.
  if (result.exit_code != kExitOk || !result.counts.Writable(job.force)) return result;
  // The new file is made from the original bytes together with the translated header and rows, so
  // game_bytes must be the file that was loaded above.
  CreateDogResult written =
      CreateDOG(*job.game_bytes, translation.loaded.header, translation.loaded.table.rows);
  if (!written.ok()) {
    err << "pemo-batch: " << job.labels.tmf << ": " << written.error << '\n';
    // Counted too, so that the counts show the refusal as well as the exit code.
    ++result.counts.CountOf(Unstorable::kFileRefused);
    result.exit_code = kExitFailed;
    return result;
  }
  result.new_bytes = std::move(written.bytes);
  return result;
}

std::vector<std::string> DialogueOriginalLayout(const SharedBytes& bytes, const std::string& label,
                                                const LayoutTarget& layout) {
  const LoadResult loaded = LoadDOG(bytes, label);
  // There is no stream for a reason here: an unreadable file gives the same empty list as one with
  // no rows.
  if (loaded.status != LoadStatus::kComplete) return {};
  return LayoutRows(loaded.table, layout);
}

// The game's other text comes first: a dialogue translation file's first line takes any name.
// Its originals are spoken lines only, which the game has shown as they are.
constexpr std::array kKinds = {
    TranslationKind{TranslatedFiles::kGameText, "game text", &GameTextNamedFile,
                    &TranslatesGameText, &GameTextStringCount, &ApplyGameText, nullptr},
    TranslationKind{TranslatedFiles::kDialogue, "dialogue", &DialogueNamedFile, &TranslatesDialogue,
                    &DialogueMessageCount, &ApplyDialogue, &DialogueOriginalLayout},
};

}  // namespace

// The span looks into a constant array that lasts for the whole run, so callers may keep it.
std::span<const TranslationKind> TranslationKinds() { return kKinds; }

}  // namespace pemo::batch
