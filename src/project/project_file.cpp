/*
 * Turns the bytes of the project file into settings and back. ReadProjectFile refuses by size and
 * for zero bytes before it parses, lets the settings reader split the rest, and then demands an
 * archive and a known language. The first fault found ends the reading through Damaged, which
 * carries the reason and, where one can be found, the line.
 */
#include "project/project_file.h"

#include <vector>

#include "files/file_names.h"
#include "settings/settings_file.h"

namespace pemo {
namespace {

// FormatProjectFile writes these names and ReadProjectFile looks them up, so a file written under
// a changed name no longer matches older project files.
constexpr std::string_view kArchiveName = "archive";
constexpr std::string_view kLanguageName = "language";

// Strips spaces and tabs only. The result is a view into the caller's text and lives no longer
// than that.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The file's physical lines (a line ends at CR LF, CR or LF), as the settings reader splits it.
std::vector<std::string_view> PhysicalLines(std::string_view bytes) {
  // The lines are views into bytes. Text that ends in a line end gets no empty last line: "a\n"
  // gives one line, "a\r\nb" gives two.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start =
        end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

// The line (from 1) on which a line the reader kept starts, for the error: the line it is, else
// the first it starts with (a line ending in a backslash goes on in the next); 0 when not found.
int LineOf(std::string_view bytes, std::string_view kept) {
  const std::vector<std::string_view> lines = PhysicalLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == kept) return static_cast<int>(i + 1);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.ends_with('\\')) line.remove_suffix(1);
    if (!line.empty() && kept.starts_with(line)) return static_cast<int>(i + 1);
  }
  return 0;
}

// The line (from 1) holding the byte at offset.
int LineAt(std::string_view bytes, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
      ++line;
    }
  }
  return line;
}

std::string LanguageChoices() {
  std::string choices;
  for (const GameLanguage language : kAllGameLanguages) {
    if (!choices.empty()) choices += ", ";
    choices += LanguageCode(language);
  }
  return choices;
}

ProjectFileResult Damaged(std::string reason, int line = 0) {
  ProjectFileResult result;
  result.error.what = FileFailure::kBadContent;
  result.error.reason = std::move(reason);
  result.error.line = line;
  return result;
}

// The first of several values with one name wins. The pointer leads into values, which must
// outlive it.
const SettingsValue* Find(const std::vector<SettingsValue>& values, std::string_view name) {
  for (const SettingsValue& value : values) {
    if (SameValueName(value.name, name)) return &value;
  }
  return nullptr;
}

}  // namespace

ProjectFileResult ReadProjectFile(std::string_view bytes) {
  if (bytes.size() > kMaxProjectFileSize) {
    return Damaged("larger than any project file (" + std::to_string(kMaxProjectFileSize / 1024) +
                   " KB at most)");
  }
  if (const std::size_t zero = bytes.find('\0'); zero != std::string_view::npos) {
    return Damaged("holds a zero byte, which no text file does", LineAt(bytes, zero));
  }
  const SettingsFileContents contents = ReadSettingsFile(bytes);
  if (!contents.kept_lines.empty()) {
    const std::string& kept = contents.kept_lines.front();
    return Damaged("\"" + kept + "\" is no setting; a line is name=value, such as language=fr",
                   LineOf(bytes, kept));
  }
  ProjectSettings settings;
  const SettingsValue* archive = Find(contents.values, kArchiveName);
  if (archive == nullptr || Trim(archive->value).empty()) {
    return Damaged("names no game archive; add a line archive=PATH naming the game's queen.1c");
  }
  // Raw zero bytes were refused above, so one found here can only have come out of the settings
  // reader's decoding of the value.
  if (archive->value.find('\0') != std::string::npos) {
    return Damaged("the archive's path holds a zero byte, which no path can");
  }
  // Stored as written, not trimmed and not resolved against the folder; trimming served only to
  // detect a blank value.
  settings.archive = archive->value;
  const SettingsValue* language = Find(contents.values, kLanguageName);
  if (language == nullptr || Trim(language->value).empty()) {
    return Damaged("names no language; add a line language=L, L one of " + LanguageChoices());
  }
  // Spaces around the code and its letter case do not matter: " FR" is looked up as "fr".
  const std::optional<GameLanguage> code = LanguageFromCode(AsciiLower(Trim(language->value)));
  if (!code) {
    return Damaged("the language \"" + language->value + "\" is none of " + LanguageChoices());
  }
  settings.language = *code;
  ProjectFileResult result;
  result.settings = std::move(settings);
  return result;
}

std::string FormatProjectFile(const ProjectSettings& settings) {
  return "; A Pemo translation project: the game archive it translates and the language it is\n"
         "; translated into. The translation files beside this file are the project's work.\n" +
         FormatSettingsFile(
             {{std::string(kArchiveName), settings.archive},
              {std::string(kLanguageName), std::string(LanguageCode(settings.language))}});
}

}  // namespace pemo
