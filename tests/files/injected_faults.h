// Faults injected into the system calls of the file code, for the tests of what a failure or a
// kill at that moment leaves on disk. The test program is linked with the linker's --wrap for
// each call named here, so the file code's calls go through these switches.
#pragma once

namespace pemo::test_support {

enum class SystemCall {
  kOpenUnnamed,  // open with O_TMPFILE
  kWrite,
  kFsync,
  kLink,
  kLinkat,
  kRename,
  kSyncfs,
};

enum class FaultEffect {
  kFail,  // the call fails with the given errno
  kKill,  // the process is killed with SIGKILL when it reaches the call
};

// Every later call of `call` has `effect`, until DisarmFaults; several calls may be armed.
void ArmFault(SystemCall call, FaultEffect effect, int error = 0);
void DisarmFaults();

// Whether the armed faults strike this call (the wrapped system calls ask).
bool Strikes(SystemCall call);

}  // namespace pemo::test_support
