// One dialogue file and one translation file, merged and checked as the translate commands do it:
// shared by apply and check (a dialogue file on disk) and by build and status (a dialogue file
// read from the game's archive or a folder), so every road gives the same checks and messages.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dog_reader.h"
#include "dialogue/shared_text.h"
#include "layout/text_layout.h"
#include "text/code_pages.h"

namespace pemo::batch {

// Why a message or string is never written, forced or not.
enum class Unstorable {
  kTooLong,          // longer than its record, or its journal button, holds
  kLineBreak,        // a line break, which would move every later line of its file
  kCreditsCommand,   // a credits line the game would take as a command
  kNamesFile,        // a description ending in .CUT or .DOG, which the game would run
  kNoTextSentence,   // a cutscene sentence the game would take as no text
  kLineForNoString,  // a translation file's line that names no string of its entry
  kFileRefused,      // the translation file, or the entry rebuilt from it, refused as said
  kCannotDraw,       // a translation holding letters its font cannot draw, so never taken
};
inline constexpr std::size_t kUnstorableKinds = 8;

// What the checks found, counted over the rows. Every message is translated (its new text is
// another than its original), unchanged (still its original) or blank.
struct TranslationCounts {
  int messages = 0;    // the dialogue file's messages (non-empty originals)
  int translated = 0;  // of them, those whose new message differs from the original
  int unchanged = 0;   // those whose new message is still the original (after --keep-original)
  int blank = 0;       // left without a new message (after --keep-original)
  int invalid = 0;     // messages the game would show wrongly; written only when forced
  std::array<int, kUnstorableKinds> unstorable{};  // by why; never written

  int& CountOf(Unstorable why) { return unstorable[static_cast<std::size_t>(why)]; }
  int UnstorableTotal() const;
  int Problems() const { return blank + invalid + UnstorableTotal(); }
  // Whether apply may write the new file.
  bool Writable(bool force) const {
    return blank == 0 && UnstorableTotal() == 0 && (invalid == 0 || force);
  }
  TranslationCounts& operator+=(const TranslationCounts& other);
};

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
// for each the game lays out otherwise than meant, and for each holding bytes the game's font
// draws nothing for.
DogTranslation TranslateDog(LoadResult loaded, const std::string& dog_name,
                            std::string_view tmf_bytes, bool keep_original, CodePage font,
                            const LayoutTarget& layout, const TranslationLabels& labels,
                            std::ostream& err);

// What the game lays out otherwise than meant in the table, for status --layout: one
// "message<TAB>text<TAB>layout" row per issue, in table order; text says whose it is, the
// translation's (a new message other than the original) or the original's (the message is
// blank or unchanged), layout is the reason, "warning: " before a warning's.
std::vector<std::string> LayoutRows(const MessageTable& table, const LayoutTarget& layout);

}  // namespace pemo::batch
