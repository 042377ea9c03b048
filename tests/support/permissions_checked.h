#pragma once
// While one lives, this thread's permission checks on files hold even for root: it sets aside the
// capabilities that pass over them (from its effective set only, so that they come back).

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace test_support {

class Scoped_Permissions_Checked {
public:
    Scoped_Permissions_Checked() {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct checked[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) checked[cap / 32].effective &= ~(1u << (cap % 32));
        set_aside_ = syscall(SYS_capset, &header_, checked) == 0;
    }
    ~Scoped_Permissions_Checked() {
        if (set_aside_) syscall(SYS_capset, &header_, saved_);
    }
    Scoped_Permissions_Checked(const Scoped_Permissions_Checked&) = delete;
    Scoped_Permissions_Checked& operator=(const Scoped_Permissions_Checked&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool set_aside_ = false;
};

}  // namespace test_support
