/*
 * Registers the island's marker components. Only TutorialWalls has behaviour: it destroys its node
 * on start unless a tutorial game is running.
 */
#include "match/arena/island_points.h"

#include "engine/scene/fields.h"
#include "match/game_core.h"

namespace Zorvane {

static const ComponentType<DamagePoint> damageType;
static const ComponentType<HealPoint> healType;
static const ComponentType<MaxHealthPoint> maxHealthType;
static const ComponentType<PerkPoint> perkType;
static const ComponentType<NextArenaTeleport> teleportType;
static const ComponentType<TutorialWalls> wallsType;

void TutorialWalls::OnStart() {
    if (!GameCore::TutorialGame) node->Destroy();
}

}  // namespace Zorvane
