#pragma once

#include <filesystem>
#include <string>

#include "engine/base/math.h"

namespace Zorvane {

enum class OperatingSystem { Android, IOS, Desktop };
enum class ScreenOrientation { LandscapeLeft, LandscapeRight };

// What the host tells the game about the device, and what the game asks of the host in return.
struct DeviceState {
    OperatingSystem system = OperatingSystem::Desktop;
    std::string locale = "en";  // a language code and perhaps a region, like "pt_BR"
    std::filesystem::path dataDir;

    // Screen positions are pixels from the bottom left corner.
    Vec2 screenSize{1280, 720};
    Vec4 safeInsets;  // left, bottom, right, top
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

    int targetFrameRate = 60;
    bool runInBackground = true;
    bool keepScreenAwake = false;
    bool quitRequested = false;
    std::string addressToOpen;  // the host hands it to the browser and clears it

    Rect SafeArea() const { return {{safeInsets.x, safeInsets.y}, screenSize - Vec2(safeInsets.z, safeInsets.w)}; }
    // The locale's region, like "BR"; empty when it names none.
    std::string CountryCode() const;
    // Made once and kept in the data folder, and read once a launch. One that cannot be read stays as it is, and the
    // launch has an id of its own instead; a damaged one is set aside, and a new one kept in its place.
    std::string UniqueId() const;
    // Hands freed memory back to the system.
    static void ReleaseMemory();
};

inline DeviceState Device;

}  // namespace Zorvane
