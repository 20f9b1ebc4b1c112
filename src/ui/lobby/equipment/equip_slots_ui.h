#pragma once

#include "engine/system/device_settings.h"

namespace Zorvane {

class EquipSlotsUI {
public:
    // The marks for new items. They survive restarts.
    static void SetArmorAttentionRequest(bool on) { SetFlag("armorAttentionRequest", on); }
    static void SetWeaponAttentionRequest(bool on) { SetFlag("weaponAttentionRequest", on); }
    static void SetRingAttentionRequest(bool on) { SetFlag("ringAttentionRequest", on); }

private:
    static void SetFlag(std::string_view key, bool on) {
        on ? DeviceSettings::SetInt(key, 1) : DeviceSettings::Remove(key);
    }
};

}  // namespace Zorvane
