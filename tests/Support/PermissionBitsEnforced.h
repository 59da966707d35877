#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vantrel::test {

// While it lives, file permission bits hold for the calling thread even when
// the tests run as root: the capabilities that let root read, write and
// search past them leave its effective set (they stay permitted, so they
// come back at the end). For an ordinary user it changes nothing.
class PermissionBitsEnforced {
public:
    PermissionBitsEnforced()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        active_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionBitsEnforced()
    {
        if (active_) syscall(SYS_capset, &header_, saved_);
    }
    PermissionBitsEnforced(const PermissionBitsEnforced&) = delete;
    PermissionBitsEnforced& operator=(const PermissionBitsEnforced&) = delete;

    // Whether the bits now hold (always for an ordinary user).
    bool holds() const { return active_ || geteuid() != 0; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool active_ = false;
};

}  // namespace vantrel::test
