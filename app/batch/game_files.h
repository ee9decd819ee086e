// Where build and status find the game's files that translation files are for: the game's data
// archive, or a folder of loose files (as the window saves them, or as archive extract writes
// them). Names are found without regard to letter case.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "dialogue/shared_text.h"
#include "text/code_pages.h"

namespace pemo::batch {

struct GameFileRead {
  SharedBytes bytes;  // null on failure
  std::string error;
};

class GameFiles {
 public:
  virtual ~GameFiles() = default;
  // The archive or the folder, for messages.
  virtual const std::string& Label() const = 0;
  // The file's name as the archive or the folder spells it; nothing when it has none.
  virtual std::optional<std::string> Find(std::string_view name) const = 0;
  virtual GameFileRead Read(const std::string& name) const = 0;
  // Every file's name, in the archive's order or by name.
  virtual std::vector<std::string> Names() const = 0;
  // A folder of loose files (dialogue files, as the window saves them), not the archive.
  virtual bool IsFolder() const = 0;
  // The font the game draws the files' own text with: that of the archive's language; the
  // regular font for a folder, which does not say.
  virtual CodePage OriginalFont() const = 0;
};

struct OpenedGameFiles {
  int exit_code = 0;  // not kExitOk: the reason is already on err
  std::unique_ptr<GameFiles> files;
};

// The archive at path; with allow_folder, a folder there instead.
OpenedGameFiles OpenGameFiles(const std::string& path, bool allow_folder, std::ostream& err);

// The exit code for an archive problem: 2 when a file cannot be read or written, else 1.
int ExitCodeFor(const ArchiveProblem& problem);

// The file a rebuild's problem is about, for its message: the new archive (target) when it cannot
// be written or would grow too large; the file given for the entry concerned, when one was
// (file_of_entry answers for entries in any letter case); else the source archive.
std::string RebuildProblemFile(
    const ArchiveProblem& problem, const std::string& source, const std::string& target,
    const std::function<std::optional<std::string>(std::string_view entry)>& file_of_entry);

// An entry the game never finds (GameFindsEntry) is left out by the commands that work on the
// game's files, with this note.
void NoteEntryLeftOut(const std::string& archive, const ArchiveEntry& entry, std::ostream& err);

}  // namespace pemo::batch
