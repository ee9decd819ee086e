// What a failing system call or a kill in the middle of a write leaves on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "injected_faults.h"
#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::ArmFault;
using test_support::DisarmFaults;
using test_support::FaultEffect;
using test_support::SystemCall;
using test_support::TempDir;
using test_support::WriteBytes;

std::vector<std::string> Entries(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Read(const fs::path& path) { return ReadFileBytes(path.string()).bytes; }

int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

struct DisarmAtEnd {
  ~DisarmAtEnd() { DisarmFaults(); }
};

// The two ways the file code can go: the unnamed temporary file, or, where the filesystem has
// none, a named one.
enum class Temporary { kUnnamed, kNamed };

void ArmTemporary(Temporary temporary) {
  if (temporary == Temporary::kNamed) {
    ArmFault(SystemCall::kOpenUnnamed, FaultEffect::kFail, EOPNOTSUPP);
  }
}

const char* Name(Temporary temporary) {
  return temporary == Temporary::kUnnamed ? "unnamed" : "named";
}

enum class Api { kReplace, kCreate, kPieces };

// The reason of a failed write.
std::optional<std::string> Reason(const std::optional<FileError>& error) {
  if (!error) return std::nullopt;
  return error->reason;
}

// Writes through the chosen call; the reason on failure ("taken" for a name another writer has).
std::optional<std::string> WriteWith(Api api, const fs::path& path, std::string_view bytes) {
  if (api == Api::kReplace) return Reason(WriteFileAtomically(path.string(), bytes));
  if (api == Api::kPieces) {
    // Two pieces, so a failing write may strike the second.
    return Reason(WriteFileAtomicallyInPieces(
        path.string(), [&](const FilePieceWriter& write) -> std::optional<std::string> {
          if (auto error = write(bytes.substr(0, bytes.size() / 2))) return error;
          return write(bytes.substr(bytes.size() / 2));
        }));
  }
  const CreateFileResult result = CreateFileAtomically(path.string(), bytes);
  if (result.outcome == CreateOutcome::kCreated) return std::nullopt;
  return result.outcome == CreateOutcome::kNameTaken ? "taken" : result.error.reason;
}

TEST(WriteFileAtomicallyFaults, BothWaysWriteTheSameFiles) {
  for (const Temporary temporary : {Temporary::kUnnamed, Temporary::kNamed}) {
    const DisarmAtEnd disarm;
    ArmTemporary(temporary);
    TempDir dir;
    EXPECT_EQ(WriteWith(Api::kReplace, dir.path() / "T.DOG", "one"), std::nullopt);
    EXPECT_EQ(WriteWith(Api::kReplace, dir.path() / "T.DOG", "two"), std::nullopt);
    EXPECT_EQ(WriteWith(Api::kPieces, dir.path() / "P.1c", "in pieces"), std::nullopt);
    EXPECT_EQ(Read(dir.path() / "P.1c"), "in pieces") << Name(temporary);
    EXPECT_EQ(WriteWith(Api::kCreate, dir.path() / "T_1.tmf", "mine"), std::nullopt);
    EXPECT_EQ(WriteWith(Api::kCreate, dir.path() / "T_1.tmf", "again"), "taken");
    EXPECT_EQ(Read(dir.path() / "T.DOG"), "two") << Name(temporary);
    EXPECT_EQ(Read(dir.path() / "T_1.tmf"), "mine") << Name(temporary);
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"P.1c", "T.DOG", "T_1.tmf"}));
  }
}

// A filesystem without hard links: the name is taken with an empty file first.
TEST(WriteFileAtomicallyFaults, CreatesWithoutHardLinksAndStillTakesOnlyAFreeName) {
  const DisarmAtEnd disarm;
  ArmTemporary(Temporary::kNamed);
  ArmFault(SystemCall::kLink, FaultEffect::kFail, EPERM);
  TempDir dir;
  EXPECT_EQ(WriteWith(Api::kCreate, dir.path() / "T_1.tmf", "mine"), std::nullopt);
  EXPECT_EQ(WriteWith(Api::kCreate, dir.path() / "T_1.tmf", "again"), "taken");
  EXPECT_EQ(Read(dir.path() / "T_1.tmf"), "mine");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"T_1.tmf"});
}

// A failure at any step closes the file, says why and leaves the previous file and nothing else.
TEST(WriteFileAtomicallyFaults, FailuresCloseTheFileAndLeaveOnlyThePreviousOne) {
  const struct {
    const char* name;
    SystemCall call;
    int error;
  } cases[] = {
      {"flush", SystemCall::kFsync, EIO},
      {"write", SystemCall::kWrite, ENOSPC},
      {"rename", SystemCall::kRename, EIO},
  };
  for (const auto& c : cases) {
    for (const Temporary temporary : {Temporary::kUnnamed, Temporary::kNamed}) {
      for (const Api api : {Api::kReplace, Api::kCreate, Api::kPieces}) {
        // Creating an unnamed file gives it its name in one step, with no rename.
        if (c.call == SystemCall::kRename && api == Api::kCreate) continue;
        const DisarmAtEnd disarm;
        TempDir dir;
        const fs::path target = dir.path() / "T.DOG";
        const bool replaces = api != Api::kCreate;
        if (replaces) WriteBytes(target, "previous");
        const int before = OpenDescriptors();
        ArmTemporary(temporary);
        ArmFault(c.call, FaultEffect::kFail, c.error);
        const std::optional<std::string> error = WriteWith(api, target, "new content");
        DisarmFaults();
        const std::string what = std::string(c.name) + ", " + Name(temporary);
        EXPECT_EQ(error, std::strerror(c.error)) << what;
        EXPECT_EQ(OpenDescriptors(), before) << what;
        if (replaces) {
          EXPECT_EQ(Read(target), "previous") << what;
          EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"T.DOG"}) << what;
        } else {
          EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{}) << what;
        }
      }
    }
  }
}

// Runs the write in a child process that is killed when it reaches `call`.
void WriteKilledAt(const fs::path& target, Temporary temporary, SystemCall call) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ArmTemporary(temporary);
    ArmFault(call, FaultEffect::kKill);
    (void)WriteFileAtomically(target.string(), std::string(1 << 20, 'n'));
    ::_exit(0);  // the call was never reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "never reached the call";
}

// Killed at any moment, the write leaves the target, old or new, and nothing else. Between
// naming the finished file and renaming it there is a moment a temporary name exists: the next
// write into that directory removes it.
TEST(WriteFileAtomicallyFaults, AKillAtAnyMomentLeavesNothingButTheTarget) {
  const struct {
    const char* name;
    SystemCall call;
    Temporary temporary;
    bool left_until_next_write;
  } cases[] = {
      {"while writing", SystemCall::kWrite, Temporary::kUnnamed, false},
      {"while flushing", SystemCall::kFsync, Temporary::kUnnamed, false},
      {"before naming", SystemCall::kLinkat, Temporary::kUnnamed, false},
      {"before renaming", SystemCall::kRename, Temporary::kUnnamed, true},
      {"while writing, named", SystemCall::kWrite, Temporary::kNamed, true},
      {"before renaming, named", SystemCall::kRename, Temporary::kNamed, true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const fs::path target = dir.path() / "T_1.tmf";
    WriteBytes(target, "previous");
    WriteKilledAt(target, c.temporary, c.call);
    EXPECT_EQ(Read(target), "previous") << c.name;
    if (!c.left_until_next_write) {
      EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"T_1.tmf"}) << c.name;
    }
    // The next run writes another file there.
    ASSERT_EQ(WriteFileAtomically((dir.path() / "T_2.tmf").string(), "next run"), std::nullopt);
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"T_1.tmf", "T_2.tmf"})) << c.name;
  }
}

// A running writer's temporary file is its own: another program's write never removes it.
TEST(WriteFileAtomicallyFaults, TemporaryFilesOfRunningWritersStay) {
  TempDir dir;
  const std::string mine = ".pemo-" + std::to_string(::getppid()) + "-0123456789abcdef.tmp";
  WriteBytes(dir.path() / mine, "a running writer's");
  WriteBytes(dir.path() / ".pemo-notes.tmp", "not one of ours");
  ASSERT_EQ(WriteFileAtomically((dir.path() / "T.DOG").string(), "x"), std::nullopt);
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{mine, ".pemo-notes.tmp", "T.DOG"}));
}

TEST(FlushFolderFaults, SaysWhyTheFilesCouldNotBeFlushed) {
  TempDir dir;
  ASSERT_EQ(WriteFileAtomically(dir.File("A.po"), "x", WriteDurability::kCached), std::nullopt);
  EXPECT_EQ(FlushFolder(dir.path().string()), std::nullopt);
  const DisarmAtEnd disarm;
  for (const SystemCall call : {SystemCall::kSyncfs, SystemCall::kFsync}) {
    DisarmFaults();
    ArmFault(call, FaultEffect::kFail, EIO);
    const std::optional<FileError> error = FlushFolder(dir.path().string());
    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(error->what, FileFailure::kCannotWrite);
    EXPECT_EQ(error->path, dir.path().string());
    EXPECT_EQ(error->reason, std::strerror(EIO));
  }
  DisarmFaults();
  EXPECT_EQ(FlushFolder(dir.File("missing")).value_or(FileError{}).reason, std::strerror(ENOENT));
}

}  // namespace
}  // namespace pemo
