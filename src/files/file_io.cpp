#include "files/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <utility>

namespace pemo {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int error) { return std::strerror(error); }

// Temporary names leave the target's name out, so a target whose name is as long as the
// filesystem allows can still be written: ".pemo-<pid>-<16 hex digits>.tmp".
constexpr std::string_view kTempPrefix = ".pemo-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandomDigits = 16;

std::string TempName() {
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  std::uint64_t value = 0;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    value = random();
  }
  char digits[kTempRandomDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
  return std::string(kTempPrefix) + std::to_string(::getpid()) + "-" + digits +
         std::string(kTempSuffix);
}

// The process that made a temporary file of ours, from its name; nothing for any other name.
std::optional<pid_t> TempOwner(std::string_view name) {
  if (name.substr(0, kTempPrefix.size()) != kTempPrefix) return std::nullopt;
  name.remove_prefix(kTempPrefix.size());
  long long pid = 0;
  std::size_t i = 0;
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < INT_MAX; ++i) {
    pid = pid * 10 + (name[i] - '0');
  }
  if (i == 0 || pid <= 0 || pid >= INT_MAX) return std::nullopt;
  name.remove_prefix(i);
  if (name.size() != 1 + kTempRandomDigits + kTempSuffix.size() || name[0] != '-') {
    return std::nullopt;
  }
  for (std::size_t d = 1; d <= kTempRandomDigits; ++d) {
    const char c = name[d];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  }
  if (name.substr(1 + kTempRandomDigits) != kTempSuffix) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// A write killed between naming its finished file and renaming it leaves the temporary name
// behind. The first write of a run into a directory removes such files whose writer is gone;
// files of running writers stay.
void RemoveLeftoversOnce(const fs::path& directory) {
  static std::mutex mutex;
  static std::set<std::string> swept;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (!swept.insert(directory.string()).second) return;
  }
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::optional<pid_t> owner = TempOwner(it->path().filename().string());
    if (!owner || *owner == ::getpid()) continue;
    if (::kill(*owner, 0) == 0 || errno != ESRCH) continue;
    ::unlink(it->path().c_str());
  }
}

// The name the bytes belong under: symbolic links followed from path, as the system follows them
// (at most 40, a relative link read from the directory that holds it), up to the first name that
// is not a link, which may not exist yet.
std::optional<fs::path> FollowLinks(fs::path path, std::string& error) {
  for (int links = 0;; ++links) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return path;
    if (links == 40) {
      error = ErrnoText(ELOOP);
      return std::nullopt;
    }
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) {
      error = ErrnoText(errno);
      return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(length));
    const fs::path next(target);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
}

fs::path DirectoryOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// 0 or the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return 0;
}

// A file's content: bytes in memory, or pieces a producer hands over one after another.
struct Content {
  std::string_view bytes;
  const FileContentProducer* producer = nullptr;
  std::string reason;  // why the producer gave up, for kContentFailed
};

Content ContentOf(std::string_view bytes) {
  Content content;
  content.bytes = bytes;
  return content;
}

Content ContentOf(const FileContentProducer& producer) {
  Content content;
  content.producer = &producer;
  return content;
}

// What FillFile returns when the producer gave up rather than the disk.
constexpr int kContentFailed = -1;

// Writes and, when asked, flushes; the descriptor stays open. 0, the errno of the failure, or
// kContentFailed with the producer's reason in the content.
int FillFile(int fd, Content& content, WriteDurability durability) {
  if (content.producer == nullptr) {
    if (const int error = WriteAll(fd, content.bytes)) return error;
  } else {
    int error = 0;
    const FilePieceWriter write = [&](std::string_view piece) -> std::optional<std::string> {
      if (error == 0) error = WriteAll(fd, piece);
      if (error != 0) return ErrnoText(error);
      return std::nullopt;
    };
    std::optional<std::string> reason = (*content.producer)(write);
    if (error != 0) return error;
    if (reason) {
      content.reason = std::move(*reason);
      return kContentFailed;
    }
  }
  if (durability == WriteDurability::kSynced && ::fsync(fd) != 0) return errno;
  return 0;
}

// Closes fd whatever happened before; the first failure wins.
int CloseAfter(int fd, int error) {
  const int closed = ::close(fd);
  if (error != 0) return error;
  return closed != 0 ? errno : 0;
}

// Gives the unnamed file open on fd the name; fails with EEXIST when an entry holds it.
int LinkUnnamed(int fd, const fs::path& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  const int error = errno;
  if (error != ENOENT) return error;
  // Without /proc, linking by descriptor needs a capability the process may have.
  if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  return errno;
}

enum class Placement { kReplace, kCreate };

struct Outcome {
  CreateOutcome outcome = CreateOutcome::kFailed;
  int error = 0;       // errno of a failure
  std::string reason;  // a failure that has no errno
};

Outcome Failed(int error) { return {CreateOutcome::kFailed, error, {}}; }
Outcome Failed(int error, const Content& content) {
  if (error == kContentFailed) return {CreateOutcome::kFailed, 0, content.reason};
  return Failed(error);
}
Outcome Done() { return {CreateOutcome::kCreated, 0, {}}; }
Outcome Taken() { return {CreateOutcome::kNameTaken, 0, {}}; }

// An unnamed file: nothing is left of it if the program is killed before it gets its name. Sets
// used to false when the filesystem has no unnamed files (or they cannot be given a name), so the
// caller writes a named temporary file instead.
Outcome WriteUnnamed(const fs::path& directory, const fs::path& target, Content& content,
                     WriteDurability durability, Placement placement, mode_t mode, bool keep_mode,
                     bool& used) {
  used = false;
  const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd < 0) return Failed(errno);
  if (keep_mode) (void)::fchmod(fd, mode);
  if (const int error = FillFile(fd, content, durability)) {
    // The disk refused the bytes (or the producer gave up): the other way would fail the same, so
    // the failure is reported.
    used = true;
    return Failed(CloseAfter(fd, error), content);
  }

  if (placement == Placement::kCreate) {
    const int error = LinkUnnamed(fd, target);
    if (error == 0 || error == EEXIST) used = true;
    if (error == EEXIST) {
      (void)CloseAfter(fd, 0);
      return Taken();
    }
    if (error != 0) return Failed(CloseAfter(fd, error));
    if (const int closed = CloseAfter(fd, 0)) {
      ::unlink(target.c_str());
      return Failed(closed);
    }
    return Done();
  }

  fs::path temp;
  int error = EEXIST;
  for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt) {
    temp = directory / TempName();
    error = LinkUnnamed(fd, temp);
  }
  if (error != 0) return Failed(CloseAfter(fd, error));
  used = true;
  if (const int closed = CloseAfter(fd, 0)) {
    ::unlink(temp.c_str());
    return Failed(closed);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int renamed = errno;
    ::unlink(temp.c_str());
    return Failed(renamed);
  }
  return Done();
}

// A named temporary file beside the target, for filesystems without unnamed files.
Outcome WriteNamed(const fs::path& directory, const fs::path& target, Content& content,
                   WriteDurability durability, Placement placement, mode_t mode, bool keep_mode) {
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp = directory / TempName();
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Failed(errno);
  if (keep_mode) (void)::fchmod(fd, mode);
  if (const int error = CloseAfter(fd, FillFile(fd, content, durability))) {
    ::unlink(temp.c_str());
    return Failed(error, content);
  }

  if (placement == Placement::kCreate) {
    if (::link(temp.c_str(), target.c_str()) == 0) {
      ::unlink(temp.c_str());
      return Done();
    }
    const int error = errno;
    if (error == EEXIST) {
      ::unlink(temp.c_str());
      return Taken();
    }
    // A filesystem without hard links: take the name with an empty file first, then put the
    // finished one in its place.
    const int reserved = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (reserved < 0) {
      const int reserve_error = errno;
      ::unlink(temp.c_str());
      return reserve_error == EEXIST ? Taken() : Failed(reserve_error);
    }
    ::close(reserved);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    if (placement == Placement::kCreate) ::unlink(target.c_str());
    return Failed(error);
  }
  return Done();
}

// The reason a refused link gives.
constexpr std::string_view kLinkRefused = "is a symbolic link, which is not written through";

Outcome Write(const std::string& path, Content content, WriteDurability durability,
              Placement placement, TargetLink link = TargetLink::kWriteThrough) {
  fs::path target(path);
  if (link == TargetLink::kRefuse) {
    struct stat entry {};
    if (::lstat(target.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
      return {CreateOutcome::kFailed, 0, std::string(kLinkRefused)};
    }
  } else if (placement == Placement::kReplace) {
    std::string error;
    std::optional<fs::path> followed = FollowLinks(target, error);
    if (!followed) return {CreateOutcome::kFailed, 0, error};
    target = std::move(*followed);
  }
  if (placement == Placement::kCreate) {
    struct stat entry {};
    if (::lstat(target.c_str(), &entry) == 0) return Taken();
  }
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return {CreateOutcome::kFailed, 0, "is a directory"};
  // Renaming over a read-only file would succeed in a writable directory; the user's "read-only"
  // means the file is kept, so it is refused as a read-only directory refuses a new file.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return Failed(errno);
  }
  // Keep the permissions of a file being replaced; a new file gets the usual ones.
  const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
  const fs::path directory = DirectoryOf(target);
  RemoveLeftoversOnce(directory);

  bool used_unnamed = false;
  Outcome outcome =
      WriteUnnamed(directory, target, content, durability, placement, mode, exists, used_unnamed);
  if (used_unnamed) return outcome;
  return WriteNamed(directory, target, content, durability, placement, mode, exists);
}

FileError WriteError(const std::string& path, const Outcome& outcome) {
  return {FileFailure::kCannotWrite, path,
          outcome.reason.empty() ? ErrnoText(outcome.error) : outcome.reason};
}

FileError ReadError(const std::string& path, std::string reason) {
  return {FileFailure::kCannotRead, path, std::move(reason)};
}

}  // namespace

namespace {

// The bytes of the file open on fd (closed here), or why not; errors name path. `is_directory`
// tells a directory apart when the open failed, for the reason given.
FileReadResult ReadOpened(int fd, const std::string& path,
                          const std::function<bool()>& is_directory) {
  FileReadResult result;
  if (fd < 0) {
    const int error = errno;
    result.error = ReadError(path, is_directory() ? "is a directory" : ErrnoText(error));
    return result;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const bool directory = S_ISDIR(status.st_mode);
    ::close(fd);
    // A pipe or a device has no size to read, and a named pipe nobody writes to would keep the
    // program waiting for ever.
    result.error = ReadError(path, directory ? "is a directory" : "not a regular file");
    return result;
  }
  (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  const auto size = static_cast<std::size_t>(status.st_size);
  result.bytes.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, result.bytes.data() + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (done != size) {
    result.error = ReadError(path, "read error");
    result.bytes.clear();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace

FileReadResult ReadFileBytes(const std::string& path) {
  // A folder of translation files is read file by file: one open, one status call and one read
  // each, with no stream buffer.
  // Opened without waiting: a named pipe would otherwise block the open until someone writes.
  return ReadOpened(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path, [&] {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
  });
}

FolderReader::OpenResult FolderReader::Open(const std::string& path) {
  OpenResult result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    result.error = ErrnoText(errno);
    return result;
  }
  result.folder.reset(new FolderReader(fd));
  return result;
}

FolderReader::~FolderReader() { ::close(fd_); }

FolderReader::Listing FolderReader::RegularFileNames() {
  Listing listing;
  // The listing reads through a copy of the descriptor, which closing the listing closes.
  const int copy = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  DIR* const folder = copy < 0 ? nullptr : ::fdopendir(copy);
  if (folder == nullptr) {
    listing.error = ErrnoText(errno);
    if (copy >= 0) ::close(copy);
    return listing;
  }
  ::rewinddir(folder);
  while (true) {
    errno = 0;
    const dirent* entry = ::readdir(folder);
    if (entry == nullptr) {
      if (errno != 0) {
        listing.error = ErrnoText(errno);
        listing.names.clear();
      }
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool regular = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      // A link counts as what it leads to; a status call only where the listing cannot tell.
      struct stat status {};
      regular = ::fstatat(fd_, entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
    }
    if (regular) listing.names.emplace_back(name);
  }
  ::closedir(folder);
  std::sort(listing.names.begin(), listing.names.end());
  return listing;
}

FileReadResult FolderReader::Read(const std::string& name, const std::string& path) const {
  return ReadOpened(::openat(fd_, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path, [&] {
    struct stat status {};
    return ::fstatat(fd_, name.c_str(), &status, 0) == 0 && S_ISDIR(status.st_mode);
  });
}

std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                             WriteDurability durability, TargetLink link) {
  const Outcome outcome = Write(path, ContentOf(bytes), durability, Placement::kReplace, link);
  if (outcome.outcome == CreateOutcome::kCreated) return std::nullopt;
  return WriteError(path, outcome);
}

std::optional<FileError> WriteFileAtomicallyInPieces(const std::string& path,
                                                     const FileContentProducer& produce,
                                                     WriteDurability durability) {
  const Outcome outcome = Write(path, ContentOf(produce), durability, Placement::kReplace);
  if (outcome.outcome == CreateOutcome::kCreated) return std::nullopt;
  return WriteError(path, outcome);
}

std::optional<FileError> FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return WriteError(folder, Failed(errno));
  // One flush of the whole filesystem costs what a single file's does; the folder's own flush
  // makes the new names last.
  int error = ::syncfs(fd) != 0 ? errno : 0;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (const int closed = CloseAfter(fd, error)) return WriteError(folder, Failed(closed));
  return std::nullopt;
}

CreateFileResult CreateFileAtomically(const std::string& path, std::string_view bytes,
                                      WriteDurability durability) {
  const Outcome outcome = Write(path, ContentOf(bytes), durability, Placement::kCreate);
  CreateFileResult result;
  result.outcome = outcome.outcome;
  if (outcome.outcome == CreateOutcome::kFailed) result.error = WriteError(path, outcome);
  return result;
}

void RemoveEmptyFileBeforeWriting(const std::string& path) {
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode) || entry.st_size != 0) return;
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return;
  ::unlink(path.c_str());
}

}  // namespace pemo
