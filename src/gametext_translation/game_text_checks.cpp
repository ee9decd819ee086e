#include "gametext_translation/game_text_checks.h"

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

// The codes of a text: each "*" with the (up to) two characters after it.
std::vector<std::string_view> ControlCodes(std::string_view text) {
  std::vector<std::string_view> codes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kCodeMark) continue;
    codes.push_back(text.substr(i, kCodeLength));
    i += kCodeLength - 1;
  }
  return codes;
}

bool HasSomethingToRead(std::string_view text) {
  for (const std::string_view segment : SpokenSegments(text)) {
    if (segment.find_first_not_of(' ') != std::string_view::npos) return true;
  }
  return false;
}

// Strings the game shows as subtitles, segment by segment.
bool IsSubtitle(StringRole role) {
  return role == StringRole::kDescription || role == StringRole::kReply ||
         role == StringRole::kCutsceneSentence;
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
  if (!SameControlCodes(translation, string.text)) {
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
    for (const std::string_view segment : SpokenSegments(translation)) {
      const int lines = SubtitleLineCount(segment);
      if (lines > kMaxSubtitleLines) {
        return Issue(string, GameStringProblem::kTooManySubtitleLines,
                     "a subtitle of " + std::to_string(lines) + " lines; " +
                         std::to_string(kMaxSubtitleLines) + " fit on the screen");
      }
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
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != kCodeMark) continue;
    if (i > start) segments.push_back(text.substr(start, i - start));
    i += kCodeLength - 1;
    start = i + 1;
  }
  return segments;
}

bool SameControlCodes(std::string_view text, std::string_view original) {
  return ControlCodes(text) == ControlCodes(original);
}

std::vector<GameStringIssue> CheckGameString(const GameString& string, std::string_view translation,
                                             const FontWarning& font_warning) {
  std::vector<GameStringIssue> issues;
  if (translation == string.text) return issues;
  if (std::optional<GameStringIssue> problem = FirstProblem(string, translation)) {
    issues.push_back(std::move(*problem));
  }
  if (font_warning) {
    if (std::string warning = font_warning(translation); !warning.empty()) {
      GameStringIssue issue = Issue(string, GameStringProblem::kUndrawnLetters, std::move(warning));
      issue.warning = true;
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
