// Every file a command writes is on the disk when the command says it wrote it: with the disk's
// flushes failing, no command that writes files says it did.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "batch_command_test.h"
#include "injected_faults.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo::batch {
namespace {

using test_support::ArmFault;
using test_support::DisarmFaults;
using test_support::FaultEffect;
using test_support::SystemCall;
using ::testing::HasSubstr;
using ::testing::Not;

// With the inputs made while flushes still work, ten commands run one after another with fsync and
// syncfs both failing with EIO. Run keeps what each prints, and a run passes only if it ends in
// kExitUsage, prints no "wrote" and names the disk's error. The faults cover just the command
// itself, armed before it and disarmed before its results are judged.
class FlushingCommands : public BatchCommandTest {
 protected:
  // Runs before the base class's destructor and the removal of the folder, so neither meets an
  // armed fault.
  ~FlushingCommands() override { DisarmFaults(); }
};

TEST_F(FlushingCommands, NoCommandSaysItWroteWhatTheDiskDidNotTake) {
  const std::string archive = Write("queen.1c", BuildArchive(SampleArchiveSpec()).bytes);
  // Asserted, since the commands below read what these runs leave behind.
  ASSERT_EQ(Run({"archive", "extract", archive, Path("dogs")}), kExitOk) << err_;
  ASSERT_EQ(Run({"extract", Path("dogs/FAYE1.DOG"), Path("FAYE1.tmf")}), kExitOk) << err_;
  ASSERT_EQ(Run({"po", "export", archive, Path("po")}), kExitOk) << err_;
  ASSERT_EQ(Run({"text", "extract", archive, Path("tmf")}), kExitOk) << err_;
  ASSERT_EQ(Run({"extract", Path("dogs/FAYE1.DOG"), Path("tmf/FAYE1.tmf")}), kExitOk) << err_;
  // No command reads another's output, so one that fails cannot spoil the next.
  const std::vector<std::vector<std::string>> commands = {
      {"extract", Path("dogs/FAYE1.DOG"), Path("new.tmf")},
      {"apply", Path("dogs/FAYE1.DOG"), Path("FAYE1.tmf"), Path("new.DOG")},
      {"po", "export", Path("dogs/FAYE1.DOG"), Path("new.po")},
      {"po", "import", Path("dogs/FAYE1.DOG"), Path("po/FAYE1.po"), Path("new.tmf")},
      {"archive", "extract", archive, Path("out1")},
      {"archive", "pack", archive, Path("new.1c"), Path("dogs/FAYE1.DOG")},
      {"text", "extract", archive, Path("out2")},
      {"po", "export", archive, Path("out3")},
      {"po", "import", archive, Path("po"), Path("out4")},
      {"build", archive, Path("tmf"), Path("new.1c"), "--keep-original"},
  };
  for (const std::vector<std::string>& command : commands) {
    SCOPED_TRACE(command[0] + " " + command[1]);
    ArmFault(SystemCall::kFsync, FaultEffect::kFail, EIO);
    // fsync flushes one file, syncfs a whole file system; failing both catches a command whichever
    // it relies on.
    ArmFault(SystemCall::kSyncfs, FaultEffect::kFail, EIO);
    const int code = Run(command);
    DisarmFaults();
    EXPECT_EQ(code, kExitUsage);
    EXPECT_THAT(out_, Not(HasSubstr("wrote")));
    // Wrong arguments end in kExitUsage too; the text of EIO shows that the flush was what failed.
    EXPECT_THAT(err_, HasSubstr(std::strerror(EIO)));
  }
}

}  // namespace
}  // namespace pemo::batch
