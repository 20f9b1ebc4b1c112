#pragma once

#include <optional>

#include "engine/base/math.h"

namespace Zorvane {

// A box along the world's axes.
struct Extent {
    Vec3 min, max;

    bool Overlaps(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    Extent Swept(Vec3 travel) const { return {glm::min(min, min + travel), glm::max(max, max + travel)}; }
};

// All points within `radius` of a box, in world space. A box has no radius; a capsule's box is a line along its own y,
// and a sphere's a point.
struct Volume {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 halfSize{0};
    float radius = 0;

    Extent Bounds() const;
    Volume Moved(Vec3 offset) const { return {center + offset, rotation, halfSize, radius}; }
};

struct Gap {
    float distance;  // negative by the depth of an overlap
    Vec3 point;      // on the second volume
    Vec3 normal;     // from the second volume towards the first
};

Gap GapBetween(const Volume& first, const Volume& second);

struct Impact {
    float fraction;  // of the travel; 0 when they overlap from the start
    Gap gap;
};

// Where `moving` first touches `fixed` on its way. Merely leaving a surface is no touch.
std::optional<Impact> Sweep(const Volume& moving, Vec3 travel, const Volume& fixed);

}  // namespace Zorvane
