#pragma once

#include <cstdint>

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Zorvane {

// Root reads and writes any file, and changes any file's mode. Without these capabilities it is held to a file's
// permissions as any player is: on this thread, and on the workers that it starts. For any other user it changes
// nothing.
class HeldToPermissions {
public:
    HeldToPermissions() { Set(false); }
    ~HeldToPermissions() { Set(true); }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

private:
    static void Set(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[2]{};
        ASSERT_EQ(syscall(SYS_capget, &header, caps), 0);
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            const uint32_t bit = 1u << cap;
            caps[0].effective = on ? caps[0].effective | (caps[0].permitted & bit) : caps[0].effective & ~bit;
        }
        ASSERT_EQ(syscall(SYS_capset, &header, caps), 0);
    }
};

}  // namespace Zorvane
