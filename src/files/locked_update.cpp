#include "files/locked_update.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/file_io.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

// Closes the descriptor, and so gives up its lock, however the update ends.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

FileError Failure(FileFailure what, const std::string& path, int error) {
  return {what, path, std::strerror(error)};
}

}  // namespace

std::optional<FileError> UpdateFileLocked(
    const std::string& path, const std::function<FileChange(std::string_view bytes)>& change) {
  // The lock is the folder's: the file itself is replaced by every write, and a lock on the file
  // that was replaced would guard nothing. A link is followed to the folder of the file it names,
  // where the write goes.
  std::error_code ec;
  fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) target = fs::absolute(path, ec);
  const fs::path folder = target.parent_path();
  const OpenFile lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (lock.fd() < 0) return Failure(FileFailure::kCannotWrite, path, errno);
  int locked = 0;
  do {
    locked = ::flock(lock.fd(), LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) return Failure(FileFailure::kCannotWrite, path, errno);

  FileReadResult current = ReadFileBytes(path);
  if (!current.ok) {
    // Only a file that is not there at all is a new, empty one.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() != fs::file_type::not_found) return current.error;
    current.bytes.clear();
  }
  const FileChange changed = change(current.bytes);
  if (changed.error) return changed.error;
  if (!changed.bytes) return std::nullopt;
  return WriteFileAtomically(path, *changed.bytes);
}

}  // namespace pemo
