// The kinds of translation file that build and status take, one row each: how to tell a file of
// the kind and the game file it is for, which game files the kind translates, and how a file of
// the kind is applied to its game file. Another kind of game file is translated by adding a row.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/shared_text.h"
#include "dog_translation.h"
#include "game_files.h"
#include "gametext_translation/game_text_checks.h"
#include "layout/text_layout.h"
#include "memory/translation_table.h"

namespace pemo::batch {

// One translation file and the game file it is for.
struct TranslationJob {
  std::string game_file;       // the game file's name as the archive or folder spells it
  std::string named_file;      // the game file's name as the translation file writes it
  SharedBytes game_bytes;      // the game file as it is now
  std::string_view tmf_bytes;  // the translation file
  bool keep_original = false;  // blanks take the original text
  bool force = false;          // invalid messages are written all the same
  // The game font the texts are drawn with (for warnings) and the language letter the game lays
  // them out for.
  LayoutTarget target;
  bool list_layout = false;  // status --layout: fill TranslationResult::layout_rows
  TranslationLabels labels;  // how messages name the two files
  // Where status finds QUEEN.JAS, to count the objects each string of QUEEN2.JAS is shown for;
  // none in build, which has no use for the counts.
  const GameFiles* object_table_source = nullptr;
  TermWarnings term_warnings;  // the glossary's, when the translation files' folder has one
};

struct TranslationResult {
  int exit_code = 0;         // not kExitOk: the reason is already on err
  TranslationCounts counts;  // as far as the checks went
  // The new game file, when every check passed (the same refusals as apply).
  std::optional<std::string> new_bytes;
  // Strings that stand in more than one place or that several objects show, for status:
  // "key<TAB>places<TAB>objects<TAB>text" each, objects "-" where not known.
  std::vector<std::string> shared_strings;
  // With list_layout, what the game lays out otherwise than meant: "message<TAB>text<TAB>layout"
  // rows (LayoutRows), text "translation" or "original".
  std::vector<std::string> layout_rows;
  // The messages as they were checked, for what status tells across files (messages to review,
  // originals translated in more than one way); the game file's name as job.game_file.
  TranslationTable table;
};

// What a kind of translation file translates.
enum class TranslatedFiles {
  kGameText,  // the game's other text, in the archive only
  kDialogue,  // dialogue files, in the archive or loose in a folder
};

struct TranslationKind {
  TranslatedFiles files;
  std::string_view name;  // for messages, e.g. "dialogue"
  // The game file a translation file of this kind is for, from its bytes; nothing when the
  // bytes are not a translation file of this kind.
  std::optional<std::string> (*named_file)(std::string_view tmf_bytes);
  // Whether a game file is one this kind translates (status lists those without translation).
  bool (*translates)(std::string_view game_file);
  // The message count of an untranslated game file of the kind; nothing when it cannot be read.
  std::optional<int> (*message_count)(const SharedBytes& game_bytes, const std::string& label);
  TranslationResult (*apply)(const TranslationJob& job, std::ostream& err);
  // The layout rows of an untranslated game file's originals, for status --layout; null for a
  // kind whose originals are not listed.
  std::vector<std::string> (*original_layout)(const SharedBytes& game_bytes,
                                              const std::string& label, const LayoutTarget& layout);
};

// Every kind, in the order a file is offered to them: the first whose named_file answers takes it.
std::span<const TranslationKind> TranslationKinds();

}  // namespace pemo::batch
