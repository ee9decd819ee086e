// Making a new translation project: a folder with every dialogue file's and text entry's
// translation file, the originals filled in, and the project file. A folder that holds any
// translation file for these entries already is refused before anything is written, so no work
// is ever written over.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "text/game_language.h"

namespace pemo {

struct NewProject {
  std::string archive;  // the game archive
  std::string folder;   // the project's folder: missing, or one without translation files of it
  GameLanguage language = GameLanguage::kEnglish;
};

enum class CreationProblem {
  kNone,
  kArchive,     // the archive cannot be read, or holds nothing to translate
  kFolder,      // the folder cannot be made or listed
  kFilesThere,  // the folder holds files a new project would write, or translation files of it
  kWrite,       // a file cannot be written; those written before it stay
};

// A file of the folder that a new project would replace or be confused with.
struct FileInTheWay {
  std::string path;
  std::string entry;  // the entry it is, or would be, the translation file of
};

struct CreatedTranslationFile {
  std::string entry;  // "FAYE2.DOG"
  std::string path;   // in the project's folder
  int messages = 0;   // messages or strings, the originals filled in
};

enum class SkipReason {
  kGameNeverFinds,  // a name with a lower-case letter, which the game never looks up
  kUnreadable,      // the entry cannot be read as its kind; it gets no translation file
};

struct SkippedEntry {
  std::string entry;
  SkipReason why = SkipReason::kUnreadable;
  std::string reason;  // for kUnreadable, for people
};

struct ProjectCreation {
  CreationProblem problem = CreationProblem::kNone;
  FileError error;                              // for kArchive, kFolder and kWrite
  std::vector<FileInTheWay> files_there;        // for kFilesThere
  std::vector<CreatedTranslationFile> written;  // in the archive's order
  std::vector<SkippedEntry> skipped;
  std::string glossary_file;  // its path, once written
  int glossary_terms = 0;     // the game's names it was seeded with
  std::string project_file;   // its path, once written
  bool ok() const { return problem == CreationProblem::kNone; }
};

// Told after each translation file is written: how many of how many.
using CreationProgress = std::function<void(std::size_t done, std::size_t total)>;

// Makes the project. Translation files are named as the extracting commands name them (FAYE2.tmf,
// QUEEN2.tmf, FAYE5.CUT.tmf beside FAYE5.tmf); the glossary holds the game's own names (the
// characters of the character table, the object names of QUEEN2.JAS), each once, their
// translations empty; the project file, written last, stores the archive's path made absolute.
// An entry that cannot be read is skipped and the others written.
ProjectCreation CreateProject(const NewProject& request, const CreationProgress& progress = {});

}  // namespace pemo
