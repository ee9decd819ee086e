/*
 * Locates a translation project from a path and loads its settings. OpenProject settles the folder
 * and the project file first, checks the file's type and size, then reads and parses it and
 * resolves the archive's path. Each failure returns at once with an error and no project.
 */
#include "project/project.h"

#include <filesystem>
#include <system_error>

#include "files/file_io.h"
#include "project/glossary.h"
#include "project/review_marks.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

ProjectResult Failed(FileFailure what, const std::string& path, std::string reason) {
  ProjectResult result;
  result.error.what = what;
  result.error.path = path;
  result.error.reason = std::move(reason);
  return result;
}

}  // namespace

std::string ProjectFilePath(const std::string& folder) {
  return (fs::path(folder) / kProjectFileName).string();
}

// The match is exact, letter case included.
bool IsProjectsOwnFile(std::string_view name) {
  return name == kProjectFileName || name == kGlossaryFileName || name == kReviewFileName;
}

// A path ending in the project file's name counts even when nothing exists there; OpenProject then
// reports it missing.
bool StandsForProject(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec) || fs::path(path).filename() == kProjectFileName;
}

ProjectResult OpenProject(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    return Failed(FileFailure::kCannotRead, path, "no such file or folder");
  }
  Project project;
  if (fs::is_directory(status)) {
    project.folder = path;
    project.file = ProjectFilePath(path);
    if (!fs::exists(fs::status(project.file, ec))) {
      return Failed(FileFailure::kCannotRead, path,
                    "is no translation project: it holds no " + std::string(kProjectFileName));
    }
  } else {
    // A file is taken as the project file whatever its name.
    project.file = path;
    project.folder = fs::path(path).parent_path().string();
    // A bare "pemo-project.ini" has no parent path, so the current folder stands in.
    if (project.folder.empty()) project.folder = ".";
  }
  if (!fs::is_regular_file(fs::status(project.file, ec))) {
    return Failed(FileFailure::kCannotRead, project.file, "is not a regular file");
  }
  // A file larger than any project file is damaged: its bytes are not taken in.
  const std::uintmax_t size = fs::file_size(project.file, ec);
  // On failure file_size returns the largest possible value, so without the test of ec an
  // unreadable size would pass for an oversized file.
  if (!ec && size > kMaxProjectFileSize) {
    return Failed(FileFailure::kBadContent, project.file,
                  "larger than any project file (" + std::to_string(kMaxProjectFileSize / 1024) +
                      " KB at most)");
  }
  FileReadResult read = ReadFileBytes(project.file);
  if (!read.ok) {
    ProjectResult result;
    result.error = std::move(read.error);
    result.error.path = project.file;
    return result;
  }
  ProjectFileResult settings = ReadProjectFile(read.bytes);
  if (!settings.ok()) {
    ProjectResult result;
    result.error = std::move(settings.error);
    // The parser sees only bytes, so the path is filled in here.
    result.error.path = project.file;
    return result;
  }
  // A relative archive is joined to the project's folder, not the working directory: "../game.dat"
  // in "work/es" gives "work/es/../game.dat", left unnormalized. Whether the archive exists is not
  // checked here.
  const fs::path archive(settings.settings->archive);
  project.archive =
      archive.is_absolute() ? archive.string() : (fs::path(project.folder) / archive).string();
  project.language = settings.settings->language;
  ProjectResult result;
  result.project = std::move(project);
  return result;
}

}  // namespace pemo
