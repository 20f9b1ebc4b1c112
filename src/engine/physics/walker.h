#pragma once

#include <optional>
#include <vector>

#include "engine/physics/volume.h"

namespace Zorvane {

class Collider;
class Node;

// Works out where a body that keeps its height can stand among the fixed colliders that it meets. It moves nothing,
// and is only good until something else moves. Positions are those of the body's node.
class Walker {
public:
    Walker(const Collider& hull, const Node& bodyNode);

    // As far towards `to` as sliding along the obstacles leads.
    Vec3 Slide(Vec3 from, Vec3 to) const;
    // A clear place at or near `position`. From deep inside an obstacle the way out leads to where it came from.
    Vec3 Settle(Vec3 position, std::optional<Vec3> cameFrom) const;

private:
    // Empty when it is wedged, or too deep in for a push to be trusted.
    std::optional<Vec3> PushedClear(Vec3 position) const;

    struct Obstacle {
        Extent bounds;
        const Volume* volume;
    };

    Volume shape;  // with the node at the origin
    float stride;
    std::vector<Obstacle> obstacles;
};

}  // namespace Zorvane
