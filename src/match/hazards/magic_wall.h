#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Character;
struct PerkData;

// Stops every projectile but its owner's. It is a pooled wall on the ground, or a fighter's own shield.
class MagicWall : public Component {
public:
    // An `updatable` one stands up in front of its owner for as long as the perk says.
    void Config(Character* newOwner, const PerkData* newPerk, bool isUpdatable);

    Ref<Character> owner;
    const PerkData* perk = nullptr;  // null for a shield

private:
    void OnFrame(float dt) override;

    float liveTime = 0;
    bool updatable = false;
};

}  // namespace Zorvane
