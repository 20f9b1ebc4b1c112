/*
 * Chooses a vibrator for the system the game runs on. Only the Android one passes calls on, to the
 * platform's vibrator service.
 */
#include "core/vibrator.h"

#include "core/core.h"
#include "engine/system/device.h"
#include "platform/device_services.h"
#include "platform/platform.h"

namespace Zorvane {

void AndroidVibrator::Vibrate(int64_t milliseconds) { Platform::Services.vibrator->Vibrate(milliseconds); }
void AndroidVibrator::Cancel() { Platform::Services.vibrator->Cancel(); }

std::unique_ptr<IVibrator> Core::CreateVibrator() {
    switch (Device.system) {
        case OperatingSystem::IOS: return std::make_unique<IOSVibrator>();
        case OperatingSystem::Android: return std::make_unique<AndroidVibrator>();
        // Unknown systems get an object as well, so the result is never null.
        default: return std::make_unique<OtherPlatformsVibrator>();
    }
}

}  // namespace Zorvane
