#include "engine/system/device.h"

#include <random>

#include "engine/base/shutdown.h"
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

namespace {

// Any id that the game made is far shorter. A longer file is no id, and is not read on for a frame.
constexpr size_t kMostIdBytes = 4096;

// One id for the whole launch, so that however often the backend is asked, it is always the same account.
std::string launchId;
const AtShutdown forgetId([] { launchId.clear(); });

std::string ReadOrMakeId(const std::filesystem::path& path) {
    std::error_code error;
    std::string stored = ReadFile(path, error, kMostIdBytes);
    if (!error && !stored.empty()) return stored;

    std::random_device entropy;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    if (error && error != std::errc::no_such_file_or_directory) {
        // The one that cannot be read still names the player's account, so it is not replaced.
        Log::Error("Cannot read the device id from {}, so this launch uses one of its own: {}",
                   path.filename().string(), error.message());
    } else if (const auto written = WriteFileAtomically(path, id)) {
        Log::Error("Cannot keep the device id in {}: {}", path.filename().string(), written.message());
    }
    return id;
}

}  // namespace

std::string DeviceState::UniqueId() const {
    if (launchId.empty()) launchId = ReadOrMakeId(dataDir / "device-id");
    return launchId;
}

void DeviceState::ReleaseMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Zorvane
