#include "game_files.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "archive/byte_source.h"
#include "batch_commands.h"
#include "files/file_io.h"
#include "files/file_names.h"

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
    const ArchiveEntry* found = archive_.table().Find(name);
    if (found == nullptr) return {nullptr, "the archive has no entry " + name};
    // One open file for every entry read: a build reads some 300 of the game's other text.
    if (!source_) {
      FileSource::OpenResult opened = FileSource::Open(archive_.path());
      if (!opened.source) return {nullptr, opened.error};
      source_ = std::move(opened.source);
    }
    EntryBytesResult entry = ReadEntryBytes(*source_, archive_.table(), *found);
    if (!entry.ok()) return {nullptr, entry.problem.message};
    return {std::make_shared<const std::string>(std::move(entry.bytes)), {}};
  }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const ArchiveEntry& entry : archive_.entries()) names.push_back(entry.name);
    return names;
  }

 private:
  std::string label_;
  GameArchive archive_;
  mutable std::unique_ptr<FileSource> source_;  // opened on the first read
};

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
    for (fs::directory_iterator it(path_, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
      if (IsRegularFile(it->path())) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

}  // namespace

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
  opened.files = std::make_unique<ArchiveFiles>(path, std::move(archive.archive));
  return opened;
}

}  // namespace pemo::batch
