#include "archive/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pemo {

std::optional<std::string> MemorySource::ReadAt(std::uint64_t offset, std::span<char> buffer) {
  // Subtracting after the first test avoids offset + size, which could wrap. Reading nothing at
  // the very end succeeds.
  if (offset > bytes_.size() || buffer.size() > bytes_.size() - offset) {
    return std::string("read past the end");
  }
  std::copy_n(bytes_.data() + offset, buffer.size(), buffer.data());
  return std::nullopt;
}

FileSource::OpenResult FileSource::Open(const std::string& path) {
  OpenResult result;
  // Opened without waiting: opening a pipe that no one writes to would wait for ever before its
  // kind could be told.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.error = std::strerror(errno);
    return result;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    result.error = std::strerror(errno);
    ::close(fd);
    return result;
  }
  if (S_ISDIR(status.st_mode)) {
    result.error = "is a directory";
    ::close(fd);
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    // A pipe or a device has no size to check the table against.
    result.error = "not a regular file";
    ::close(fd);
    return result;
  }
  (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  result.source.reset(new FileSource(fd, static_cast<std::uint64_t>(status.st_size)));
  return result;
}

FileSource::~FileSource() { ::close(fd_); }

std::optional<std::string> FileSource::ReadAt(std::uint64_t offset, std::span<char> buffer) {
  constexpr std::size_t kWindow = 64 * 1024;
  constexpr std::size_t kSmallRead = kWindow / 4;
  if (buffer.size() > kSmallRead || offset > size_ || buffer.size() > size_ - offset) {
    return ReadFromFile(offset, buffer);
  }
  if (offset < window_start_ || offset + buffer.size() > window_start_ + window_.size()) {
    // The window begins at the wanted offset, which suits reads that move forward. Near the end it
    // is shorter: at offset 90000 of 100000 bytes it holds 10000. The test at the top ensures that
    // it still covers the buffer.
    window_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kWindow, size_ - offset)));
    window_start_ = offset;
    if (ReadFromFile(offset, window_)) {
      // The file may have shrunk since it was opened: the read alone says why it fails, if it does.
      window_.clear();
      return ReadFromFile(offset, buffer);
    }
  }
  std::copy_n(window_.data() + (offset - window_start_), buffer.size(), buffer.data());
  return std::nullopt;
}

std::optional<std::string> FileSource::ReadFromFile(std::uint64_t offset,
                                                    std::span<char> buffer) const {
  std::size_t done = 0;
  while (done < buffer.size()) {
    // pread may return fewer bytes than asked for, so the loop goes on from where it stopped. A
    // call interrupted by a signal is simply repeated.
    const ssize_t got =
        ::pread(fd_, buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::string(std::strerror(errno));
    }
    if (got == 0) return std::string("the file ended early: it changed while it was read");
    done += static_cast<std::size_t>(got);
  }
  return std::nullopt;
}

}  // namespace pemo
