#pragma once

#include <cstdint>
#include <string_view>

namespace Zorvane {

// When something last went to the backend, kept in the device settings, and how long the next upload has to wait.
struct UploadStamp {
    std::string_view key;
    int64_t periodTicks;

    // 0 when there is none or it is damaged.
    int64_t Get() const;
    void Set(int64_t ticks) const;
    // A stamp in the future is first moved to now, so that a clock set back cannot block uploads for good.
    bool IsRecent() const;
};

}  // namespace Zorvane
