/*
 * Holds a fighter's base values and fills them either with fixed defaults or from a stats
 * container. The second way covers just part of the fields, so `SetBaseValues` has to come first
 * where the rest should have defaults.
 */
#pragma once

#include "data/stats_container.h"

namespace Zorvane {

// A fighter's base values.
struct CharConfig {
    int64_t baseHealth = 0;
    float shotsPerSecond = 0;
    int64_t baseDamage = 0;
    float moveSpeed = 0;
    float bulletSpeed = 0;
    float bulletDistance = 0;
    float critChance = 0;
    float critFactor = 0;
    int punchDamage = 0;
    int healFromBottle = 0;
    std::vector<EquipPerk> perks;

    // Everything but the perks.
    void SetBaseValues() {
        baseHealth = 100;
        shotsPerSecond = 1;
        baseDamage = 100;
        moveSpeed = 4;
        bulletSpeed = 6.5f;
        bulletDistance = 10;
        critChance = 0.1f;
        critFactor = 1.5f;
        punchDamage = 0;
        healFromBottle = 100;
    }

    // Replaces the perks instead of adding to them. The bullet, critical hit, punch and bottle
    // values stay as they were: after `SetBaseValues`, `critChance` is still 0.1.
    void setStats(const StatsContainer& stats) {
        baseHealth = stats.health;
        shotsPerSecond = stats.shotsPerSecond;
        baseDamage = stats.damage;
        moveSpeed = stats.moveSpeed;
        perks = stats.perks;
    }
};

}  // namespace Zorvane
