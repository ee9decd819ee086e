/*
 * Turns one entry's parsed text and its translation file into a single EntryTranslation that holds
 * counts, problems and, when allowed, the rebuilt bytes. TranslateGameText starts from what
 * DescribeGameText gives, adds what reading the translation file found, then walks the entry's
 * strings and files an issue for each problem. The severity of those issues, together with the
 * unknown lines, decides through Writable whether BuildGameText runs. ReportLines later flattens
 * the same result into messages and checks nothing itself.
 */
#include "gametext_translation/entry_translation.h"

#include <algorithm>
#include <map>
#include <utility>

#include "gametext/object_table.h"
#include "tmf/tmf_writer.h"

namespace pemo {

int EntryTranslation::Count(IssueSeverity severity) const {
  return static_cast<int>(std::count_if(
      issues.begin(), issues.end(), [&](const auto& issue) { return issue.severity == severity; }));
}

int EntryTranslation::UnstorableCount() const {
  // A refusal and a build error count once each, unknown lines one by one: no refusal, two unknown
  // lines, no build error and one kUnstorable issue give 3.
  return (refusal.empty() ? 0 : 1) + static_cast<int>(unknown_lines.size()) +
         (build_error.empty() ? 0 : 1) + Count(IssueSeverity::kUnstorable);
}

int EntryTranslation::ErrorCount() const {
  return UnstorableCount() + Count(IssueSeverity::kBlank) + Count(IssueSeverity::kInvalid);
}

EntryTranslation DescribeGameText(const GameText& text, const std::vector<int>* objects_by_line) {
  EntryTranslation described;
  described.entry = text.name;
  described.strings = static_cast<int>(text.strings.size());
  for (const GameString& string : text.strings) {
    const int places = static_cast<int>(string.places.size());
    std::optional<int> objects;
    if (objects_by_line != nullptr) objects = ObjectsOfString(string, *objects_by_line);
    // One place is enough when several objects show the string: 1 place and 3 objects is listed, 1
    // and 1 is not. Without an object table the count stays unset, and places alone decide.
    if (places > 1 || objects.value_or(0) > 1) {
      described.shared.push_back({string.key, places, objects, string.text});
    }
  }
  return described;
}

EntryTranslation TranslateGameText(const GameText& text, std::string_view tmf_bytes,
                                   const GameTextTranslateOptions& options) {
  EntryTranslation translation = DescribeGameText(text, options.objects_by_line);
  GameTextTmfReadResult read = ReadGameTextTmf(tmf_bytes, text, options.font);
  if (!read.ok()) {
    // The result still carries the entry's name, string count and shared strings, but no issues,
    // translations or bytes.
    translation.refusal = std::move(read.message);
    return translation;
  }
  translation.unknown_lines = std::move(read.unknown_lines);
  translation.line_warnings = std::move(read.warnings);
  if (!read.encoding_note.empty()) {
    translation.encoding_note = read.encoding_note +
                                ", its letters turned into those of the game's " +
                                std::string(FontName(options.font)) + " font";
  }
  for (const TmfLetterWarning& warning : read.letter_warnings) {
    for (const std::string& text : TmfLetterWarningTexts(warning, options.font)) {
      translation.letter_warnings.push_back(TmfNumber(warning.real_index) + ": line " +
                                            std::to_string(warning.line) + ": warning: " + text);
    }
  }
  GameTextTranslations& translations = read.translations;
  // A translation the font cannot hold is never replaced by the original: the translator wrote
  // one.
  std::map<int, const TmfNotTaken*> not_taken;
  // Keeps the first refused line of each key, since emplace ignores later ones. The map points
  // into read.not_taken, which must stay unchanged until the loop below ends.
  for (const TmfNotTaken& line : read.not_taken) not_taken.emplace(line.real_index, &line);
  // Every string is checked in key order, those without a line as blanks.
  for (const GameString& string : text.strings) {
    // Stands before the blank test so that keep_original cannot pass over a refused line. If
    // another line of the same key was taken, that translation is checked instead.
    if (const auto refused = not_taken.find(string.key);
        refused != not_taken.end() && translations.count(string.key) == 0) {
      GameStringIssue issue;
      issue.key = string.key;
      issue.problem = GameStringProblem::kNotInFont;
      issue.severity = IssueSeverity::kUnstorable;
      issue.reason = "line " + std::to_string(refused->second->line) + ": " +
                     TmfNotTakenText(*refused->second, options.font);
      translation.issues.push_back(std::move(issue));
      continue;
    }
    auto it = translations.find(string.key);
    const bool given = it != translations.end() && !it->second.empty();
    if (!given) {
      if (options.keep_original) {
        // An empty line must leave the map, or it would go to BuildGameText as a translation.
        // Without keep_original the blank issue stops the build instead.
        if (it != translations.end()) translations.erase(it);
        continue;
      }
      GameStringIssue blank;
      blank.key = string.key;
      blank.problem = GameStringProblem::kBlank;
      blank.severity = IssueSeverity::kBlank;
      blank.reason = "blank";
      translation.issues.push_back(std::move(blank));
      continue;
    }
    // Counted before the checks, so a string with issues still counts as translated.
    ++translation.translated;
    if (it->second != string.text) ++translation.changed;
    for (GameStringIssue& issue : CheckGameString(string, it->second, options.font_warning,
                                                  options.layout, options.term_warnings)) {
      translation.issues.push_back(std::move(issue));
    }
  }
  // Must follow the loop, because Writable counts the issues gathered there. Force lets only
  // kInvalid through; blanks, unknown lines and unstorable strings still leave bytes empty.
  if (translation.Writable(options.force)) {
    GameTextBuildResult built = BuildGameText(text, translations);
    if (built.ok()) {
      translation.bytes = std::move(built.bytes);
    } else {
      // Set after Writable was asked, this makes a later call return false and adds one to
      // ErrorCount.
      translation.build_error = built.error.Message();
    }
  }
  // Moved only now, as the build above still reads the map.
  translation.translations = std::move(translations);
  return translation;
}

std::vector<std::string> ReportLines(const EntryTranslation& translation) {
  return ReportLines(translation, translation.entry + ": ");
}

std::vector<std::string> ReportLines(const EntryTranslation& translation, std::string_view prefix) {
  const std::string start(prefix);
  std::vector<std::string> lines;
  if (!translation.refusal.empty()) lines.push_back(start + translation.refusal);
  if (!translation.encoding_note.empty()) lines.push_back(start + translation.encoding_note);
  for (const GameTextTmfUnknownLine& unknown : translation.unknown_lines) {
    lines.push_back(start + "line " + std::to_string(unknown.line) + ": " + unknown.reason);
  }
  for (const std::string& warning : translation.letter_warnings) lines.push_back(start + warning);
  for (const TmfLineWarning& warning : translation.line_warnings) {
    lines.push_back(start + "line " + std::to_string(warning.line) +
                    ": warning: " + TmfLineWarningText(warning, "string"));
  }
  for (const GameStringIssue& issue : translation.issues) {
    lines.push_back(start + TmfNumber(issue.key) + ": " + (issue.warning() ? "warning: " : "") +
                    issue.reason);
  }
  // The build error names the entry itself.
  if (!translation.build_error.empty()) lines.push_back(translation.build_error);
  return lines;
}

}  // namespace pemo
