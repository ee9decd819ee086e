// A translation project on disk: a folder holding the translation files of the whole game, as a
// build takes them, and the project file naming the game archive and the language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "project/project_file.h"
#include "text/game_language.h"

namespace pemo {

struct Project {
  std::string folder;   // the folder of the translation files, as given (or the file's folder)
  std::string file;     // the project file's path
  std::string archive;  // the game archive's path: the file's, a relative one from the folder
  GameLanguage language = GameLanguage::kEnglish;
};

struct ProjectResult {
  std::optional<Project> project;
  FileError error;  // kCannotRead: no project there; kBadContent: its file is damaged
  bool ok() const { return project.has_value(); }
};

// The project file's path in a folder.
std::string ProjectFilePath(const std::string& folder);

// Whether path stands for a project rather than for a game archive or a folder of loose files:
// it is a folder, or a file named pemo-project.ini.
bool StandsForProject(const std::string& path);

// Whether a file of the project's folder of this name is the project's own (its project file,
// its glossary, its messages to review) and no translation file.
bool IsProjectsOwnFile(std::string_view name);

// The project path names: a folder holding pemo-project.ini, or that file itself.
ProjectResult OpenProject(const std::string& path);

}  // namespace pemo
