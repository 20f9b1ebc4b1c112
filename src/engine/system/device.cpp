#include "engine/system/device.h"

#include <random>

#include "engine/system/files.h"
#include "engine/system/log.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Zorvane {

std::string DeviceState::CountryCode() const {
    const size_t separator = locale.rfind('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

std::string DeviceState::UniqueId() const {
    const auto path = dataDir / "device-id";
    std::error_code error;
    const std::string stored = ReadFile(path, error);
    if (!error && !stored.empty()) return stored;

    std::random_device entropy;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    if (error && error != std::errc::no_such_file_or_directory) {
        // The one that cannot be read still names the player's account, so it is not replaced.
        Log::Error("Cannot read the device id, so this launch uses one of its own: {}", error.message());
    } else if (const auto written = WriteFileAtomically(path, id)) {
        Log::Error("Cannot keep the device id: {}", written.message());
    }
    return id;
}

void DeviceState::ReleaseMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Zorvane
