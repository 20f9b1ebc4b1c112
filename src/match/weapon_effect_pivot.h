#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// The place on a weapon, held or thrown, where the quad-damage glow appears.
class WeaponEffectPivot : public Component {
public:
    void SetActiveQuadPowerUpEffect(bool active);
    void SetLevel(int /*level*/) {}
    void SetActiveTrails(bool /*active*/) {}

    void OnStart() override { SpawnGlowOnce(); }

private:
    void SpawnGlowOnce();

    Ref<Node> spawnedQuadPowerUpEffect;
};

}  // namespace Zorvane
