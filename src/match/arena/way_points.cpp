/*
 * Picks places for bots to walk to. Each choice goes round the points from a random start with its
 * own test, and most fall back on an arbitrary point so that a bot always has somewhere to go.
 * GetWaypoint also remembers when it gave out a point, which spreads bots asking for the same
 * area.
 */
#include "match/arena/way_points.h"

#include "core/utils.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "fighter/character.h"
#include "match/arena/battle_royale_ring.h"
#include "match/game_core.h"
#include "match/modes/game_mode_base.h"

namespace Zorvane {

static const ComponentType<WayPoints> componentType;

bool WayPoints::isWellInsideRing(Vec3 point) {
    const BattleRoyaleRing* ring = GameCore::GameMode->Ring();
    return !ring || !ring->IsNotCloserThan(point, 0.8f);
}

Node* WayPoints::GetRandomPointNearCharacter(const Character& character, float maxDistance,
                                             const Node* exceptPoint) const {
    const size_t start = randomStart();
    // All points are tried at the first limit before it is doubled: for 10, first within 10 and
    // then within 20. Both rounds begin at the same start.
    for (const float limit : {maxDistance, 2 * maxDistance}) {
        const auto fits = [&](const Node* point) {
            return point != exceptPoint && Utils::CheckPlanarDistance(point->Position(), character.Position(), limit) &&
                   isWellInsideRing(point->Position());
        };
        if (Node* point = firstFrom(start, fits)) return point;
    }
    // The last resort checks neither distance nor ring, and may even be `exceptPoint`.
    return Points()[start];
}

Node* WayPoints::GetWaypoint(Vec3 target, float maxRadius) {
    Node* found = firstFrom(randomStart(), [&](const Node* point) {
        // `contains` comes first because operator[] would insert a time of 0 for a point never
        // given out. A point given at 10 s is free again just after 13 s.
        const bool rested =
            !pointsRequestTimes.contains(point) || Clock::Time() - pointsRequestTimes[point] > DISABLE_POINT_TIME;
        return rested && Utils::CheckPlanarDistance(point->Position(), target, maxRadius);
    });
    // This fallback is not recorded, so it does not start or extend a rest.
    if (!found) return Points()[randomStart()];
    pointsRequestTimes[found] = Clock::Time();
    return found;
}

Node* WayPoints::GetRandomPoint() const {
    const bool royale = GameCore::GameMode->Type() == GameMode::BattleRoyale;
    const size_t start = randomStart();
    Node* found = firstFrom(start, [=](const Node* point) {
        // In battle royale only the ring matters and points may be crowded; elsewhere the point
        // must have no fighter within 5.
        return royale ? isInBattleRoyaleCircle(point->Position()) : !isSomthingInRadius(point->Position(), 5);
    });
    return found ? found : Points()[start];
}

Node* WayPoints::GetRandomPointInsideRing(const BattleRoyaleRing& ring) const {
    return firstFrom(randomStart(), [&](const Node* point) { return !ring.IsOutside(point->Position()); });
}

}  // namespace Zorvane
