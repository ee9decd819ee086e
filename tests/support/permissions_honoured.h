// Lets a test see a file's permissions refuse, as an ordinary user would, even when it runs as
// root: root passes them by two capabilities, which this drops from the process's effective set
// while it lives and gives back after. Only the effective set changes, so they can come back.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pemo::test_support {

class PermissionsHonoured {
 public:
  PermissionsHonoured() {
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    dropped_ = ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~PermissionsHonoured() {
    if (dropped_) ::syscall(SYS_capset, &header_, saved_);
  }
  PermissionsHonoured(const PermissionsHonoured&) = delete;
  PermissionsHonoured& operator=(const PermissionsHonoured&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

}  // namespace pemo::test_support
