#include "project/game_text_counts.h"

#include <algorithm>
#include <set>

#include "text/font_notes.h"

namespace pemo {
namespace {

// Why the game could not be given the string: what build's summary counts it as.
Unstorable UnstorableKindOf(const GameStringIssue& issue) {
  switch (issue.problem) {
    case GameStringProblem::kCreditsCommand:
      return Unstorable::kCreditsCommand;
    case GameStringProblem::kNamesFile:
      return Unstorable::kNamesFile;
    case GameStringProblem::kCutsceneNoText:
      return Unstorable::kNoTextSentence;
    case GameStringProblem::kMessage:
      return issue.message_problem == MessageProblem::kTooLong ? Unstorable::kTooLong
                                                               : Unstorable::kLineBreak;
    case GameStringProblem::kNotInFont:
      return Unstorable::kCannotDraw;
    case GameStringProblem::kJournalButtonTooLong:
    default:  // no other problem is unstorable
      return Unstorable::kTooLong;
  }
}

}  // namespace

GameTextTranslateOptions GameTextCheckOptions(const LayoutTarget& target, bool keep_original,
                                              bool force) {
  GameTextTranslateOptions options;
  options.keep_original = keep_original;
  options.force = force;
  options.layout = target;
  options.font = target.font;
  options.font_warning = [font = target.font](std::string_view text) {
    return UndrawnBytesWarning(text, font);
  };
  return options;
}

TranslationCounts GameTextCounts(const EntryTranslation& translation) {
  TranslationCounts counts;
  counts.messages = translation.strings;
  counts.translated = translation.changed;
  counts.blank = translation.Count(IssueSeverity::kBlank);
  counts.invalid = translation.Count(IssueSeverity::kInvalid);
  // A string has at most one problem besides its warnings, and only a changed one has any.
  std::set<int> warned;
  int refused_strings = 0;
  for (const GameStringIssue& issue : translation.issues) {
    switch (issue.severity) {
      case IssueSeverity::kUnstorable:
        ++counts.CountOf(UnstorableKindOf(issue));
        ++refused_strings;
        // Its own text, which the font cannot draw, is translated all the same.
        if (issue.problem == GameStringProblem::kNotInFont) ++counts.translated;
        break;
      case IssueSeverity::kInvalid:
        ++refused_strings;
        break;
      case IssueSeverity::kWarning:
        warned.insert(issue.key);
        break;
      case IssueSeverity::kBlank:
        break;
    }
  }
  // A string without a line takes its original with --keep-original: unchanged as well.
  counts.unchanged = std::max(0, counts.messages - counts.translated - counts.blank);
  counts.warnings = static_cast<int>(warned.size());
  counts.done = std::max(0, counts.translated - refused_strings);
  counts.CountOf(Unstorable::kLineForNoString) +=
      static_cast<int>(translation.unknown_lines.size());
  if (!translation.refusal.empty() || !translation.build_error.empty()) {
    ++counts.CountOf(Unstorable::kFileRefused);
  }
  return counts;
}

}  // namespace pemo
