// What the settings file holds when the disk fails while Exit rebuilds the key.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "files/file_io.h"
#include "injected_faults.h"
#include "settings/settings_store.h"
#include "temp_dir.h"

namespace pemo {
namespace {

using test_support::ArmFault;
using test_support::DisarmFaults;
using test_support::FaultEffect;
using test_support::SystemCall;

const std::string kKey(SettingsStore::kKeyPath);

TEST(SettingsStoreFaults, AFullDiskAtTheRebuildLeavesThePreviousFileWhole) {
  // Every round builds its own directory and store, so a fault at one system call cannot show up
  // in the next round's comparison.
  for (const SystemCall call : {SystemCall::kWrite, SystemCall::kFsync, SystemCall::kRename}) {
    test_support::TempDir dir;
    SettingsStore store(dir.File("Pemo.ini"));
    ASSERT_TRUE(store.RegWrite(kKey + "Last directory", "/x/"));
    ASSERT_TRUE(store.RegWrite(kKey + "Original message Font", "Courier"));
    const std::string before = ReadFileBytes(store.FilePath()).bytes;

    store.HoldChanges();
    store.RegDelete(kKey);
    store.RegWrite(kKey + "Last directory", "/x/");
    // The held font differs from the stored Courier, so a rebuild that got through would change
    // both the bytes and the value read below.
    store.RegWrite(kKey + "Original message Font", "Times");
    // The fault is armed only once the set-up writes have succeeded, and disarmed before the
    // checks read the file.
    ArmFault(call, FaultEffect::kFail, ENOSPC);
    const bool written = store.WriteHeldChanges();
    DisarmFaults();

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFileBytes(store.FilePath()).bytes, before);
    // The failed write drops the held values too: the store answers from the old file again, not
    // with Times.
    EXPECT_EQ(store.RegRead(kKey + "Original message Font"), "Courier");
  }
}

}  // namespace
}  // namespace pemo
