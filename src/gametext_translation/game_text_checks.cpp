#include "gametext_translation/game_text_checks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "gametext/credits_file.h"
#include "gametext/cutscene_file.h"
#include "gametext/strings_file.h"

namespace pemo {
namespace {

constexpr char kCodeMark = '*';
constexpr std::size_t kCodeLength = 3;

// Calls f with each text between control codes, in order; stops early when f returns false.
// No allocation: every translated string of an entry goes through here.
template <typename F>
void ForEachSegment(std::string_view text, F&& f) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t mark = std::min(text.find(kCodeMark, start), text.size());
    if (mark > start && !f(text.substr(start, mark - start))) return;
    start = mark + kCodeLength;
  }
}

// The code ("*" and up to two characters) that starts at or after position, moving position
// past it; empty when there is none.
std::string_view NextCode(std::string_view text, std::size_t& position) {
  const std::size_t mark = text.find(kCodeMark, position);
  if (mark == std::string_view::npos) {
    position = text.size();
    return {};
  }
  position = std::min(text.size(), mark + kCodeLength);
  return text.substr(mark, kCodeLength);
}

bool HasSomethingToRead(std::string_view text) {
  bool found = false;
  ForEachSegment(text, [&](std::string_view segment) {
    found = segment.find_first_not_of(' ') != std::string_view::npos;
    return !found;
  });
  return found;
}

// Strings the game shows as subtitles, segment by segment.
bool IsSubtitle(StringRole role) {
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
      return IssueSeverity::kWarning;
    case GameStringProblem::kJournalButtonTooLong:
    case GameStringProblem::kNamesFile:
    case GameStringProblem::kCreditsCommand:
    case GameStringProblem::kCutsceneNoText:
    case GameStringProblem::kNotInFont:
      return IssueSeverity::kUnstorable;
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
    case GameStringProblem::kTooManySubtitleLines:
      return IssueSeverity::kInvalid;
  }
  return IssueSeverity::kInvalid;
}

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
  if (translation.empty()) return Issue(string, GameStringProblem::kBlank, "blank");
  // The dialogue rules; a cutscene sentence is a spoken line, not a cutscene file name.
  const MessageValidation validation =
      ValidateMessage(translation, string.text, TextBlock::kProtagonist);
  if (!validation.valid()) {
    GameStringIssue issue =
        Issue(string, GameStringProblem::kMessage, std::string(ProblemText(validation.problem)));
    issue.message_problem = validation.problem;
    return issue;
  }
  // The dialogue rules made the counts of code marks equal: without any, the codes are the same.
  if (string.text.find(kCodeMark) != std::string_view::npos &&
      !SameControlCodes(translation, string.text)) {
    return Issue(string, GameStringProblem::kCodesDiffer,
                 "control codes differ from the original's or stand in another order");
  }
  if (!HasSomethingToRead(translation)) {
    return Issue(string, GameStringProblem::kNoText,
                 "nothing to read besides control codes and spaces");
  }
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
  if (IsSubtitle(string.role)) {
    int lines = 0;
    ForEachSegment(translation, [&](std::string_view segment) {
      lines = SubtitleLineCount(segment);
      return lines <= kMaxSubtitleLines;
    });
    if (lines > kMaxSubtitleLines) {
      return Issue(string, GameStringProblem::kTooManySubtitleLines,
                   "a subtitle of " + std::to_string(lines) + " lines; " +
                       std::to_string(kMaxSubtitleLines) + " fit on the screen");
    }
  }
  return std::nullopt;
}

}  // namespace

int SubtitleLineCount(std::string_view subtitle) {
  int lines = 0;
  std::size_t start = 0;
  while (start < subtitle.size()) {
    ++lines;
    const std::size_t space = subtitle.find(' ', start + kSubtitleLineWidth);
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return lines;
}

std::vector<std::string_view> SpokenSegments(std::string_view text) {
  std::vector<std::string_view> segments;
  ForEachSegment(text, [&](std::string_view segment) {
    segments.push_back(segment);
    return true;
  });
  return segments;
}

bool SameControlCodes(std::string_view text, std::string_view original) {
  std::size_t at_text = 0;
  std::size_t at_original = 0;
  while (true) {
    const std::string_view code = NextCode(text, at_text);
    if (code != NextCode(original, at_original)) return false;
    if (code.empty()) return true;
  }
}

std::vector<GameStringIssue> CheckGameString(const GameString& string, std::string_view translation,
                                             const FontWarning& font_warning) {
  std::vector<GameStringIssue> issues;
  if (translation == string.text) return issues;
  if (std::optional<GameStringIssue> problem = FirstProblem(string, translation)) {
    problem->severity = SeverityOf(problem->problem, problem->message_problem, translation);
    issues.push_back(std::move(*problem));
  }
  if (font_warning) {
    if (std::string warning = font_warning(translation); !warning.empty()) {
      GameStringIssue issue = Issue(string, GameStringProblem::kUndrawnLetters, std::move(warning));
      issue.severity = IssueSeverity::kWarning;
      issues.push_back(std::move(issue));
    }
  }
  return issues;
}

std::vector<GameStringIssue> CheckGameTranslations(const GameText& text,
                                                   const GameTextTranslations& translations,
                                                   const FontWarning& font_warning) {
  std::vector<GameStringIssue> issues;
  for (const auto& [key, translation] : translations) {
    const GameString* string = text.Find(key);
    if (string == nullptr) continue;
    for (GameStringIssue& issue : CheckGameString(*string, translation, font_warning)) {
      issues.push_back(std::move(issue));
    }
  }
  return issues;
}

}  // namespace pemo
