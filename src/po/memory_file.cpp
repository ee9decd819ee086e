/*
 * Gives code that opens files only by name a scratch file to work on. Create tries a memory file
 * reached through /proc/self/fd and falls back to a temporary file on disk. Replace and Contents
 * pass explicit offsets, so the descriptor's file position never matters. An object owns its
 * descriptor and, for a disk file, the name to unlink; moves hand over both, and Close gives them
 * up.
 */
#include "po/memory_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace pemo {
namespace {

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Whether the file can be opened again by its descriptor's name: /proc may be missing.
bool ReopensByName(const std::string& path) {
  const int again = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (again < 0) return false;
  ::close(again);
  return true;
}

}  // namespace

std::optional<MemoryFile> MemoryFile::Create(std::string& error) {
  const int memory = ::memfd_create("pemo-po", MFD_CLOEXEC);
  if (memory >= 0) {
    std::string path = DescriptorPath(memory);
    // This path names the descriptor itself, so it stops working once the descriptor is closed.
    if (ReopensByName(path)) return MemoryFile(memory, std::move(path), "");
    ::close(memory);
  }
  std::error_code ec;
  const std::filesystem::path directory = std::filesystem::temp_directory_path(ec);
  std::string pattern =
      ((ec ? std::filesystem::path("/tmp") : directory) / "pemo-po-XXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  // mkstemp has written the real name over the X's, so pattern now serves both as the path and as
  // the name to unlink.
  return MemoryFile(fd, pattern, pattern);
}

MemoryFile::MemoryFile(int fd, std::string path, std::string unlink_path)
    : fd_(fd), path_(std::move(path)), unlink_path_(std::move(unlink_path)) {}

// The emptied values matter: a name left in other would make its destructor delete the file just
// taken over.
MemoryFile::MemoryFile(MemoryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      unlink_path_(std::exchange(other.unlink_path_, std::string())) {}

MemoryFile& MemoryFile::operator=(MemoryFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    unlink_path_ = std::exchange(other.unlink_path_, std::string());
  }
  return *this;
}

MemoryFile::~MemoryFile() { Close(); }

void MemoryFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!unlink_path_.empty()) ::unlink(unlink_path_.c_str());
  unlink_path_.clear();
}

bool MemoryFile::Replace(std::string_view bytes) {
  // Emptying first keeps a shorter text from leaving the old tail behind; a write that fails later
  // leaves only a prefix.
  if (::ftruncate(fd_, 0) != 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> MemoryFile::Contents() const {
  struct stat info {};
  // The size is asked for on each call, since a writer may have changed it by name.
  if (::fstat(fd_, &info) != 0 || info.st_size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    // The file shrank after fstat; the resize below drops the unread zero bytes.
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace pemo
