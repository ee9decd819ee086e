#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace pemo {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

}  // namespace

FileReadResult ReadFileBytes(const std::string& path) {
  FileReadResult result;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    result.error = "is a directory";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = ErrnoText(errno);
    return result;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    result.bytes.resize(static_cast<std::size_t>(size));
    in.read(result.bytes.data(), size);
  }
  if (in.bad() || (size > 0 && in.gcount() != size)) {
    result.error = "read error";
    result.bytes.clear();
    return result;
  }
  result.ok = true;
  return result;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               WriteDurability durability) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  if (fs::is_directory(target, ec)) return std::string("is a directory");

  std::random_device seed;
  const std::string temp_name = "." + target.filename().string() + ".tmp-" +
                                std::to_string(seed()) + "-" + std::to_string(::getpid());
  const fs::path temp = directory / temp_name;

  // Keep the permissions of a file being replaced; a new file gets the usual ones.
  mode_t mode = 0666;
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) mode = existing.st_mode & 07777;

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return ErrnoText(errno);

  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return ErrnoText(error);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if ((durability == WriteDurability::kSynced && ::fsync(fd) != 0) || ::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return ErrnoText(error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return ErrnoText(error);
  }
  return std::nullopt;
}

}  // namespace pemo
