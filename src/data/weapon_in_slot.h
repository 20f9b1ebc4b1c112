/*
 * Keeps a held weapon's data, view and shot timing together.
 */
#pragma once

#include "data/weapons_data.h"
#include "match/perks_progress.h"

namespace Zorvane {

// The weapon that a fighter holds.
struct WeaponInSlot {
    const WeaponData* data = nullptr;
    const WeaponView* view = nullptr;
    float shotDelay = 0;
    float shotDelayCounter = 0;
    float damage = 0;
    float distance = 0;

    // Also true for a fresh slot, whose counter is 0 although `data` is null.
    bool hasWeaponInHands() const { return shotDelayCounter <= 0; }
    // Leaves shotDelay unchanged: 0.5 with a factor of 0.8 gives 0.4.
    float GetShotDelayWithPerk(const PerksProgress& progress) const { return shotDelay * progress.shotDelayWithPerk; }
};

}  // namespace Zorvane
