/*
 * Judges the messages of a dialogue table in one pass that fills a list of findings and a set of
 * counts side by side. CheckDialogueTranslation first merges a translation file into the table and
 * may fill blank messages with their originals, then passes the changed table on to
 * CheckDialogueMessages. The messages whose translation was not taken go along as a set, since
 * they are counted but not judged by what the table holds.
 */
#include "project/dialogue_check.h"

#include <initializer_list>

#include "layout/message_checks.h"
#include "text/code_order.h"
#include "text/font_notes.h"
#include "text/totals.h"

namespace pemo {

DialogueCheck CheckDialogueMessages(const MessageTable& table, CodePage font,
                                    const LayoutTarget& layout, const std::set<int>& not_taken,
                                    const TermWarnings& term_warnings) {
  DialogueCheck check;
  TranslationCounts& counts = check.counts;
  counts.messages = table.real_message_count;
  counts.CountOf(Unstorable::kCannotDraw) += static_cast<int>(not_taken.size());
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const MessageRow& row = table.rows[i];
    // Its problem was told when the file was read. The translator gave it a text of its own,
    // which is never written.
    if (not_taken.count(row.real_index) != 0) {
      ++counts.translated;
      continue;
    }
    // These two counts stand whatever the checks below find: a changed text that is too long
    // counts as translated and as kTooLong, but not as done.
    if (row.OriginalLength() != 0 && row.NewLength() != 0) {
      if (row.new_message == row.original_message) {
        ++counts.unchanged;
      } else {
        ++counts.translated;
      }
    }
    if (IsBlankMessage(row)) {
      check.findings.push_back({i, FindingSeverity::kBlank, MessageProblem::kNone, "blank"});
      ++counts.blank;
      continue;
    }
    const MessageCheck message = CheckMessage(table, i, layout);
    if (message.problem != MessageProblem::kNone) {
      const bool unstorable = CannotBeStored(message.problem);
      check.findings.push_back(
          {i, unstorable ? FindingSeverity::kUnstorable : FindingSeverity::kInvalid,
           message.problem, std::string(ProblemText(message.problem))});
      if (unstorable) {
        ++counts.CountOf(Unstorable::kTooLong);
      } else {
        ++counts.invalid;
      }
    } else if (const LayoutIssue* problem = message.LayoutProblem()) {
      // The game would crash or leave text out: invalid, as a broken control code is.
      check.findings.push_back(
          {i, FindingSeverity::kInvalid, MessageProblem::kNone, problem->reason});
      ++counts.invalid;
    } else if (row.OriginalLength() != 0 && row.new_message != row.original_message) {
      // Reached only when neither the message nor its layout has a problem. Warnings do not keep a
      // message from being done, but being equal to its original does.
      ++counts.done;
    }
    bool warned = false;
    std::vector<std::string> warnings = LayoutWarnings(message);
    // The warnings added here and below may be empty, which means there is nothing to tell; the
    // loop drops those.
    warnings.insert(warnings.begin(), CodeOrderWarning(row));
    warnings.push_back(UndrawnBytesWarning(row.new_message, font));
    for (const std::string& warning : warnings) {
      if (warning.empty()) continue;
      check.findings.push_back({i, FindingSeverity::kWarning, MessageProblem::kNone, warning});
      warned = true;
    }
    if (term_warnings) {
      for (std::string& warning : term_warnings(row.original_message.view(), row.new_message)) {
        check.findings.push_back(
            {i, FindingSeverity::kWarning, MessageProblem::kNone, std::move(warning)});
        warned = true;
      }
    }
    // Counts messages, not warnings: three warnings on one message make three findings but add one
    // here.
    if (warned && row.OriginalLength() != 0) ++counts.warnings;
  }
  return check;
}

DialogueTranslationCheck CheckDialogueTranslation(MessageTable& table, std::string_view dog_name,
                                                  std::string_view tmf_bytes, bool keep_original,
                                                  CodePage font, const LayoutTarget& layout,
                                                  const TermWarnings& term_warnings) {
  DialogueTranslationCheck result;
  result.merge = MergeTmf(tmf_bytes, dog_name, table, font);
  if (!result.merged()) return result;
  // A translation the font cannot hold is never replaced by the original, and never written.
  std::set<int> not_taken;
  for (const TmfNotTaken& line : result.merge.not_taken) not_taken.insert(line.real_index);
  if (keep_original) {
    for (MessageRow& row : table.rows) {
      if (IsBlankMessage(row) && not_taken.count(row.real_index) == 0) {
        // Has to come before the check, which then counts a message filled from a non-empty
        // original as unchanged instead of blank.
        row.new_message = row.original_message;
      }
    }
  }
  result.check = CheckDialogueMessages(table, font, layout, not_taken, term_warnings);
  return result;
}

}  // namespace pemo
