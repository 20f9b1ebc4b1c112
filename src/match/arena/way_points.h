#pragma once

#include <map>

#include "match/arena/point_set.h"

namespace Zorvane {

class BattleRoyaleRing;
class Character;

// Places that a brain can send its bot to. A choice that finds nothing fitting gives any point, unless it says not.
class WayPoints : public PointSet {
public:
    static constexpr float DISABLE_POINT_TIME = 3;

    void Init() { pointsRequestTimes.clear(); }

    // Within `maxDistance`, or else twice that, and well inside the ring.
    Node* GetRandomPointNearCharacter(const Character& character, float maxDistance, const Node* exceptPoint) const;
    // Near the target, and not handed out lately.
    Node* GetWaypoint(Vec3 target, float maxRadius);
    Node* GetRandomPoint() const;
    // Null when there is none.
    Node* GetRandomPointInsideRing(const BattleRoyaleRing& ring) const;

    static bool isInBattleRoyaleCircle(Vec3 point) { return isWellInsideRing(point); }
    static bool isInArenaCircle(Vec3 point) { return isWellInsideRing(point); }

private:
    // True in a mode without a ring.
    static bool isWellInsideRing(Vec3 point);

    std::map<const Node*, float> pointsRequestTimes;
};

}  // namespace Zorvane
