// The overview of a translation project: one row per entry of the game that holds text (every
// dialogue file, the strings file, each cutscene and credits file) with where its translation
// stands, counted with the checks a build applies; a total for the whole game; filters and sorts
// for the project window; and the one way an editor of an entry writes its work back into the
// project and has the row follow.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "dialogue/shared_text.h"
#include "files/file_error.h"
#include "gametext/game_text.h"
#include "layout/text_layout.h"
#include "project/entry_files.h"
#include "project/project.h"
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
  kProgress,
};

enum class SortOrder { kAscending, kDescending };

struct ProjectTotal {
  int entries = 0;
  int entries_done = 0;
  int entries_with_problems = 0;
  TranslationCounts counts;
  double Progress() const;  // done messages of all messages, 0 to 1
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
  std::optional<FileError> WriteAndRefresh(std::size_t entry, std::string_view bytes);

  Project project_;
  LayoutTarget target_;
  CodePage original_font_ = CodePage::kRegular;
  std::vector<ProjectEntry> entries_;
  std::vector<EntryWork> work_;
  std::vector<FolderNote> notes_;
};

struct ProjectModelResult {
  std::optional<ProjectModel> model;
  FileError error;  // the project, its archive or its folder cannot be read
  bool ok() const { return model.has_value(); }
};

}  // namespace pemo
