/*
 * Chooses where fighters appear. The search starts at a random point and prefers one inside the
 * ring with room around it, then settles for less step by step, so a crowded map still yields a
 * point. The tutorial has its own group of points, taken in their fixed order.
 */
#include "match/arena/spawn_points.h"

#include <algorithm>

#include "core/utils.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "match/arena/battle_royale_ring.h"
#include "match/game_core.h"
#include "match/modes/game_mode_base.h"

namespace Zorvane {
namespace {

const ComponentType<SpawnPoints> componentType;

// Planar distances. The player is given a wider berth than other fighters, so that nobody appears
// close by.
constexpr float kRoomFromFighters = 3;
constexpr float kRoomFromPlayer = 12;
constexpr float kRoomInTutorial = 1.5f;

}  // namespace

void SpawnPoints::Describe(Fields& fields) { fields.Required("tutorialPoints", tutorialGroup); }

Node* SpawnPoints::GetRandomPoint() const {
    const BattleRoyaleRing* ring = GameCore::GameMode->Ring();
    const size_t start = randomStart();
    std::vector<Node*> okayPoints;
    Node* free = firstFrom(start, [&](Node* point) {
        if (ring && ring->IsOutside(point->Position())) return false;
        // The test also collects every point inside the ring that it meets. The list is complete
        // only when the search fails, which is the only time it is used. A point 5 from the
        // nearest bot and 10 from the player is refused at first but can still be picked from
        // here.
        okayPoints.push_back(point);
        return !isSomthingInRadius(point->Position(), kRoomFromFighters) &&
               !isPlayerInRadius(point->Position(), kRoomFromPlayer);
    });
    // When the whole set lies outside the ring, the starting point is used as it is. There must be
    // at least one point.
    return free ? free : okayPoints.empty() ? Points()[start] : Random.Pick(okayPoints);
}

Node* SpawnPoints::GetTutorialSpawnPoint(bool isMine) const {
    const std::vector<Node*>& tutorialPoints = tutorialGroup->Children();
    if (tutorialPoints.empty()) return Points().front();
    const auto free = std::ranges::find_if(tutorialPoints, [&](const Node* point) {
        // For the player the first point passes at once, occupied or not.
        return isMine || !isSomthingInRadius(point->Position(), kRoomInTutorial);
    });
    return free != tutorialPoints.end() ? *free : tutorialPoints.front();
}

bool SpawnPoints::isPlayerInRadius(Vec3 point, float radius) {
    // False until the player's own fighter exists and is initialized, so early spawns are not held
    // back by it.
    return GameCore::Me && GameCore::Me->Initialized &&
           Utils::CheckPlanarDistance(GameCore::Me->Position(), point, radius);
}

bool SpawnPoints::isObstaclesInRadus(Vec3 point, float radius) {
    return Physics::CheckSphere(point, radius, LayerMask::Named("Obstacles PlayerObstacles River BulletObstacles"));
}

bool SpawnPoints::isPointsInRadius(Vec3 point, float radius) const {
    // Unlike the fighter tests this measures height too, and one of these points counts as near
    // itself.
    return firstFrom(0, [&](const Node* other) { return glm::distance(other->Position(), point) < radius; }) != nullptr;
}

}  // namespace Zorvane
