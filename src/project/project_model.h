// The overview of a translation project: one row per entry of the game that holds text (every
// dialogue file, the strings file, each cutscene and credits file) with where its translation
// stands, counted with the checks a build applies; a total for the whole game; filters and sorts
// for the project window; and the one way an editor of an entry writes its work back into the
// project and has the row follow.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "dialogue/shared_text.h"
#include "files/file_error.h"
#include "files/file_io.h"
#include "gametext/game_text.h"
#include "layout/text_layout.h"
#include "memory/repeats.h"
#include "memory/translation_table.h"
#include "project/entry_files.h"
#include "project/glossary_check.h"
#include "project/project.h"
#include "project/review_marks.h"
#include "project/translation_counts.h"
#include "text/code_pages.h"

namespace pemo {

// What keeps an entry from being checked, or its translation file from being built.
enum class EntryProblem {
  kNone,
  kUnreadable,   // the archive's entry cannot be read as its kind
  kFileRefused,  // its translation file is refused (damaged, too large, not one at all)
  kTwoFiles,     // two translation files of the folder are for the entry
};

struct ProjectEntry {
  std::string name;  // the archive's entry, "FAYE2.DOG"
  EntryKind kind = EntryKind::kDialogue;
  std::string character;  // who speaks, as the character table names it; dialogue files only
  // The entry's translation file in the project's folder: the one found for it, else the one its
  // work will be written to.
  std::string translation_file;
  bool has_translation_file = false;
  TranslationCounts counts;  // without a translation file, every message blank
  int to_review = 0;  // messages the program filled that the translator has not looked at yet
  EntryProblem problem = EntryProblem::kNone;
  std::string problem_detail;  // for people: why

  // The part of the messages that is done, 0 to 1; 1 for an entry without messages, 0 for one
  // that cannot be read.
  double Progress() const;
  // What stands in the way of building it: invalid or unstorable messages, or a problem.
  int InvalidCount() const { return counts.invalid + counts.UnstorableTotal(); }
};

// The states the project window filters by.
enum class EntryState {
  kHasBlank,     // a message without translation
  kHasInvalid,   // a message or the file that a build refuses
  kHasWarnings,  // a message with a warning
  kToReview,     // a message the program filled, not looked at yet
  kDone,         // every message done, nothing in the way
};

bool InState(const ProjectEntry& entry, EntryState state);

struct EntryFilter {
  std::optional<EntryKind> kind;    // every kind when empty
  std::optional<EntryState> state;  // every state when empty
  bool Keeps(const ProjectEntry& entry) const;
};

// The columns the project window shows and sorts by.
enum class EntryColumn {
  kName,
  kKind,
  kCharacter,
  kMessages,
  kDone,
  kUnchanged,
  kBlank,
  kInvalid,
  kWarnings,
  kToReview,
  kProgress,
};

enum class SortOrder { kAscending, kDescending };

struct ProjectTotal {
  int entries = 0;
  int entries_done = 0;
  int entries_with_problems = 0;
  TranslationCounts counts;
  int to_review = 0;
  double Progress() const;  // done messages of all messages, 0 to 1
};

// An entry a fill leaves as it is, and why.
struct EntryNotFilled {
  std::size_t entry = 0;
  int fills = 0;       // the messages it would have filled there
  std::string reason;  // for people
};

struct ProjectFillResult {
  int filled = 0;                       // messages given their fill
  std::vector<std::size_t> written;     // the entries whose translation files were written
  std::vector<EntryNotFilled> skipped;  // entries whose translation files were not touched
  std::optional<FileError> error;       // a file could not be written: the rest was not
};

// A file of the project's folder that a build skips or stops on.
struct FolderNote {
  std::string path;
  std::string reason;  // for people
  bool stops_build = false;
};

struct ProjectModelResult;

class ProjectModel {
 public:
  // Reads the project path names (a folder holding pemo-project.ini, or that file), its game
  // archive, and every translation file of its folder, and checks every entry.
  static ProjectModelResult Open(const std::string& path);
  static ProjectModelResult Open(const Project& project);

  const Project& project() const { return project_; }
  const std::vector<ProjectEntry>& entries() const { return entries_; }
  const std::vector<FolderNote>& notes() const { return notes_; }
  ProjectTotal Total() const;
  // The entry of that name, in any letter case.
  std::optional<std::size_t> Find(std::string_view entry_name) const;

  // The entries the filter keeps, in the order of the column (equal values by name).
  std::vector<std::size_t> View(const EntryFilter& filter, EntryColumn column,
                                SortOrder order = SortOrder::kAscending) const;

  // What the checks are for: the project language's font and letter. Originals are drawn with
  // the font of the archive's own language.
  LayoutTarget Target() const { return target_; }
  CodePage OriginalFont() const { return original_font_; }

  // An entry's game file and its work as the project holds them, for an editor to open.
  // Dialogue files: the bytes as the archive holds them, and the messages with the translation
  // merged in; null for another kind or an entry that cannot be read.
  SharedBytes DialogueBytes(std::size_t entry) const;
  const MessageTable* Messages(std::size_t entry) const;
  // The game's other text: the entry's strings and their translations by key.
  const GameText* Text(std::size_t entry) const;
  const GameTextTranslations* Translations(std::size_t entry) const;

  // Writes an editor's work on the entry into its translation file, safely (the previous file
  // stays whole on any failure), every message as it stands, invalid ones too; then the entry's
  // row is checked again from the file written.
  std::optional<FileError> WriteDialogueTranslation(std::size_t entry, const MessageTable& table);
  std::optional<FileError> WriteGameTextTranslation(std::size_t entry,
                                                    const GameTextTranslations& translations);

  // Reads the entry's translation file again (it changed on the disk) and checks the entry.
  std::optional<FileError> Refresh(std::size_t entry);

  // The entry's messages as the memory, the repeats and the marks take them; none for an entry
  // that cannot be read. Tables() gives every entry's, in the entries' order.
  TranslationTable Table(std::size_t entry) const;
  std::vector<TranslationTable> Tables() const;

  // The project's glossary (glossary.tsv), as every check applies it: the terms of a message's
  // original with their translations are Glossary().TermsOf(original). Empty when the project
  // has none, or it cannot be read (a note says why).
  const GlossaryCheck& Glossary() const { return glossary_; }

  // "To review": a message the program filled (repeats, the memory) stays marked until the
  // translator changes it or confirms it. Whether the message (its "Real A/A", a string's key)
  // is to review as the project holds it, or with the translation an editor holds for it now.
  bool IsToReview(std::size_t entry, int message) const;
  bool IsToReview(std::size_t entry, int message, std::string_view translation) const;
  // The translator looked at the message and keeps it: the mark ends, in the review file too.
  std::optional<FileError> ConfirmReview(std::size_t entry, int message);
  // The translator changed the message in an editor: its mark ends, unless the translation is
  // still the one it was filled with.
  std::optional<FileError> MessageEdited(std::size_t entry, int message,
                                         std::string_view translation);
  const ReviewMarks& Review() const { return review_; }

  // Why a fill leaves the entry's translation file as it is (it cannot be read, or rewriting it
  // would lose lines the checks did not take); nothing when it may be filled.
  std::optional<std::string> WhyNotFilled(std::size_t entry) const;
  // Gives every fill (its table an entry's index, as in Tables()) its translation, writes the
  // translation files of the entries filled, and marks every message filled to review: the
  // marks are written first, so that a failure leaves no filled message unmarked. Entries that
  // may not be filled (WhyNotFilled) are left out and named.
  ProjectFillResult ApplyFills(std::span<const Fill> fills);

 private:
  struct EntryWork {
    SharedBytes dialogue_bytes;
    std::optional<MessageTable> messages;
    std::optional<GameText> text;
    GameTextTranslations translations;
    std::string named_file;   // as the translation file's first line names the entry
    std::string unreadable;   // why the archive's entry cannot be read, when it cannot
    std::string second_file;  // another translation file for the entry, which a build refuses
  };

  ProjectModel() = default;
  // Checks the entry against tmf_bytes (none: no translation file) and sets its row.
  void Check(std::size_t entry, const std::optional<std::string_view>& tmf_bytes);
  // Every entry, with its translation file's bytes (none: no file).
  void CheckAll(const std::vector<std::optional<std::string>>& tmf_bytes);
  std::optional<FileError> WriteAndRefresh(std::size_t entry, std::string_view bytes,
                                           WriteDurability durability = WriteDurability::kSynced);
  // The original of the entry's message (its "Real A/A", a string's key); none when it has none.
  std::optional<std::string_view> OriginalOf(std::size_t entry, int message) const;
  // The entry's translation file as it will stand with the translations given by message.
  std::string FilledFile(std::size_t entry, const std::vector<const Fill*>& fills) const;
  // Ends the marks of the entry's messages that changed, and writes the review file when any
  // did.
  std::optional<FileError> EndChangedMarks(std::size_t entry);
  // Writes the marks and takes them as the project's when they are written.
  std::optional<FileError> WriteMarks(ReviewMarks marks);

  Project project_;
  LayoutTarget target_;
  CodePage original_font_ = CodePage::kRegular;
  std::vector<ProjectEntry> entries_;
  std::vector<EntryWork> work_;
  std::vector<FolderNote> notes_;
  GlossaryCheck glossary_;
  ReviewMarks review_;
  // The review file could not be read: nothing marks or ends a mark, so nothing in it is lost.
  std::optional<FileError> review_error_;
};

struct ProjectModelResult {
  std::optional<ProjectModel> model;
  FileError error;  // the project, its archive or its folder cannot be read
  bool ok() const { return model.has_value(); }
};

}  // namespace pemo
