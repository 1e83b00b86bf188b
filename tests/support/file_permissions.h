#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>
#include <utility>

namespace testing_support {

// Runs `work` on a thread of its own that file permissions bind even when the
// tests run as root: the thread gives up the capabilities that override them
// (capabilities belong to each thread), so a read-only file or folder is
// read-only there as it is for a player.
template <class Work>
void withFilePermissionsEnforced(Work&& work) {
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[2]{};
        syscall(SYS_capget, &header, caps);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            caps[cap / 32].effective &= ~(1u << (cap % 32));
        syscall(SYS_capset, &header, caps);
        std::forward<Work>(work)();
    }).join();
}

}  // namespace testing_support
