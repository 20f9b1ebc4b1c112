/*
 * Finds fighters in three ways: from a collider, by a physics query around a point, and by a walk
 * through the players in the room. `EnemiesWithin` filters the result of `FightersWithin`, so the
 * limit of ten colliders applies before allies are sorted out.
 */
#include "fighter/fighter_query.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "fighter/char_skin.h"
#include "fighter/character.h"
#include "match/game_core.h"

namespace Zorvane {

Character* FighterOf(const Collider& collider) {
    return collider.node->tag == "Player" ? collider.node->Get<Character>() : nullptr;
}

std::vector<Character*> FightersWithin(Vec3 center, float radius) {
    const LayerMask playerMask = LayerMask::Named("Player");
    std::array<Collider*, 10> sphereOverlapResults;
    std::vector<Character*> fighters;
    for (const Collider* collider : Physics::OverlapSphere(center, radius, playerMask, sphereOverlapResults)) {
        // A collider on the player layer may lack a `Character` on its own node.
        if (auto* fighter = collider->node->Get<Character>()) fighters.push_back(fighter);
    }
    return fighters;
}

std::vector<Character*> EnemiesWithin(const Character& attacker, Vec3 center, float radius) {
    std::vector<Character*> enemies = FightersWithin(center, radius);
    std::erase_if(enemies, [&](const Character* fighter) { return !attacker.isTargetOkay(fighter); });
    return enemies;
}

Character* NearestFighterInView(Vec3 point, float range, const std::function<bool(const Character*)>& qualifies) {
    Character* nearest = nullptr;
    for (Character* fighter : GameCore::PlayersInRoom) {
        if (!fighter || !qualifies(fighter)) continue;
        const float distance = glm::distance(fighter->Position(), point);
        // `range` shrinks to the best distance so far. With a range of 20 and fighters at 12, 15
        // and 7, the first is taken, the second refused and the third wins; a tie keeps the
        // earlier one.
        if (distance >= range || fighter->skin->IsOffScreen()) continue;
        nearest = fighter;
        range = distance;
    }
    return nearest;
}

}  // namespace Zorvane
