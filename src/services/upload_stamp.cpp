/*
 * Keeps a tick count as decimal text under the stamp's key.
 */
#include "services/upload_stamp.h"

#include <charconv>

#include "engine/system/clock.h"
#include "engine/system/device_settings.h"

namespace Zorvane {

int64_t UploadStamp::Get() const {
    const std::string text = DeviceSettings::GetString(key);
    int64_t ticks = 0;
    // The whole text must be a number: "12x" gives 0. One too large for int64_t leaves ticks at 0.
    return std::from_chars(text.data(), text.data() + text.size(), ticks).ptr == text.data() + text.size() ? ticks : 0;
}

void UploadStamp::Set(int64_t ticks) const { DeviceSettings::SetString(key, std::to_string(ticks)); }

bool UploadStamp::IsRecent() const {
    if (Get() > Clock::UtcTicks()) Set(Clock::UtcTicks());
    // A stamp exactly periodTicks old is no longer recent.
    return Get() > Clock::UtcTicks() - periodTicks;
}

}  // namespace Zorvane
