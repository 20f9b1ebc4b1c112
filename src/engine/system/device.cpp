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
    if (const auto stored = ReadFile(path); stored && !stored->empty()) return *stored;

    std::random_device entropy;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    if (const auto error = WriteFileAtomically(path, id)) Log::Error("Cannot keep the device id: {}", error.message());
    return id;
}

void DeviceState::ReleaseMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Zorvane
