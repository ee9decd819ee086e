/*
 * Judges translated strings against their originals and lists what is wrong with each, the broken
 * rule first and warnings after. CheckGameString takes one string: FirstProblem tries the rules in
 * a fixed order and stops at the first that fails, and SeverityOf grades that failure. Only a
 * subtitle that passes them goes on to be laid out and measured. The font and glossary warnings
 * are asked for whether or not a rule was broken. CheckGameTranslations runs the same check over
 * an entry's translations and joins the results.
 */
#include "gametext_translation/game_text_checks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "gametext/credits_file.h"
#include "gametext/cutscene_file.h"
#include "gametext/strings_file.h"
#include "text/code_order.h"

namespace pemo {
namespace {

constexpr char kCodeMark = '*';
// The mark and the two characters after it, so a step of this length from a mark lands on the text
// behind the code.
constexpr std::size_t kCodeLength = 3;

// Calls f with each text between control codes, in order; stops early when f returns false.
// No allocation: every translated string of an entry goes through here.
template <typename F>
void ForEachSegment(std::string_view text, F&& f) {
  std::size_t start = 0;
  // In "*abHello*cd" the mark at 0 gives no segment and start becomes 3; the mark at 8 gives
  // "Hello" and start becomes 11, the size, where one last pass finds nothing. A code cut short,
  // as in "Hi*", puts start past the end, and this condition keeps substr from being called there,
  // which would throw.
  while (start <= text.size()) {
    // With no mark left, find returns npos; the minimum turns that into the size, so the text
    // after the last code is a segment too.
    const std::size_t mark = std::min(text.find(kCodeMark, start), text.size());
    if (mark > start && !f(text.substr(start, mark - start))) return;
    start = mark + kCodeLength;
  }
}

// One byte other than a space, outside the codes, is enough. A text of codes alone has no
// segments, so found stays false.
bool HasSomethingToRead(std::string_view text) {
  bool found = false;
  ForEachSegment(text, [&](std::string_view segment) {
    // Each segment overwrites found, which is right only because the walk stops at the first true.
    found = segment.find_first_not_of(' ') != std::string_view::npos;
    return !found;
  });
  return found;
}

// Strings the game shows as subtitles, segment by segment.
bool IsSubtitle(StringRole role) {
  // Object names, verbs, credits lines and journal buttons are left out, so they get no layout
  // issues.
  return role == StringRole::kDescription || role == StringRole::kReply ||
         role == StringRole::kCutsceneSentence;
}

// Which problems no forcing writes: those the file cannot hold, and those that would make the
// game run a file, read a command or overrun the journal's button.
IssueSeverity SeverityOf(GameStringProblem problem, MessageProblem message_problem,
                         std::string_view translation) {
  switch (problem) {
    case GameStringProblem::kBlank:
      return IssueSeverity::kBlank;
    case GameStringProblem::kUndrawnLetters:
    case GameStringProblem::kMissingTerm:
      return IssueSeverity::kWarning;
    case GameStringProblem::kJournalButtonTooLong:
    case GameStringProblem::kNamesFile:
    case GameStringProblem::kCreditsCommand:
    case GameStringProblem::kCutsceneNoText:
    case GameStringProblem::kNotInFont:
      return IssueSeverity::kUnstorable;
    // A message problem is graded by its cause. The translation itself is searched for line
    // breaks, so one counts even when validation reported another rule first.
    case GameStringProblem::kMessage:
      // A line break would move every later line of a strings or credits file.
      if (message_problem == MessageProblem::kTooLong ||
          translation.find_first_of("\r\n") != std::string_view::npos) {
        return IssueSeverity::kUnstorable;
      }
      return IssueSeverity::kInvalid;
    case GameStringProblem::kNone:
    case GameStringProblem::kCodesDiffer:
    case GameStringProblem::kNoText:
    case GameStringProblem::kLayout:  // its warnings are told by the layout
      return IssueSeverity::kInvalid;
  }
  return IssueSeverity::kInvalid;
}

// Leaves severity at its default, kInvalid: a caller that means anything else has to set it
// afterwards.
GameStringIssue Issue(const GameString& string, GameStringProblem problem, std::string reason) {
  GameStringIssue issue;
  issue.key = string.key;
  issue.problem = problem;
  issue.reason = std::move(reason);
  return issue;
}

// The first rule the translation breaks, or nothing.
std::optional<GameStringIssue> FirstProblem(const GameString& string,
                                            std::string_view translation) {
  // Tested before the message rules so that an empty text is reported as blank, which has a
  // severity of its own.
  if (translation.empty()) return Issue(string, GameStringProblem::kBlank, "blank");
  // The dialogue rules; a cutscene sentence is a spoken line, not a cutscene file name.
  const MessageValidation validation =
      ValidateMessage(translation, string.text, TextBlock::kProtagonist);
  if (!validation.valid()) {
    GameStringIssue issue =
        Issue(string, GameStringProblem::kMessage, std::string(ProblemText(validation.problem)));
    // SeverityOf needs the exact rule to tell a text that is too long from one that can still be
    // forced.
    issue.message_problem = validation.problem;
    return issue;
  }
  // The dialogue rules made the counts of code marks equal: without any, the codes are the same.
  if (string.text.find(kCodeMark) != std::string_view::npos) {
    // Equal counts are not equal codes: "*ab" and "*cd" have one mark each and still differ.
    if (const std::optional<CodeDifference> difference =
            FirstDifferingCode(translation, string.text)) {
      return Issue(string, GameStringProblem::kCodesDiffer, CodeDifferenceText(*difference));
    }
  }
  // Matching codes do not prove there is text: "*ab  " has the same code as "*abYes" but leaves
  // only spaces to read.
  if (!HasSomethingToRead(translation)) {
    return Issue(string, GameStringProblem::kNoText,
                 "nothing to read besides control codes and spaces");
  }
  // The remaining rules depend on where the string is shown and look at the translation alone, not
  // at the original.
  switch (string.role) {
    case StringRole::kDescription:
      if (NamesFileToRun(translation)) {
        return Issue(string, GameStringProblem::kNamesFile,
                     "ends in .CUT or .DOG, so the game would run a file of that name");
      }
      break;
    case StringRole::kCreditsLine:
      if (IsCreditsCommand(translation) || EndsCredits(translation)) {
        return Issue(string, GameStringProblem::kCreditsCommand,
                     "the credits would take this line as a command");
      }
      break;
    case StringRole::kCutsceneSentence:
      if (!IsCutsceneText(translation)) {
        return Issue(string, GameStringProblem::kCutsceneNoText,
                     "the cutscene would take this sentence as no text");
      }
      break;
    case StringRole::kJournalButton:
      // Bytes are counted, control codes and spaces included: a label of 127 passes and one of 128
      // is refused.
      if (translation.size() >= kJournalButtonLimit) {
        return Issue(string, GameStringProblem::kJournalButtonTooLong,
                     "a journal button label of " + std::to_string(translation.size()) +
                         " bytes; it must stay under " + std::to_string(kJournalButtonLimit));
      }
      break;
    case StringRole::kObjectName:
    case StringRole::kVerb:
    case StringRole::kReply:
      break;
  }
  return std::nullopt;
}

// What the game cannot show of a subtitle: its first problem, as of every other rule, then every
// warning.
void AddLayoutIssues(const GameString& string, std::string_view translation,
                     const LayoutTarget& layout, std::vector<GameStringIssue>& issues) {
  // CheckGameString has already returned for a translation equal to its original, so CheckLayout's
  // leniency towards unchanged text does not come into play here.
  const std::vector<LayoutIssue> found =
      CheckLayout(translation, string.text, LineKind::kSpoken, layout);
  auto add = [&](const LayoutIssue& layout_issue) {
    GameStringIssue issue = Issue(string, GameStringProblem::kLayout, layout_issue.reason);
    issue.layout_issue = layout_issue.kind;
    issue.severity = layout_issue.warning() ? IssueSeverity::kWarning : IssueSeverity::kInvalid;
    issues.push_back(std::move(issue));
  };
  const auto problem = std::find_if(found.begin(), found.end(),
                                    [](const LayoutIssue& issue) { return !issue.warning(); });
  if (problem != found.end()) add(*problem);
  for (const LayoutIssue& issue : found) {
    if (issue.warning()) add(issue);
  }
}

}  // namespace

bool SameControlCodes(std::string_view text, std::string_view original) {
  return !FirstDifferingCode(text, original).has_value();
}

std::vector<GameStringIssue> CheckGameString(const GameString& string, std::string_view translation,
                                             const FontWarning& font_warning,
                                             const LayoutTarget& layout,
                                             const TermWarnings& term_warnings) {
  std::vector<GameStringIssue> issues;
  // Returning here also skips the font and glossary callbacks, so unchanged text gets no warnings
  // either.
  if (translation == string.text) return issues;
  // The layout check sits in the else branch, so a text that breaks a rule is not measured until
  // that rule is met.
  if (std::optional<GameStringIssue> problem = FirstProblem(string, translation)) {
    problem->severity = SeverityOf(problem->problem, problem->message_problem, translation);
    issues.push_back(std::move(*problem));
  } else if (IsSubtitle(string.role)) {
    AddLayoutIssues(string, translation, layout, issues);
  }
  // Both callbacks are optional, and calling an empty std::function throws, hence the test before
  // each.
  if (font_warning) {
    if (std::string warning = font_warning(translation); !warning.empty()) {
      GameStringIssue issue = Issue(string, GameStringProblem::kUndrawnLetters, std::move(warning));
      issue.severity = IssueSeverity::kWarning;
      issues.push_back(std::move(issue));
    }
  }
  if (term_warnings) {
    // The returned list lives until the loop ends, so its texts can be moved out.
    for (std::string& warning : term_warnings(string.text, translation)) {
      GameStringIssue issue = Issue(string, GameStringProblem::kMissingTerm, std::move(warning));
      issue.severity = IssueSeverity::kWarning;
      issues.push_back(std::move(issue));
    }
  }
  return issues;
}

std::vector<GameStringIssue> CheckGameTranslations(const GameText& text,
                                                   const GameTextTranslations& translations,
                                                   const FontWarning& font_warning,
                                                   const LayoutTarget& layout) {
  std::vector<GameStringIssue> issues;
  for (const auto& [key, translation] : translations) {
    const GameString* string = text.Find(key);
    if (string == nullptr) continue;
    // No glossary callback is passed on, so this path gives no kMissingTerm warnings.
    for (GameStringIssue& issue : CheckGameString(*string, translation, font_warning, layout)) {
      issues.push_back(std::move(issue));
    }
  }
  return issues;
}

}  // namespace pemo
