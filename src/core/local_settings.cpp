/*
 * Reads the preferences from the device's store once, on construction, and then keeps members and
 * store in step. Each setter writes both before it raises the event, so handlers already read the
 * new value.
 */
#include "core/local_settings.h"

#include <algorithm>

#include "engine/system/device.h"
#include "engine/system/device_settings.h"

namespace Zorvane {
namespace {

constexpr float kLeastSens = 0.05f, kMostSens = 1;

// A switch that was never stored is on; a stored number other than 1 is off.
bool ReadSwitch(std::string_view key) { return DeviceSettings::GetInt(key, 1) == 1; }

void ApplyFrameRate(bool fps60) { Device.targetFrameRate = fps60 ? 60 : 30; }

}  // namespace

LocalSettings::LocalSettings()
    : fps60(ReadSwitch(VALUE_FPS60)),
      sound(ReadSwitch(VALUE_SOUND)),
      music(ReadSwitch(VALUE_MUSIC)),
      sens(std::clamp(DeviceSettings::GetFloat(VALUE_SENS, 0.5f), kLeastSens, kMostSens)),
      language(DeviceSettings::GetInt(VALUE_LANGUAGE)) {
    ApplyFrameRate(fps60);
}

void LocalSettings::SetSwitch(std::string_view key, bool& kept, bool value) {
    DeviceSettings::SetInt(key, value ? 1 : 0);
    kept = value;
    onSettingsChanged.Raise();
}

void LocalSettings::SetFPS60(bool value) {
    // Applied before the event, so that handlers find the new target rate in place.
    ApplyFrameRate(value);
    SetSwitch(VALUE_FPS60, fps60, value);
}

void LocalSettings::SetSens(float value) {
    // Asking for 0 keeps and stores 0.05, and asking for 3 gives 1.
    sens = std::clamp(value, kLeastSens, kMostSens);
    DeviceSettings::SetFloat(VALUE_SENS, sens);
    onSettingsChanged.Raise();
}

void LocalSettings::SetLanguage(int value) {
    language = value;
    DeviceSettings::SetInt(VALUE_LANGUAGE, language);
    onSettingsChanged.Raise();
}

}  // namespace Zorvane
