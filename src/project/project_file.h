// The project file, pemo-project.ini: the little a folder of translation files needs besides
// them to be built into the game, the game archive it translates and the language it is
// translated into. A plain INI file:
//
//   [General]
//   archive=/home/me/FOTAQ/queen.1c
//   language=fr
//
// A relative archive path is taken from the project's folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "text/game_language.h"

namespace pemo {

inline constexpr std::string_view kProjectFileName = "pemo-project.ini";
// Larger than any project file a person or the program writes: refused unread.
inline constexpr std::size_t kMaxProjectFileSize = 64 * 1024;

struct ProjectSettings {
  std::string archive;  // as the file writes it
  GameLanguage language = GameLanguage::kEnglish;

  friend bool operator==(const ProjectSettings&, const ProjectSettings&) = default;
};

struct ProjectFileResult {
  std::optional<ProjectSettings> settings;
  FileError error;  // kBadContent with the reason (and the line, when one is at fault)
  bool ok() const { return settings.has_value(); }
};

// Reads the file's bytes; every value missing or damaged is an error that says which and how to
// write it. Values of other names are left for later versions and skipped.
ProjectFileResult ReadProjectFile(std::string_view bytes);

// The file's bytes for the settings: ReadProjectFile gives them back.
std::string FormatProjectFile(const ProjectSettings& settings);

}  // namespace pemo
