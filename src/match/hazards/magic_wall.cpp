/*
 * Sets a wall up for its owner and, if it is updatable, sends it back to the pool when its time is
 * up or its owner is gone.
 */
#include "match/hazards/magic_wall.h"

#include "core/core.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"

namespace Zorvane {

static const ComponentType<MagicWall> componentType;

void MagicWall::Config(Character* newOwner, const PerkData* newPerk, bool isUpdatable) {
    owner = newOwner;
    perk = newPerk;
    updatable = isUpdatable;
    // Beyond this point owner and perk are both read, so an updatable wall needs both.
    if (!updatable) return;
    liveTime = perk->ValueByUpgradeFloat(0);
    node->SetPosition(owner->Position() + owner->node->Forward() * 0.5f);
    node->SetRotation(owner->node->Rotation());
}

void MagicWall::OnFrame(float dt) {
    if (updatable && ((liveTime -= dt) <= 0 || !owner)) Core::ReturnToPool(node);
}

}  // namespace Zorvane
