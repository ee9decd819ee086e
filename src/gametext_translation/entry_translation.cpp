#include "gametext_translation/entry_translation.h"

#include <utility>

#include "tmf/tmf_writer.h"

namespace pemo {

int EntryTranslation::ErrorCount() const {
  int errors = refusal.empty() ? 0 : 1;
  errors += static_cast<int>(unknown_lines.size());
  errors += build_error.empty() ? 0 : 1;
  for (const GameStringIssue& issue : issues) errors += issue.warning ? 0 : 1;
  return errors;
}

int EntryTranslation::WarningCount() const {
  int warnings = 0;
  for (const GameStringIssue& issue : issues) warnings += issue.warning ? 1 : 0;
  return warnings;
}

EntryTranslation DescribeGameText(const GameText& text) {
  EntryTranslation described;
  described.entry = text.name;
  described.strings = static_cast<int>(text.strings.size());
  for (const GameString& string : text.strings) {
    if (string.places.size() > 1) {
      described.shared.push_back({string.key, static_cast<int>(string.places.size())});
    }
  }
  return described;
}

EntryTranslation TranslateGameText(const GameText& text, std::string_view tmf_bytes,
                                   const FontWarning& font_warning) {
  EntryTranslation translation = DescribeGameText(text);
  GameTextTmfReadResult read = ReadGameTextTmf(tmf_bytes, text);
  if (!read.ok()) {
    translation.refusal = std::move(read.message);
    return translation;
  }
  translation.unknown_lines = std::move(read.unknown_lines);
  translation.issues = CheckGameTranslations(text, read.translations, font_warning);
  for (const auto& [key, translated] : read.translations) {
    const GameString* string = text.Find(key);
    if (string != nullptr && translated != string->text) ++translation.translated;
  }
  if (!translation.ok()) return translation;
  GameTextBuildResult built = BuildGameText(text, read.translations);
  if (!built.ok()) {
    translation.build_error = built.error.Message();
    return translation;
  }
  translation.bytes = std::move(built.bytes);
  return translation;
}

std::vector<std::string> ReportLines(const EntryTranslation& translation) {
  std::vector<std::string> lines;
  const std::string& entry = translation.entry;
  if (!translation.refusal.empty()) lines.push_back(entry + ": " + translation.refusal);
  for (const GameTextTmfUnknownLine& unknown : translation.unknown_lines) {
    lines.push_back(entry + ": line " + std::to_string(unknown.line) + ": " + unknown.reason);
  }
  for (const GameStringIssue& issue : translation.issues) {
    lines.push_back(entry + ": " + TmfNumber(issue.key) + ": " +
                    (issue.warning ? "warning: " : "") + issue.reason);
  }
  // The build error names the entry itself.
  if (!translation.build_error.empty()) lines.push_back(translation.build_error);
  return lines;
}

}  // namespace pemo
