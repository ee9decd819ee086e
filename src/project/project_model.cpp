/*
 * Loads a project folder into one row for each text entry of the archive, checks the translations
 * and writes changes back. entries_ holds the rows shown and work_ the loaded texts behind them;
 * both use the same index. Open gathers all input and then has Check derive each row's counts and
 * problem. A translation is written to its file first and then read back through Refresh and
 * Check, so the counts describe what is on disk. Review marks have a file of their own, and
 * review_ changes only after that file was written.
 */
#include "project/project_model.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "archive/archive_language.h"
#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"
#include "dialogue/speakers.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "gametext_translation/archive_text.h"
#include "gametext_translation/entry_translation.h"
#include "gametext_translation/game_text_tmf.h"
#include "project/archive_entries.h"
#include "project/dialogue_check.h"
#include "project/game_text_counts.h"
#include "project/glossary.h"
#include "project/project_tables.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

// Enough to take the checks of the game's 377 entries below the time of reading them, few enough
// to leave the other cores of a shared machine alone.
constexpr unsigned kCheckingThreads = 4;

// Why a translation file that names its entry was not merged.
std::string MergeProblem(const TmfLoadResult& merged) {
  // This status carries the name found in the file instead of a reason, so the sentence is made
  // here.
  if (merged.status == TmfLoadStatus::kOtherDialogueFile) {
    return "the file is for " + merged.named_file;
  }
  return merged.error.reason;
}

// A note's reason for people, with the line at fault.
std::string ReasonOf(const FileError& error) {
  return error.line > 0 ? "line " + std::to_string(error.line) + ": " + error.reason : error.reason;
}

// An archive whose language letter is not known is read with the regular code page.
CodePage FontOfArchive(const ArchiveTable& table) {
  const std::optional<GameLanguage> language = LanguageFromLetter(ArchiveLanguageLetter(table));
  return language ? CodePageForLanguage(*language) : CodePage::kRegular;
}

// The key the column sorts an entry by.
struct SortKey {
  // A column fills one of the two fields and leaves the other at its default, where all rows
  // compare equal. That lets View compare both without knowing the column.
  double number = 0;
  std::string_view text;
};

// The text is a view into the entry, so the key must not outlive it. Kinds sort in the order of
// their enum values, not by a displayed name.
SortKey KeyOf(const ProjectEntry& entry, EntryColumn column) {
  const TranslationCounts& counts = entry.counts;
  switch (column) {
    case EntryColumn::kName:
      return {0, entry.name};
    case EntryColumn::kKind:
      return {static_cast<double>(entry.kind), {}};
    case EntryColumn::kCharacter:
      return {0, entry.character};
    case EntryColumn::kMessages:
      return {static_cast<double>(counts.messages), {}};
    case EntryColumn::kDone:
      return {static_cast<double>(counts.done), {}};
    case EntryColumn::kUnchanged:
      return {static_cast<double>(counts.unchanged), {}};
    case EntryColumn::kBlank:
      return {static_cast<double>(counts.blank), {}};
    case EntryColumn::kInvalid:
      return {static_cast<double>(entry.InvalidCount()), {}};
    case EntryColumn::kWarnings:
      return {static_cast<double>(counts.warnings), {}};
    case EntryColumn::kToReview:
      return {static_cast<double>(entry.to_review), {}};
    case EntryColumn::kProgress:
      return {entry.Progress(), {}};
  }
  return {};
}

}  // namespace

double ProjectEntry::Progress() const {
  // An entry that cannot be read has nothing done, however few messages it was found to have.
  if (problem == EntryProblem::kUnreadable) return 0.0;
  // Nothing to translate counts as finished, which also avoids dividing by zero. Otherwise 3 done
  // of 4 messages give 0.75.
  if (counts.messages <= 0) return 1.0;
  return static_cast<double>(counts.done) / counts.messages;
}

bool InState(const ProjectEntry& entry, EntryState state) {
  switch (state) {
    case EntryState::kHasBlank:
      return entry.counts.blank > 0;
    case EntryState::kHasInvalid:
      // A problem with the whole entry counts as invalid too, so a refused or unreadable file
      // shows up under this filter even without a single invalid message.
      return entry.InvalidCount() > 0 || entry.problem != EntryProblem::kNone;
    case EntryState::kHasWarnings:
      return entry.counts.warnings > 0;
    case EntryState::kToReview:
      return entry.to_review > 0;
    case EntryState::kDone:
      // Each condition is needed: a problem, an invalid message or a blank rules the entry out. An
      // entry without messages and without a problem is done, as 0 equals 0.
      return entry.problem == EntryProblem::kNone && entry.InvalidCount() == 0 &&
             entry.counts.blank == 0 && entry.counts.done == entry.counts.messages;
  }
  return false;
}

bool EntryFilter::Keeps(const ProjectEntry& entry) const {
  // An unset kind or state lets every entry through; when both are set, both must hold.
  if (kind && entry.kind != *kind) return false;
  return !state || InState(entry, *state);
}

double ProjectTotal::Progress() const {
  // Weighs entries by their messages rather than averaging them: 1 of 1 done in one entry and 0 of
  // 9 in another give 0.1, not 0.5.
  if (counts.messages <= 0) return 1.0;
  return static_cast<double>(counts.done) / counts.messages;
}

ProjectModelResult ProjectModel::Open(const std::string& path) {
  ProjectResult project = OpenProject(path);
  if (!project.ok()) {
    ProjectModelResult result;
    result.error = std::move(project.error);
    return result;
  }
  return Open(*project.project);
}

// An archive that cannot be opened or a folder that cannot be listed ends the opening with an
// error. Trouble with the glossary, the review file or a single translation file only adds a note,
// and an unreadable entry is recorded in its own row.
ProjectModelResult ProjectModel::Open(const Project& project) {
  ProjectModelResult result;
  const OpenArchiveResult opened = OpenArchive(project.archive);
  if (!opened.ok()) {
    result.error = ArchiveOpenError(project.archive, opened.problem);
    return result;
  }
  const ArchiveTable& table = opened.archive.table();
  ProjectModel model;
  model.project_ = project;
  model.target_ = LayoutTargetFor(project.language);
  model.original_font_ = FontOfArchive(table);
  // What the checks and the counts take from the project's own files besides the translations.
  GlossaryReadResult glossary = ReadGlossaryIn(project.folder);
  if (glossary.error) {
    model.notes_.push_back({GlossaryPath(project.folder),
                            ReasonOf(*glossary.error) + "; its terms are not checked", true});
  } else {
    model.glossary_ =
        GlossaryCheck(std::move(glossary.terms), model.original_font_, model.target_.font);
  }
  ReviewMarks::ReadResult review =
      ReviewMarks::ReadFrom(project.folder, model.original_font_, model.target_.font);
  model.review_ = std::move(review.marks);
  if (review.error) {
    model.notes_.push_back({ReviewFilePath(project.folder),
                            ReasonOf(*review.error) + "; no message is counted to review", false});
    // Kept for the model's life: WriteMarks and ApplyFills return it instead of writing, so a
    // review file that could not be read is not replaced by the marks held here.
    model.review_error_ = std::move(review.error);
  }

  const ArchiveTextEntries entries = TextEntriesOf(table);
  for (const std::string& name : entries.text) {
    ProjectEntry row;
    row.name = name;
    // The dereference relies on TextEntriesOf listing under text only names that have a kind.
    row.kind = *EntryKindOfName(name);
    if (row.kind == EntryKind::kDialogue) {
      row.character = IdentifyCharacterByName(name).character_name;
    }
    model.entries_.push_back(std::move(row));
  }
  // Sized once the rows are complete, because work_[i] belongs to entries_[i] everywhere below.
  model.work_.resize(model.entries_.size());
  // Only entries with text have files of their own, so only their names can collide.
  const FileStems stems(entries.text);
  std::unordered_map<std::string, std::size_t> by_name;  // upper-case entry name: its row
  for (std::size_t i = 0; i < model.entries_.size(); ++i) {
    ProjectEntry& row = model.entries_[i];
    // The path a new translation file would get. It is replaced further down when the folder
    // already holds a file for the entry, whatever that file is called.
    row.translation_file = (fs::path(project.folder) / (stems.Of(row.name) + ".tmf")).string();
    by_name.emplace(AsciiUpper(row.name), i);
  }

  // Every translation file of the folder, sorted to its entry by its first line, as a build
  // sorts them.
  FolderReader::OpenResult folder = FolderReader::Open(project.folder);
  FolderReader::Listing listing;
  if (folder.folder) listing = folder.folder->RegularFileNames();
  // The listing may be asked only if the folder opened; the message then takes the reason from
  // whichever of the two failed.
  if (!folder.folder || !listing.ok()) {
    result.error = ErrorOf(FileFailure::kCannotRead, project.folder,
                           "cannot list: " + (folder.folder ? listing.error : folder.error));
    return result;
  }
  // Runs parallel to entries_; an empty optional means the folder has no translation file for that
  // entry. The bytes are needed only until CheckAll returns.
  std::vector<std::optional<std::string>> tmf_bytes(model.entries_.size());
  // Avoids a doubled slash: "/p" and "/p/" both lead to "/p/FAYE2.tmf".
  const std::string prefix = project.folder.ends_with('/') ? project.folder : project.folder + '/';
  for (const std::string& name : listing.names) {
    // Hidden files and the project's own files are passed over without a note, as they are not
    // expected to be translations.
    if (name.starts_with('.') || IsProjectsOwnFile(name)) continue;
    const std::string path = prefix + name;
    FileReadResult file = folder.folder->Read(name, path);
    if (!file.ok) {
      model.notes_.push_back({path, "cannot be read: " + file.error.reason, true});
      continue;
    }
    const std::optional<std::string> named = NamedEntry(file.bytes);
    if (!named) {
      model.notes_.push_back({path, "not a translation file; a build skips it", false});
      continue;
    }
    // Must come before the lookup: a name with an LF in it matches no entry, and the note would
    // then blame the archive instead of the line ends.
    if (named->find('\n') != std::string::npos) {
      model.notes_.push_back(
          {path, "its lines end in LF alone; a translation file ends every line in CR LF", true});
      continue;
    }
    // Both sides are put in upper case, so a file that names "faye2.dog" finds the row FAYE2.DOG.
    const auto found = by_name.find(AsciiUpper(*named));
    if (found == by_name.end()) {
      model.notes_.push_back(
          {path, "is for " + *named + ", which the game's archive holds no text of", true});
      continue;
    }
    ProjectEntry& row = model.entries_[found->second];
    EntryWork& work = model.work_[found->second];
    // The first file listed for an entry is the one used. A further one is noted, and its path is
    // kept so that Check can report the entry as having two files.
    if (tmf_bytes[found->second]) {
      const std::string both = row.translation_file + " and " + path + " are both for " + row.name;
      model.notes_.push_back({path, both, true});
      work.second_file = path;
      continue;
    }
    row.translation_file = path;
    row.has_translation_file = true;
    work.named_file = *named;
    tmf_bytes[found->second] = std::move(file.bytes);
  }

  FileSource::OpenResult source = FileSource::Open(project.archive);
  if (!source.source) {
    result.error = ErrorOf(FileFailure::kCannotRead, project.archive, source.error);
    return result;
  }
  // Entry by entry, in table order: in the game's archive each lies among its speech files, and
  // the source's window serves the reads that fall close together.
  for (std::size_t i = 0; i < model.entries_.size(); ++i) {
    const ProjectEntry& row = model.entries_[i];
    EntryWork& work = model.work_[i];
    if (row.kind == EntryKind::kDialogue) {
      // Find cannot come back empty here, since the row names were taken from this same table.
      EntryBytesResult entry = ReadEntryBytes(*source.source, table, *table.Find(row.name));
      if (entry.ok()) {
        // Held by shared pointer because LoadDOG is handed these bytes at every check and
        // DialogueBytes gives them to callers.
        work.dialogue_bytes = std::make_shared<const std::string>(std::move(entry.bytes));
      } else {
        // A non-empty text here is the sign by which Check knows that the entry has no content to
        // work on.
        work.unreadable = entry.problem.message;
      }
    } else {
      GameTextReadResult read = ReadArchiveText(*source.source, table, row.name);
      if (read.ok()) {
        work.text = std::move(read.text);
      } else {
        work.unreadable = read.error.Message();
      }
    }
  }
  // Comes last because Check uses the rows, their loaded content, the glossary, the layout target
  // and the review marks.
  model.CheckAll(tmf_bytes);
  result.model = std::move(model);
  return result;
}

void ProjectModel::CheckAll(const std::vector<std::optional<std::string>>& tmf_bytes) {
  // Hands out the rows: each next++ gives an index to exactly one thread, so no row is checked
  // twice. With 3 entries, the threads take 0, 1 and 2, and any later number ends a thread's loop.
  std::atomic<std::size_t> next{0};
  const auto check = [&] {
    for (std::size_t i = next++; i < entries_.size(); i = next++) {
      // The check sees a view of the bytes, so tmf_bytes must stay unchanged until all threads are
      // joined.
      Check(i, tmf_bytes[i] ? std::optional<std::string_view>(*tmf_bytes[i]) : std::nullopt);
    }
  };
  // Checking is most of the work of opening a project, and each entry's check reads and writes
  // its own row only: a few threads take the entries side by side. Where no thread can be
  // started, this one checks them all.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> helpers;
  // Counts from 1 because the calling thread checks too: 8 cores give 3 helpers, 4 threads in all.
  // Where the number of cores is reported as 0, it is taken as 1 and no helper starts.
  for (unsigned i = 1; i < std::min(cores, kCheckingThreads); ++i) {
    try {
      helpers.emplace_back(check);
    } catch (const std::system_error&) {
      break;
    }
  }
  check();
  // The helpers use next, check and tmf_bytes by reference, so they must end before this function
  // returns. Destroying a thread that was not joined would also end the program.
  for (std::thread& helper : helpers) helper.join();
}

void ProjectModel::Check(std::size_t index, const std::optional<std::string_view>& tmf_bytes) {
  ProjectEntry& row = entries_[index];
  EntryWork& work = work_[index];
  // Everything derived is cleared first, because Refresh runs this again on a row that was checked
  // before. The inputs in work, such as unreadable, named_file and second_file, are left alone.
  row.counts = {};
  row.problem = EntryProblem::kNone;
  row.problem_detail.clear();
  work.messages.reset();
  work.translations.clear();
  // Marks the whole file as refused. The messages stay counted, but none as blank: an entry of 40
  // messages ends with 0 blank and one more refused file, and so looks different from one nobody
  // has started.
  const auto refuse = [&](std::string detail) {
    row.problem = EntryProblem::kFileRefused;
    row.problem_detail = std::move(detail);
    row.counts.blank = 0;
    ++row.counts.CountOf(Unstorable::kFileRefused);
  };
  row.to_review = 0;
  if (!work.unreadable.empty()) {
    row.problem = EntryProblem::kUnreadable;
    row.problem_detail = work.unreadable;
    return;
  }
  TermWarnings term_warnings;
  if (!glossary_.Empty()) {
    // Refers to the member itself, which the checking threads share, so glossary_ must not change
    // while they run. Without any terms the function stays empty.
    term_warnings = [&glossary = glossary_](std::string_view original,
                                            std::string_view translation) {
      return glossary.Warnings(original, translation);
    };
  }
  if (row.kind == EntryKind::kDialogue) {
    // Loaded afresh for every check, so that the translations of an earlier file are not left in
    // the table the new file is merged into.
    LoadResult loaded = LoadDOG(work.dialogue_bytes, row.name);
    if (loaded.status != LoadStatus::kComplete) {
      row.problem = EntryProblem::kUnreadable;
      row.problem_detail = NotLoadedReason(loaded);
      return;
    }
    row.counts.messages = loaded.table.real_message_count;
    // Without a translation file every message is blank; a file that merges replaces these counts
    // with its own.
    row.counts.blank = row.counts.messages;
    if (tmf_bytes) {
      // Line 1 names the entry as the file writes it, which the merge compares exactly: the file
      // was sorted to the entry in any letter case.
      const DialogueTranslationCheck checked =
          CheckDialogueTranslation(loaded.table, work.named_file, *tmf_bytes,
                                   /*keep_original=*/false, target_.font, target_, term_warnings);
      if (!checked.merged()) {
        refuse(MergeProblem(checked.merge));
      } else {
        row.counts = checked.check.counts;
        // What the build then writes must be writable too.
        if (row.counts.Writable(/*force=*/false)) {
          // A trial build whose bytes are dropped; only its error matters. It is tried only when
          // the counts allow writing, as otherwise they already show what is wrong.
          const CreateDogResult written =
              CreateDOG(*work.dialogue_bytes, loaded.header, loaded.table.rows);
          if (!written.ok()) refuse(written.error.reason);
        }
      }
    }
    // Kept even when the translation file was refused, so Messages still has the originals to
    // give. Moved only here, after the trial build has read the rows.
    work.messages = std::move(loaded.table);
  } else {
    const GameText& text = *work.text;
    row.counts.messages = static_cast<int>(text.strings.size());
    row.counts.blank = row.counts.messages;
    if (tmf_bytes) {
      // As for dialogue files, the entry is read under the name line 1 gives it.
      std::optional<GameText> renamed;
      // The text is copied only if the spelling differs, so the usual case costs nothing and
      // work.text keeps the archive's name.
      if (work.named_file != text.name) {
        renamed = text;
        renamed->name = work.named_file;
      }
      GameTextTranslateOptions options =
          GameTextCheckOptions(target_, /*keep_original=*/false, /*force=*/false);
      options.term_warnings = term_warnings;
      EntryTranslation translation =
          TranslateGameText(renamed ? *renamed : text, *tmf_bytes, options);
      if (!translation.refusal.empty()) {
        refuse(translation.refusal);
      } else {
        row.counts = GameTextCounts(translation);
        // Unlike a refusal, a failed build leaves the counts and translations in place: the file
        // was read, but the entry could not be built from it.
        if (!translation.build_error.empty()) {
          row.problem = EntryProblem::kFileRefused;
          row.problem_detail = translation.build_error;
        }
        work.translations = std::move(translation.translations);
      }
    }
  }
  // Reported only if nothing else is wrong, so it does not hide a refusal. The counts stay those
  // of the file in use.
  if (!work.second_file.empty() && row.problem == EntryProblem::kNone) {
    row.problem = EntryProblem::kTwoFiles;
    row.problem_detail =
        "two translation files are for it: " + row.translation_file + " and " + work.second_file;
  }
  // Must follow the steps above, since Table reads the messages or translations they have just
  // stored. The early returns leave the count at 0.
  row.to_review = review_.CountToReview(Table(index));
}

ProjectTotal ProjectModel::Total() const {
  ProjectTotal total;
  for (const ProjectEntry& entry : entries_) {
    ++total.entries;
    if (InState(entry, EntryState::kDone)) ++total.entries_done;
    if (entry.problem != EntryProblem::kNone) ++total.entries_with_problems;
    total.counts += entry.counts;
    total.to_review += entry.to_review;
  }
  return total;
}

// Gives the position in entries_, which the other methods take as entry, not the position in a
// sorted View.
std::optional<std::size_t> ProjectModel::Find(std::string_view entry_name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (SameIgnoringAsciiCase(entries_[i].name, entry_name)) return i;
  }
  return std::nullopt;
}

std::vector<std::size_t> ProjectModel::View(const EntryFilter& filter, EntryColumn column,
                                            SortOrder order) const {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (filter.Keeps(entries_[i])) shown.push_back(i);
  }
  // Rows that tie are ordered by name, ascending even when the column is descending: with 5, 5 and
  // 2 done, FAYE2.DOG still comes before FAYE5.DOG among the fives.
  std::stable_sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
    const SortKey ka = KeyOf(entries_[a], column);
    const SortKey kb = KeyOf(entries_[b], column);
    if (ka.number != kb.number || ka.text != kb.text) {
      const bool less = ka.number != kb.number ? ka.number < kb.number : ka.text < kb.text;
      const bool greater = ka.number != kb.number ? ka.number > kb.number : ka.text > kb.text;
      return order == SortOrder::kAscending ? less : greater;
    }
    return entries_[a].name < entries_[b].name;
  });
  return shown;
}

// Null for an index out of range, for an entry that is no dialogue file and for one whose bytes
// could not be read.
SharedBytes ProjectModel::DialogueBytes(std::size_t entry) const {
  return entry < work_.size() ? work_[entry].dialogue_bytes : nullptr;
}

// The pointer leads into the model and ends with the entry's next check, which discards the table.
// Ask again after a write or a refresh.
const MessageTable* ProjectModel::Messages(std::size_t entry) const {
  if (entry >= work_.size() || !work_[entry].messages) return nullptr;
  return &*work_[entry].messages;
}

// Check does not replace the text, so unlike the pointer from Messages this one outlasts a refresh
// of the entry.
const GameText* ProjectModel::Text(std::size_t entry) const {
  if (entry >= work_.size() || !work_[entry].text) return nullptr;
  return &*work_[entry].text;
}

// An entry with readable text but no translation file gives an empty set, not null; null means
// there is no text. A check changes the contents behind the pointer.
const GameTextTranslations* ProjectModel::Translations(std::size_t entry) const {
  if (entry >= work_.size() || !work_[entry].text) return nullptr;
  return &work_[entry].translations;
}

std::optional<FileError> ProjectModel::WriteDialogueTranslation(std::size_t entry,
                                                                const MessageTable& table) {
  if (entry >= entries_.size() || entries_[entry].kind != EntryKind::kDialogue) {
    return ErrorOf(FileFailure::kCannotStore, {}, "no dialogue file of the project");
  }
  const ProjectEntry& row = entries_[entry];
  const EntryWork& work = work_[entry];
  // Messages of another file would be written under this file's name.
  if (work.messages && work.messages->rows.size() != table.rows.size()) {
    return ErrorOf(FileFailure::kCannotStore, row.translation_file,
                   "the messages given are not those of " + row.name);
  }
  const std::string& name = row.has_translation_file ? work.named_file : row.name;
  const std::string bytes = BuildTmf(name, table, TmfContent::kNewMessages);
  // Marks are compared with the entry's current table, so they can be ended only after the new
  // file has been written and read back.
  if (std::optional<FileError> error = WriteAndRefresh(entry, bytes)) return error;
  return EndChangedMarks(entry);
}

std::optional<FileError> ProjectModel::WriteGameTextTranslation(
    std::size_t entry, const GameTextTranslations& translations) {
  // Testing the text alone covers dialogue files too, since Open loads a text only for the other
  // kinds.
  if (entry >= entries_.size() || !work_[entry].text) {
    return ErrorOf(FileFailure::kCannotStore, {}, "no readable text entry of the project");
  }
  const ProjectEntry& row = entries_[entry];
  const EntryWork& work = work_[entry];
  // A copy, because the name may be changed for the file while the model keeps the archive's.
  GameText text = *work.text;
  if (row.has_translation_file) text.name = work.named_file;
  // Only the strings translated: one left empty stays blank rather than turning into its
  // original.
  const std::string bytes = BuildGameTextTmf(text, translations, GameTextTmfLines::kTranslatedOnly);
  if (std::optional<FileError> error = WriteAndRefresh(entry, bytes)) return error;
  return EndChangedMarks(entry);
}

std::optional<FileError> ProjectModel::WriteAndRefresh(std::size_t entry, std::string_view bytes,
                                                       WriteDurability durability) {
  const ProjectEntry& row = entries_[entry];
  // The project's own file is written through a link the translator made; a new one never is.
  const TargetLink link =
      row.has_translation_file ? TargetLink::kWriteThrough : TargetLink::kRefuse;
  if (std::optional<FileError> error =
          WriteFileAtomically(row.translation_file, bytes, durability, link)) {
    return error;
  }
  // If the write fails, the row and its texts stay as they were; if it succeeds, they are taken
  // from the file and not from the caller's data.
  return Refresh(entry);
}

std::optional<FileError> ProjectModel::Refresh(std::size_t entry) {
  if (entry >= entries_.size()) {
    return ErrorOf(FileFailure::kCannotRead, {}, "no entry of the project");
  }
  ProjectEntry& row = entries_[entry];
  EntryWork& work = work_[entry];
  std::error_code ec;
  // Looks at the link itself and not at its target: a link that leads nowhere counts as present
  // and gives a read error below, instead of passing for an entry without a file.
  if (!fs::exists(fs::symlink_status(row.translation_file, ec))) {
    row.has_translation_file = false;
    Check(entry, std::nullopt);
    return std::nullopt;
  }
  FileReadResult file = ReadFileBytes(row.translation_file);
  if (!file.ok) return std::move(file.error);
  row.has_translation_file = true;
  const std::optional<std::string> named = NamedEntry(file.bytes);
  if (!named || !SameIgnoringAsciiCase(*named, row.name)) {
    // Check comes first because it clears the problem and the counts. The lines after it then set
    // the same state that a refusal within Check would.
    Check(entry, std::nullopt);
    row.problem = EntryProblem::kFileRefused;
    row.problem_detail = named ? "the file is for " + *named : "not a translation file";
    row.counts.blank = 0;
    ++row.counts.CountOf(Unstorable::kFileRefused);
    return std::nullopt;
  }
  // Set before Check, which hands this name to the merge along with the bytes.
  work.named_file = *named;
  Check(entry, file.bytes);
  return std::nullopt;
}

// An unreadable entry gives a table with its name and no messages; an index out of range gives an
// empty table.
TranslationTable ProjectModel::Table(std::size_t entry) const {
  if (entry >= entries_.size()) return {};
  const EntryWork& work = work_[entry];
  if (work.messages) return TableOfDialogue(entries_[entry].name, *work.messages);
  if (work.text) return TableOfGameText(entries_[entry].name, *work.text, work.translations);
  TranslationTable none;
  none.entry = entries_[entry].name;
  return none;
}

// One table for each entry, unreadable ones included, so a position here is also the entry's
// index. ApplyFills relies on this when it takes fill.table as an entry.
std::vector<TranslationTable> ProjectModel::Tables() const {
  std::vector<TranslationTable> tables;
  tables.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) tables.push_back(Table(i));
  return tables;
}

// message is the number of the message and not its row. The view leads into the model, so it
// should not be kept across a check of the entry.
std::optional<std::string_view> ProjectModel::OriginalOf(std::size_t entry, int message) const {
  if (entry >= entries_.size()) return std::nullopt;
  const EntryWork& work = work_[entry];
  if (work.messages) {
    for (const MessageRow& row : work.messages->rows) {
      if (row.real_index == message) return row.original_message.view();
    }
    return std::nullopt;
  }
  const GameString* string = work.text ? work.text->Find(message) : nullptr;
  if (string == nullptr) return std::nullopt;
  return string->text;
}

bool ProjectModel::IsToReview(std::size_t entry, int message) const {
  if (entry >= entries_.size()) return false;
  const EntryWork& work = work_[entry];
  if (work.messages) {
    for (const MessageRow& row : work.messages->rows) {
      if (row.real_index == message) return IsToReview(entry, message, row.new_message);
    }
    return false;
  }
  const auto translation = work.translations.find(message);
  return translation != work.translations.end() && IsToReview(entry, message, translation->second);
}

// Takes the translation from the caller, so text that is not saved yet can be tested. The mark is
// compared with both the original and this translation.
bool ProjectModel::IsToReview(std::size_t entry, int message, std::string_view translation) const {
  const std::optional<std::string_view> original = OriginalOf(entry, message);
  return original && review_.IsToReview(entries_[entry].name, message, *original, translation);
}

std::optional<FileError> ProjectModel::WriteMarks(ReviewMarks marks) {
  if (review_error_) return review_error_;
  if (std::optional<FileError> error = marks.WriteTo(project_.folder)) return error;
  // Replaced only after the file was written, so a failed write leaves the marks in memory
  // matching those on disk.
  review_ = std::move(marks);
  return std::nullopt;
}

std::optional<FileError> ProjectModel::ConfirmReview(std::size_t entry, int message) {
  if (entry >= entries_.size()) return std::nullopt;
  ReviewMarks marks = review_;
  // Works on a copy, and End tells whether there was a mark at all; without one the review file is
  // not touched.
  if (!marks.End(entries_[entry].name, message)) return std::nullopt;
  if (std::optional<FileError> error = WriteMarks(std::move(marks))) return error;
  // Only the marks changed and no text, so a new count is enough and the entry needs no check.
  entries_[entry].to_review = review_.CountToReview(Table(entry));
  return std::nullopt;
}

std::optional<FileError> ProjectModel::MessageEdited(std::size_t entry, int message,
                                                     std::string_view translation) {
  // Still the text it was filled with: the mark holds. Otherwise it ends, if there is one.
  if (IsToReview(entry, message, translation)) return std::nullopt;
  return ConfirmReview(entry, message);
}

std::optional<FileError> ProjectModel::EndChangedMarks(std::size_t entry) {
  // An unreadable review file is no error here: the translation has already been saved, and that
  // should not be reported as a failure.
  if (review_error_ || review_.size() == 0) return std::nullopt;
  ReviewMarks marks = review_;
  if (marks.EndChanged(Table(entry)) == 0) return std::nullopt;
  return WriteMarks(std::move(marks));
}

// An empty result means the entry may be filled. Filling rewrites the whole file from the loaded
// table, so anything the table does not carry would be gone afterwards.
std::optional<std::string> ProjectModel::WhyNotFilled(std::size_t entry) const {
  if (entry >= entries_.size()) return "no entry of the project";
  const ProjectEntry& row = entries_[entry];
  if (row.problem != EntryProblem::kNone) return row.problem_detail;
  if (row.counts.CountOf(Unstorable::kCannotDraw) > 0) {
    return "its translation file holds letters the font cannot draw, which rewriting it would "
           "lose";
  }
  if (row.counts.CountOf(Unstorable::kLineForNoString) > 0) {
    return "its translation file holds lines for no string, which rewriting it would lose";
  }
  return std::nullopt;
}

std::string ProjectModel::FilledFile(std::size_t entry,
                                     const std::vector<const Fill*>& fills) const {
  const ProjectEntry& row = entries_[entry];
  const EntryWork& work = work_[entry];
  const TranslationTable table = Table(entry);
  std::map<int, std::string_view> by_number;
  for (const Fill* fill : fills) {
    // fill->message is a position in the table, turned here into the message's number. It is not
    // checked, so the caller must have dropped positions out of range. Of two fills for one
    // message the later one wins.
    by_number[table.messages[fill->message].number] = fill->translation;
  }
  if (work.messages) {
    // Filled in a copy: the model's own table changes only when the written file is read back.
    MessageTable messages = *work.messages;
    for (MessageRow& message : messages.rows) {
      const auto filled = by_number.find(message.real_index);
      // Rows with number 0 are no real messages and take no translation.
      if (message.real_index != 0 && filled != by_number.end()) {
        message.new_message = filled->second;
      }
    }
    const std::string& name = row.has_translation_file ? work.named_file : row.name;
    return BuildTmf(name, messages, TmfContent::kNewMessages);
  }
  GameText text = *work.text;
  if (row.has_translation_file) text.name = work.named_file;
  GameTextTranslations translations = work.translations;
  // Laid over the translations already there, so strings without a fill keep theirs.
  for (const auto& [key, translation] : by_number) translations[key] = translation;
  return BuildGameTextTmf(text, translations, GameTextTmfLines::kTranslatedOnly);
}

// Sorts the fills by entry, marks them all for review in one write, then writes the files one by
// one and flushes the folder at the end. Without a usable review file nothing is filled, since the
// fills could not be marked.
ProjectFillResult ProjectModel::ApplyFills(std::span<const Fill> fills) {
  ProjectFillResult result;
  if (review_error_) {
    result.error = review_error_;
    return result;
  }
  // The fills of each entry that may be filled, in entry order.
  std::map<std::size_t, std::vector<const Fill*>> by_entry;
  std::map<std::size_t, int> refused;
  for (const Fill& fill : fills) {
    // Fills for an entry that does not exist are dropped without being listed as skipped.
    if (fill.table >= entries_.size()) continue;
    if (WhyNotFilled(fill.table)) {
      ++refused[fill.table];
    } else {
      by_entry[fill.table].push_back(&fill);
    }
  }
  for (const auto& [entry, count] : refused) {
    // Nothing has been changed since the fills were sorted, so the reason found there is still
    // given here.
    result.skipped.push_back({entry, count, *WhyNotFilled(entry)});
  }
  if (by_entry.empty()) return result;
  ReviewMarks marks = review_;
  for (auto& [entry, entry_fills] : by_entry) {
    const TranslationTable table = Table(entry);
    // FilledFile and the marks below index the table with these positions. An entry that loses all
    // its fills stays in the map and is passed over when the files are written.
    std::erase_if(entry_fills,
                  [&](const Fill* fill) { return fill->message >= table.messages.size(); });
    for (const Fill* fill : entry_fills) {
      const TranslatedMessage& message = table.messages[fill->message];
      marks.Mark(entries_[entry].name, message.number, message.original, fill->translation);
    }
  }
  // Marked first: a message filled is never left unmarked, and a mark whose fill was not written
  // holds for nothing.
  if (std::optional<FileError> error = WriteMarks(std::move(marks))) {
    result.error = std::move(error);
    return result;
  }
  for (const auto& [entry, entry_fills] : by_entry) {
    if (entry_fills.empty()) continue;
    // Each file is flushed once, with the folder, when all are written.
    if (std::optional<FileError> error =
            WriteAndRefresh(entry, FilledFile(entry, entry_fills), WriteDurability::kCached)) {
      result.error = std::move(error);
      // The marks of what was not written end, as they would once its text changed; should that
      // fail too, they hold for nothing until then.
      for (auto unwritten = by_entry.find(entry); unwritten != by_entry.end(); ++unwritten) {
        EndChangedMarks(unwritten->first);
      }
      break;
    }
    result.written.push_back(entry);
    result.filled += static_cast<int>(entry_fills.size());
  }
  // Runs after a failed write too, as the files written before it still need flushing. An earlier
  // error is the one reported.
  if (std::optional<FileError> error = FlushFolder(project_.folder); error && !result.error) {
    result.error = std::move(error);
  }
  return result;
}

}  // namespace pemo
