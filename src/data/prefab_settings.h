#pragma once

#include <vector>

#include "data/lookup.h"
#include "engine/scene/template.h"

namespace Zorvane {

// The templates that every match shares. Most have a pool, which goes by the template's name.
struct PrefabSettings {
    std::vector<Template> pointPrefabs;
    Template gemPickUpFX, healthItem, portalCrystal;
    std::vector<Template> weaponLevelEffects, punchEffects, explosions;
    Template rotatingWeapon, quadPowerUpEffect, fireAreaCircle, fireAreaSquare, lightning, magicWallPrefab;
    Template PlayerPrefab, BotPrefab, SummonPrefab;

    Template GetPunchEffect() const { return AnyOf(punchEffects); }
    Template GetExplosionEffect() const { return AnyOf(explosions); }
    Template GetWeaponEffectByLevel(int level) const { return ClampedAt(weaponLevelEffects, level); }
};

}  // namespace Zorvane
