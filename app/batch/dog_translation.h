// One dialogue file and one translation file, merged and checked as the translate commands do it:
// shared by apply and check (a dialogue file on disk) and by build and status (a dialogue file
// read from the game's archive or a folder), so every road gives the same checks and messages.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dog_reader.h"
#include "dialogue/shared_text.h"
#include "gametext_translation/game_text_checks.h"
#include "layout/text_layout.h"
#include "project/translation_counts.h"
#include "text/code_pages.h"

namespace pemo::batch {

// What stands in the way of writing, each kind there is: "2 blank, 1 invalid, 1 too long,
// 1 credits command"; blank and invalid always.
std::string ProblemSummary(const TranslationCounts& counts);

// How the messages of one translation name their files.
struct TranslationLabels {
  std::string dog;             // the dialogue file, e.g. its path
  std::string tmf;             // the translation file, e.g. its path
  std::string message_prefix;  // before each "NNN: reason" line; empty for a single file
};

struct DogTranslation {
  int exit_code = 0;  // not kExitOk: the reason is already on err
  LoadResult loaded;  // the merged table, when exit_code is kExitOk
  TranslationCounts outcome;
};

// kExitOk for a dialogue file read to its end; otherwise why not on err (naming it by label) and
// kExitFailed: work on part of a file would write a file that lost the rest of it.
int ReportLoad(const LoadResult& loaded, const std::string& label, std::ostream& err);

// Merges tmf_bytes into the dialogue file dog_name (the name translation files key it by; line 1
// must name it, in any letter case), read to its end (see ReportLoad), a file not in the game's
// bytes read into `font`; tells what the reading found (ReportTmfReading), fills blanks with the
// originals when keep_original, and checks every message, one line per problem on err in table
// order (the message rules first, then what the game cannot lay out for `layout`), with a
// warning for each message whose control codes differ from the original's in value or order,
// for each the game lays out otherwise than meant, for each holding bytes the game's font draws
// nothing for, and for each glossary term term_warnings finds missing.
DogTranslation TranslateDog(LoadResult loaded, const std::string& dog_name,
                            std::string_view tmf_bytes, bool keep_original, CodePage font,
                            const LayoutTarget& layout, const TranslationLabels& labels,
                            std::ostream& err, const TermWarnings& term_warnings = {});

// What the game lays out otherwise than meant in the table, for status --layout: one
// "message<TAB>text<TAB>layout" row per issue, in table order; text says whose it is, the
// translation's (a new message other than the original) or the original's (the message is
// blank or unchanged), layout is the reason, "warning: " before a warning's.
std::vector<std::string> LayoutRows(const MessageTable& table, const LayoutTarget& layout);

}  // namespace pemo::batch
