/*
 * Gives the commands one way to find, list and read game files, whether they lie in an archive or
 * loose in a folder. OpenGameFiles picks the implementation and reports an archive that cannot be
 * opened; after that, callers work through GameFiles alone, usually taking a name from Find or
 * Names and handing it to Read. The archive side keeps one open file and one window of its bytes
 * between reads, while the folder side opens a file for each read. The remaining functions turn
 * archive problems into exit codes, file names and notes.
 */
#include "game_files.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "archive/archive_language.h"
#include "archive/byte_source.h"
#include "archive/game_checks.h"
#include "batch_commands.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "gametext/game_text.h"
#include "text/game_language.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;

class ArchiveFiles final : public GameFiles {
 public:
  ArchiveFiles(std::string label, GameArchive archive)
      : label_(std::move(label)), archive_(std::move(archive)) {}
  const std::string& Label() const override { return label_; }
  std::optional<std::string> Find(std::string_view name) const override {
    const ArchiveEntry* entry = archive_.table().Find(name);
    if (entry == nullptr) return std::nullopt;
    return entry->name;
  }
  GameFileRead Read(const std::string& name) const override {
    // Looked up again because callers may pass a name that did not come from Find; a missing entry
    // becomes an error text instead of a null pointer followed.
    const ArchiveEntry* found = archive_.table().Find(name);
    if (found == nullptr) return {nullptr, "the archive has no entry " + name};
    // One open file for every entry read: a build reads some 300 of the game's other text.
    if (!source_) {
      FileSource::OpenResult opened = FileSource::Open(archive_.path());
      if (!opened.source) return {nullptr, opened.error};
      source_ = std::move(opened.source);
    }
    if (std::optional<std::string_view> near = FromWindow(*found)) {
      // Copied out of the window, since a later Read may refill window_ and the view would then
      // point at other bytes.
      return {std::make_shared<const std::string>(*near), {}};
    }
    EntryBytesResult entry = ReadEntryBytes(*source_, archive_.table(), *found);
    if (!entry.ok()) return {nullptr, entry.problem.message};
    return {std::make_shared<const std::string>(std::move(entry.bytes)), {}};
  }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const ArchiveEntry& entry : archive_.entries()) {
      // The same test as in OpenGameFiles, so an entry noted there as left out does not turn up in
      // this list.
      if (GameFindsEntry(archive_.table(), entry)) names.push_back(entry.name);
    }
    return names;
  }
  bool IsFolder() const override { return false; }
  CodePage OriginalFont() const override {
    const std::optional<GameLanguage> language =
        LanguageFromLetter(ArchiveLanguageLetter(archive_.table()));
    return language ? CodePageForLanguage(*language) : CodePage::kRegular;
  }

 private:
  // The entry's bytes from the window of the archive last read, reading a new window from the
  // entry on when it lies outside. The game's other text is some 300 small entries side by side,
  // asked for in name order, which is the order they lie in: a few reads instead of one each.
  // Nothing when the entry is too large for a window or the window cannot be read: the entry is
  // then read on its own, which says why it cannot be.
  std::optional<std::string_view> FromWindow(const ArchiveEntry& entry) const {
    constexpr std::uint64_t kWindow = 256 * 1024;
    const ArchiveTable& table = archive_.table();
    // These tests come before any arithmetic on the offsets. A file whose size differs from the
    // one in the table is not read through the window, and an entry ending past the file would
    // make the subtraction below wrap around, as the numbers are unsigned.
    if (source_->Size() != table.file_size || entry.size > kWindow ||
        entry.End() > table.file_size) {
      return std::nullopt;
    }
    // The whole entry has to lie inside the window, not just its start. With a window of 262144
    // bytes from 1000 on, which ends at 263144, an entry from 263000 to 263200 does not fit, so a
    // new window starts at 263000.
    if (entry.offset < window_start_ || entry.End() > window_start_ + window_.size()) {
      // Cut short near the end of the archive, so that no bytes past its end are asked for. The
      // size limit checked above makes sure the new window still holds the whole entry.
      window_.resize(static_cast<std::size_t>(std::min(kWindow, table.file_size - entry.offset)));
      window_start_ = entry.offset;
      if (source_->ReadAt(window_start_, window_)) {
        // After a failed read the resized buffer does not hold the archive's bytes; emptied, it
        // cannot serve a later entry that falls in the same range.
        window_.clear();
        return std::nullopt;
      }
    }
    return std::string_view(window_).substr(static_cast<std::size_t>(entry.offset - window_start_),
                                            entry.size);
  }

  std::string label_;
  GameArchive archive_;
  // Read is const yet changes these three members without a lock, so calls on one object must not
  // run at the same time.
  mutable std::unique_ptr<FileSource> source_;  // opened on the first read
  mutable std::string window_;                  // the archive's bytes from window_start_ on
  mutable std::uint64_t window_start_ = 0;
};

// The error_code form does not throw: a path that cannot be examined counts as no regular file.
bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

class FolderFiles final : public GameFiles {
 public:
  explicit FolderFiles(std::string path) : path_(std::move(path)) {}
  const std::string& Label() const override { return path_; }
  std::optional<std::string> Find(std::string_view name) const override {
    const std::optional<fs::path> found = FindEntryIgnoringCase(path_, name, IsRegularFile);
    if (!found) return std::nullopt;
    // Only the file name is returned, in the folder's own spelling, because Read joins it to path_
    // again.
    return found->filename().string();
  }
  GameFileRead Read(const std::string& name) const override {
    FileReadResult file = ReadFileBytes((fs::path(path_) / name).string());
    if (!file.ok) return {nullptr, file.error.reason};
    return {std::make_shared<const std::string>(std::move(file.bytes)), {}};
  }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    std::error_code ec;
    // Both the constructor and increment report through ec instead of throwing, so a folder that
    // cannot be opened gives an empty list.
    for (fs::directory_iterator it(path_, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
      if (IsRegularFile(it->path())) names.push_back(it->path().filename().string());
    }
    // A directory iterator promises no order; sorting gives the same order on every run.
    std::sort(names.begin(), names.end());
    return names;
  }
  bool IsFolder() const override { return true; }
  CodePage OriginalFont() const override { return CodePage::kRegular; }

 private:
  std::string path_;
};

}  // namespace

// An ArchiveError added later falls under default and gives kExitFailed until it is listed here.
int ExitCodeFor(const ArchiveProblem& problem) {
  switch (problem.error) {
    case ArchiveError::kNone:
      return kExitOk;
    case ArchiveError::kCannotRead:
    case ArchiveError::kCannotWrite:
    case ArchiveError::kArchiveChanged:
      return kExitUsage;
    default:
      return kExitFailed;
  }
}

OpenedGameFiles OpenGameFiles(const std::string& path, bool allow_folder, std::ostream& err) {
  OpenedGameFiles opened;
  std::error_code ec;
  // With allow_folder false, a folder goes on to OpenArchive and is reported as an archive that
  // could not be opened.
  if (allow_folder && fs::is_directory(path, ec)) {
    opened.files = std::make_unique<FolderFiles>(path);
    return opened;
  }
  OpenArchiveResult archive = OpenArchive(path);
  if (!archive.ok()) {
    err << "pemo-batch: " << path << ": " << archive.problem.message << '\n';
    opened.exit_code = ExitCodeFor(archive.problem);
    return opened;
  }
  // Only entries with text to translate are worth a note: dialogue files and the game's other
  // text. Other entries the game never finds are passed over silently.
  for (const ArchiveEntry& entry : archive.archive.entries()) {
    if ((IsDialogueFileName(entry.name) || GameTextKindOfName(entry.name)) &&
        !GameFindsEntry(archive.archive.table(), entry)) {
      NoteEntryLeftOut(path, entry, err);
    }
  }
  // The move empties the local archive, so the loop over its entries has to come first.
  opened.files = std::make_unique<ArchiveFiles>(path, std::move(archive.archive));
  return opened;
}

std::string RebuildProblemFile(
    const ArchiveProblem& problem, const std::string& source, const std::string& target,
    const std::function<std::optional<std::string>(std::string_view entry)>& file_of_entry) {
  // Tested before the entry name: a kTooLarge problem is reported against the target even when it
  // also names an entry.
  if (problem.error == ArchiveError::kCannotWrite || problem.error == ArchiveError::kTooLarge) {
    return target;
  }
  if (!problem.entry.empty()) {
    // An entry that came from the source archive has no file of its own, so the lookup finds
    // nothing and the source is named.
    if (std::optional<std::string> file = file_of_entry(problem.entry)) return *file;
  }
  return source;
}

void NoteEntryLeftOut(const std::string& archive, const ArchiveEntry& entry, std::ostream& err) {
  err << "pemo-batch: note: " << archive << ": " << entry.name
      << ": left out: the game looks entries up by their names in upper case, so it never reads "
         "this one\n";
}

}  // namespace pemo::batch
