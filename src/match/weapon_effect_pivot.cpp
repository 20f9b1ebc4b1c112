#include "match/weapon_effect_pivot.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/node.h"

namespace Zorvane {

static const ComponentType<WeaponEffectPivot> componentType;

// A weapon fresh from its pool is asked for the glow before its first frame.
void WeaponEffectPivot::SetActiveQuadPowerUpEffect(bool active) {
    SpawnGlowOnce();
    if (spawnedQuadPowerUpEffect) spawnedQuadPowerUpEffect->SetActive(active);
}

void WeaponEffectPivot::SpawnGlowOnce() {
    if (spawnedQuadPowerUpEffect || !Core::GameSettings || !Core::GameSettings->Prefabs.quadPowerUpEffect) return;
    spawnedQuadPowerUpEffect = Core::GameSettings->Prefabs.quadPowerUpEffect.InstantiateInactive(node);
    spawnedQuadPowerUpEffect->SetLocalPosition(Vec3(0));
    spawnedQuadPowerUpEffect->SetLocalRotation(kNoRotation);
    spawnedQuadPowerUpEffect->SetLocalScale(1);
}

}  // namespace Zorvane
