#include "engine/system/device.h"

#include <algorithm>
#include <cctype>
#include <random>

#include <utf8cpp/utf8.h>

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

// Ids are made of hexadecimal digits, but one written by hand may be any text.
bool IsText(std::string_view id) {
    return utf8::is_valid(id.begin(), id.end()) &&
           std::ranges::none_of(id, [](char c) { return (c >= 0 && c < ' ' && !std::isspace(c)) || c == 0x7f; });
}

std::string ReadOrMakeId(const std::filesystem::path& path) {
    std::error_code error;
    std::string stored = ReadFile(path, error, kMostIdBytes);
    const bool text = IsText(stored);
    if (!error && text && !stored.empty()) return stored;

    std::random_device entropy;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    const std::string name = path.filename().string();
    std::string damage;
    if (error == std::errc::file_too_large) damage = fmt::format("holds more than {} bytes", kMostIdBytes);
    if (IsDamage(error)) damage = fmt::format("is {}", error.message());
    if (!error && !text) damage = "is not text";
    if (!damage.empty()) {
        // No account can be found under it, and a new id at every launch would make a new account each time: the new
        // one is kept from now on.
        Log::Error("The device id in {} {}, so it is kept under another name and a new one made", name, damage);
        if (!SetAside(path)) {
            Log::Error("Cannot move the damaged device id in {} away, so this launch uses one of its own", name);
            return id;
        }
    } else if (error && error != std::errc::no_such_file_or_directory) {
        // The one that cannot be read still names the player's account, so it is not replaced.
        Log::Error("Cannot read the device id from {}, so this launch uses one of its own: {}", name, error.message());
        return id;
    }
    if (const auto written = WriteFileAtomically(path, id)) {
        Log::Error("Cannot keep the device id in {}: {}", name, written.message());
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
