/*
 * Puts a switch in front of selected system calls. ArmFault adds entries to one list shared by the
 * whole process, and each __wrap_ function asks Strikes whether its call is on that list. A match
 * either kills the process or sets errno and makes the wrapper return -1 without entering the real
 * call; otherwise the arguments go on to the __real_ function. Entries are not used up by a hit,
 * so they stay until DisarmFaults.
 */
#include "injected_faults.h"

#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace pemo::test_support {
namespace {

struct Armed {
  SystemCall call;
  FaultEffect effect;
  int error;
};

std::vector<Armed>& ArmedFaults() {
  // Built on first use, so a wrapped call made during static initialization already finds a list.
  static std::vector<Armed> armed;
  return armed;
}

}  // namespace

// True when the call is to fail (errno is set); does not return when it is to be killed.
bool Strikes(SystemCall call) {
  // The first matching entry wins: arming the same call again changes nothing until DisarmFaults.
  for (const Armed& armed : ArmedFaults()) {
    if (armed.call != call) continue;
    if (armed.effect == FaultEffect::kKill) ::raise(SIGKILL);
    errno = armed.error;
    return true;
  }
  return false;
}

void ArmFault(SystemCall call, FaultEffect effect, int error) {
  ArmedFaults().push_back({call, effect, error});
}

void DisarmFaults() { ArmedFaults().clear(); }

}  // namespace pemo::test_support

using pemo::test_support::Strikes;
using pemo::test_support::SystemCall;

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_link(const char* from, const char* to);
int __real_linkat(int from_dir, const char* from, int to_dir, const char* to, int flags);
int __real_rename(const char* from, const char* to);
int __real_syncfs(int fd);

int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The caller passes a mode only with these flags. O_TMPFILE has several bits, one shared with
  // O_DIRECTORY, hence the comparison with the whole mask.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  if ((flags & O_TMPFILE) == O_TMPFILE && Strikes(SystemCall::kOpenUnnamed)) return -1;
  return __real_open(path, flags, mode);
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
  if (Strikes(SystemCall::kWrite)) return -1;
  return __real_write(fd, data, size);
}

int __wrap_fsync(int fd) {
  if (Strikes(SystemCall::kFsync)) return -1;
  return __real_fsync(fd);
}

int __wrap_link(const char* from, const char* to) {
  if (Strikes(SystemCall::kLink)) return -1;
  return __real_link(from, to);
}

int __wrap_linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
  if (Strikes(SystemCall::kLinkat)) return -1;
  return __real_linkat(from_dir, from, to_dir, to, flags);
}

int __wrap_rename(const char* from, const char* to) {
  if (Strikes(SystemCall::kRename)) return -1;
  return __real_rename(from, to);
}

int __wrap_syncfs(int fd) {
  if (Strikes(SystemCall::kSyncfs)) return -1;
  return __real_syncfs(fd);
}

}  // extern "C"
