// The checks of a translated string of the game's other text: those of a dialogue message, and
// what the places these strings are shown in add (subtitles the game can lay out, journal
// buttons under 128 bytes, descriptions that must not turn into file names, credits lines that
// must not turn into commands).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gametext/game_text.h"
#include "layout/layout_checks.h"
#include "text/validation.h"

namespace pemo {

// The journal splits a button label at its first space and has room for less than this.
inline constexpr std::size_t kJournalButtonLimit = 128;

enum class GameStringProblem {
  kNone,
  kBlank,                 // the translation is empty
  kMessage,               // a dialogue message's rule (GameStringIssue::message_problem)
  kCodesDiffer,           // not the original's control codes in the original's order
  kNoText,                // nothing left to read besides codes and spaces
  kLayout,                // what the game cannot show as a subtitle (GameStringIssue::layout_issue)
  kJournalButtonTooLong,  // a journal button label of 128 bytes or more
  kNamesFile,             // a description ending in .CUT or .DOG, which the game would run
  kCreditsCommand,        // a credits line that the game would take as a command or the end
  kCutsceneNoText,        // a sentence the game takes as no text ("*" alone, "#...")
  kUndrawnLetters,        // bytes the target font draws nothing for (a warning)
  kNotInFont,             // a translation file's letters the target font has no byte for
  kMissingTerm,           // a glossary term of the original whose translation it lacks (a warning)
};

// What a problem means for writing the entry.
enum class IssueSeverity {
  kWarning,     // told; the string is written
  kBlank,       // no translation: written only with the original in its place
  kInvalid,     // the game would show it wrongly: written only when forced
  kUnstorable,  // the entry cannot hold it, or the game would take it for something else
};

struct GameStringIssue {
  int key = 0;
  GameStringProblem problem = GameStringProblem::kNone;
  MessageProblem message_problem = MessageProblem::kNone;                 // for kMessage
  LayoutIssueKind layout_issue = LayoutIssueKind::kTooManySubtitleLines;  // for kLayout
  IssueSeverity severity = IssueSeverity::kInvalid;
  std::string reason;  // for people: "a subtitle of 9 lines; 8 fit on the screen"

  bool warning() const { return severity == IssueSeverity::kWarning; }
};

// Says which bytes of a text the target font cannot draw, or "" when it draws them all.
using FontWarning = std::function<std::string(std::string_view text)>;

// The warnings of a check of the project's own for a translation of an original (the terms of
// its glossary that the translation lacks), one text each; none when empty.
using TermWarnings = std::function<std::vector<std::string>(std::string_view original,
                                                            std::string_view translation)>;

// True when the text holds the same control codes ("*" and the two characters after it) in the
// same order as the original.
bool SameControlCodes(std::string_view text, std::string_view original);

// The problems of one translated string, the first rule it breaks first, then its warnings; a
// translation equal to its original has none: the game shows it as it always has. The layout
// target is what the game lays subtitles out for (its font and language letter).
std::vector<GameStringIssue> CheckGameString(const GameString& string, std::string_view translation,
                                             const FontWarning& font_warning = {},
                                             const LayoutTarget& layout = {},
                                             const TermWarnings& term_warnings = {});

// Every translation of an entry checked, in key order; a key the entry has no string for is the
// reader of the translation file's business and skipped here.
std::vector<GameStringIssue> CheckGameTranslations(const GameText& text,
                                                   const GameTextTranslations& translations,
                                                   const FontWarning& font_warning = {},
                                                   const LayoutTarget& layout = {});

}  // namespace pemo
