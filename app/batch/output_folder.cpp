/*
 * Makes or accepts the folder a command writes into, then guards each file that goes there. A
 * caller gets the folder from Make, asks Claim or RefuseLinks about its names before writing,
 * calls Write for each file and Flush once at the end. Write sets unflushed_ and Flush clears it,
 * so a command with nothing written pays for no flush. OutputFile hides from its caller whether a
 * file belongs to such a folder or stands at a path of its own.
 */
#include "output_folder.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "batch_commands.h"
#include "batch_errors.h"
#include "files/file_io.h"
#include "files/file_names.h"

namespace pemo::batch {

namespace fs = std::filesystem;

std::optional<OutputFolder> OutputFolder::Make(const std::string& path, std::ostream& err) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::directory) return OutputFolder(path);
  // The status follows links, so a link to a folder has already been accepted as the folder it
  // leads to. What reaches this test is another kind of file, or a path whose status could not be
  // read; then ec holds the cause.
  if (status.type() != fs::file_type::not_found) {
    err << "pemo-batch: " << path << ": is not a folder"
        << (ec ? ": " + ec.message() : std::string(", so no files can be written into it")) << '\n';
    return std::nullopt;
  }
  fs::create_directories(path, ec);
  // When create_directories fails, is_directory is not called, so ec still holds the first error
  // for the message.
  if (ec || !fs::is_directory(path, ec)) {
    err << "pemo-batch: " << path << ": cannot make the folder: "
        << (ec ? ec.message() : std::string("it is not a folder once made")) << '\n';
    return std::nullopt;
  }
  return OutputFolder(path);
}

std::string OutputFolder::PathOf(std::string_view file_name) const {
  return (fs::path(path_) / file_name).string();
}

int OutputFolder::Claim(std::string_view file_name, std::string_view source, std::ostream& err) {
  // With "a.dog" claimed first, "A.DOG" finds the same key and is refused, even for the same
  // source. try_emplace leaves the first source in place, so the message can name both.
  const auto [taken, inserted] = claimed_.try_emplace(AsciiUpper(file_name), source);
  if (!inserted) {
    err << "pemo-batch: " << PathOf(file_name) << ": would hold both " << taken->second << " and "
        << source << '\n';
    return kExitFailed;
  }
  return RefuseLinks({std::string(file_name)}, err);
}

int OutputFolder::RefuseLinks(const std::vector<std::string>& file_names, std::ostream& err) const {
  int code = kExitOk;
  for (const std::string& file_name : file_names) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link that leads nowhere is found too, while a
    // missing file passes. The loop goes on after a link, so one run names all of them.
    if (!fs::is_symlink(fs::symlink_status(PathOf(file_name), ec))) continue;
    err << "pemo-batch: " << PathOf(file_name)
        << ": is a symbolic link, which this command does not write through; remove it or "
           "choose another folder\n";
    code = kExitUsage;
  }
  return code;
}

bool OutputFolder::Write(std::string_view file_name, std::string_view bytes, std::ostream& err) {
  const std::string path = PathOf(file_name);
  std::error_code ec;
  const bool replaces = fs::exists(fs::symlink_status(path, ec));
  // Some 300 new files flushed one by one would take seconds; together, once, they take what one
  // does.
  const WriteDurability durability = replaces ? WriteDurability::kSynced : WriteDurability::kCached;
  // Links are refused here as well, since Write does not itself call Claim or RefuseLinks.
  if (auto error = WriteFileAtomically(path, bytes, durability, TargetLink::kRefuse)) {
    err << FileFailureLine(path, "cannot write", *error);
    return false;
  }
  unflushed_ = true;  // the new names, the replacing ones too, last only once flushed
  return true;
}

bool OutputFolder::Flush(std::ostream& err) {
  if (!unflushed_) return true;
  // On failure unflushed_ stays true, so a later call tries again instead of reporting success.
  if (auto error = FlushFolder(path_)) {
    err << FileFailureLine(path_, "cannot put the files written on the disk", *error);
    return false;
  }
  unflushed_ = false;
  return true;
}

bool OutputFile::Write(std::string_view bytes, std::ostream& err) const {
  // A new file of a folder is not flushed here: the caller still has to call the folder's Flush.
  // The pointer is not owned, so the folder must outlive this object and stay where it is.
  if (folder != nullptr) return folder->Write(name, bytes, err);
  if (auto error = WriteFileAtomically(path, bytes, WriteDurability::kSynced)) {
    err << FileFailureLine(path, "cannot write", *error);
    return false;
  }
  return true;
}

}  // namespace pemo::batch
