#include "fighter/fighter_query.h"

#include <array>

#include "engine/physics/physics.h"
#include "fighter/character.h"

namespace Zorvane {

std::vector<Character*> FightersWithin(Vec3 center, float radius) {
    std::array<Collider*, 10> buffer;
    std::vector<Character*> fighters;
    for (const Collider* collider : Physics::OverlapSphere(center, radius, LayerMask::Named("Player"), buffer)) {
        if (auto* fighter = collider->node->Get<Character>()) fighters.push_back(fighter);
    }
    return fighters;
}

}  // namespace Zorvane
