#include "ui/program_directory.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/file_io.h"
#include "files/file_names.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

// Any entry of that name, whatever its kind and letter case: the window's commands take such an
// entry for the folder, so making a second one beside it would only split the files.
bool HasEntryIgnoringCase(const fs::path& directory, std::string_view name) {
  return FindEntryIgnoringCase(directory, name).has_value();
}

void Note(ProgramDirectorySetup& setup, const std::string& what, const fs::path& path,
          const std::string& reason) {
  setup.problems.push_back(what + " " + path.string() + ": " + reason);
}

// Reads the whole source before the target is touched, so an unreadable source leaves no new file
// behind. Either failure is noted and the caller carries on.
void CopyFile(ProgramDirectorySetup& setup, const fs::path& from, const fs::path& to) {
  const FileReadResult source = ReadFileBytes(from.string());
  if (!source.ok) {
    Note(setup, "cannot read", from, source.error.reason);
    return;
  }
  if (auto error = WriteFileAtomically(to.string(), source.bytes)) {
    Note(setup, "cannot write", to, error->reason);
  }
}

// Every regular file of the installed DOG folder: the sample, and any the package adds later.
void CopySamples(ProgramDirectorySetup& setup, const fs::path& share, const fs::path& dog) {
  const fs::path from = share / "DOG";
  std::error_code ec;
  std::vector<fs::path> samples;
  // Both opening and advancing report through ec, which ends the loop. After such an error nothing
  // is copied, not even the samples already listed.
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) samples.push_back(it->path());
  }
  if (ec) {
    Note(setup, "cannot read", from, ec.message());
    return;
  }
  // Directory iteration has no defined order; sorting makes the copying and any reported problems
  // come in a steady order.
  std::ranges::sort(samples);
  for (const fs::path& sample : samples) CopyFile(setup, sample, dog / sample.filename());
}

}  // namespace

ProgramDirectorySetup PrepareUserProgramDirectory(const std::string& directory,
                                                  const std::string& share_directory) {
  ProgramDirectorySetup setup;
  const fs::path root(directory);
  const fs::path share(share_directory);
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link counts as existing: it is no first
  // start, and the folder check below then reports it.
  const bool first_start = !fs::exists(fs::symlink_status(root, ec));
  if (first_start) {
    fs::create_directories(root, ec);
    if (ec) {
      Note(setup, "cannot create", root, ec.message());
      return setup;
    }
  } else if (!fs::is_directory(root, ec)) {
    Note(setup, "cannot use", root, "it is not a folder");
    return setup;
  }

  for (std::string_view folder : kProgramFolders) {
    if (HasEntryIgnoringCase(root, folder)) continue;
    const fs::path path = root / folder;
    // A failure here does not stop the loop; the remaining folders are still tried.
    fs::create_directory(path, ec);
    if (ec) Note(setup, "cannot create", path, ec.message());
  }
  // Comes after the loop because the copies need the DOG folder. Limited to the first start, so a
  // sample the user deleted stays deleted.
  if (first_start) CopySamples(setup, share, root / "DOG");

  const fs::path links = root / kLinksFileName;
  if (!fs::exists(fs::symlink_status(links, ec))) CopyFile(setup, share / kLinksFileName, links);
  return setup;
}

}  // namespace pemo
