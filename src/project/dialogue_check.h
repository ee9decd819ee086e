// The checks a dialogue file's translation gets before it is built into the game: its translation
// file merged into the file's messages, and every message judged blank, invalid, unstorable or
// warned of. The command line prints what they find; the project's overview counts it.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "gametext_translation/game_text_checks.h"
#include "layout/text_layout.h"
#include "project/translation_counts.h"
#include "text/code_pages.h"
#include "text/validation.h"
#include "tmf/tmf_reader.h"

namespace pemo {

// How much a finding stands in the way of building the file.
enum class FindingSeverity {
  kBlank,       // no new message
  kInvalid,     // the game would show it wrongly: built only when forced
  kUnstorable,  // no record holds it, forced or not
  kWarning,     // told; the message is built as it is
};

// One thing the checks found in one message.
struct MessageFinding {
  std::size_t row = 0;  // in the table
  FindingSeverity severity = FindingSeverity::kBlank;
  MessageProblem problem = MessageProblem::kNone;  // for kInvalid and kUnstorable
  std::string text;  // "blank", the problem's reason, or the warning for people
};

struct DialogueCheck {
  TranslationCounts counts;
  // In table order; a message's problem comes before its warnings.
  std::vector<MessageFinding> findings;
};

// Checks every message of the table as it stands, the font telling which bytes the game draws
// nothing for. The rows whose "Real A/A" is in `not_taken` held a translation the font cannot
// draw, which was not taken: each is counted as such and not checked again. The layout target
// tells how the game lays each message out (the subtitle and option limits); term_warnings adds
// the warnings of the project's glossary.
DialogueCheck CheckDialogueMessages(const MessageTable& table, CodePage font,
                                    const LayoutTarget& layout, const std::set<int>& not_taken = {},
                                    const TermWarnings& term_warnings = {});

struct DialogueTranslationCheck {
  TmfLoadResult merge;  // status other than kMerged: the file was refused, nothing checked
  DialogueCheck check;
  bool merged() const { return merge.status == TmfLoadStatus::kMerged; }
};

// Merges tmf_bytes into the table of the dialogue file dog_name (line 1 must name it, in any
// letter case; a file not in the game's bytes is read into `font`), gives blank messages their
// originals when keep_original (never those whose translation the font cannot draw), and checks
// every message, with the glossary's warnings when term_warnings gives them.
DialogueTranslationCheck CheckDialogueTranslation(MessageTable& table, std::string_view dog_name,
                                                  std::string_view tmf_bytes, bool keep_original,
                                                  CodePage font, const LayoutTarget& layout,
                                                  const TermWarnings& term_warnings = {});

}  // namespace pemo
