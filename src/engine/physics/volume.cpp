/*
 * Measures the signed gap between two convex volumes, and how far one can travel before it meets
 * the other. GapBetween tries a closed formula with either volume as the round one before it turns
 * to the general solver, and Sweep calls it again after each advance.
 */
#include "engine/physics/volume.h"

#include "engine/physics/simulation.h"

namespace Zorvane {
namespace {

constexpr float kTouching = 1e-4f;
constexpr float kOverlapping = -2e-3f;
constexpr float kParallel = 0.99999f;
constexpr int kMaxAdvances = 16;

Gap GapFromSphere(Vec3 center, float radius, const Volume& other) {
    const Vec3 local = glm::conjugate(other.rotation) * (center - other.center);
    const Vec3 outside = local - glm::clamp(local, -other.halfSize, other.halfSize);
    float distance = glm::length(outside);
    Vec3 normal{0};
    if (distance > 0) {
        normal = outside / distance;
    } else {
        const Vec3 depth = other.halfSize - glm::abs(local);
        // The centre is inside the box, so the way out is through the nearest face. Half sizes (1,
        // 2, 3) with a local centre of (0.5, 0, 0) give depths 0.5, 2 and 3: the normal is +x and
        // the distance -0.5.
        const int nearestFace = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.z <= depth.y ? 2 : 1;
        normal[nearestFace] = local[nearestFace] < 0 ? -1 : 1;
        distance = -depth[nearestFace];
    }
    normal = other.rotation * normal;
    distance -= other.radius;
    return {distance - radius, center - normal * distance, normal};
}

// A capsule that stands as the other volume does is as near to it as its nearest sphere.
std::optional<Gap> GapInClosedForm(const Volume& round, const Volume& other) {
    if (round.halfSize.x != 0 || round.halfSize.z != 0) return std::nullopt;
    if (round.halfSize.y == 0) return GapFromSphere(round.center, round.radius, other);

    const Vec3 axis = round.rotation * kUp;
    if (std::abs(glm::dot(axis, other.rotation * kUp)) < kParallel) return std::nullopt;
    // Picks the sphere along the capsule's line that is level with the other centre, or an end one
    // if that lies beyond.
    const float along = glm::clamp(glm::dot(other.center - round.center, axis), -round.halfSize.y, round.halfSize.y);
    return GapFromSphere(round.center + axis * along, round.radius, other);
}

}  // namespace

Extent Volume::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

// The closed forms cover nearly every pair in a match, and give a wall's normal exactly.
Gap GapBetween(const Volume& first, const Volume& second) {
    if (const auto gap = GapInClosedForm(first, second)) return *gap;
    if (const auto gap = GapInClosedForm(second, first)) {
        // The gap was measured the other way round, so its point is moved across to the second
        // volume and its normal is flipped.
        return {gap->distance, gap->point + gap->normal * gap->distance, -gap->normal};
    }
    return GapBetweenAnyVolumes(first, second);
}

// Both are convex, so advancing to the plane between their nearest points never goes too far.
std::optional<Impact> Sweep(const Volume& moving, Vec3 travel, const Volume& fixed) {
    float fraction = 0;
    for (int i = 0; i < kMaxAdvances && fraction <= 1; ++i) {
        const Gap gap = GapBetween(moving.Moved(travel * fraction), fixed);
        const float approach = -glm::dot(travel, gap.normal);
        if (gap.distance < kOverlapping) return Impact{fraction, gap};
        // A mere touch at the start does not count when moving away or along the surface, but a
        // real overlap, tested above, does.
        if (approach <= 0 && i == 0) break;
        if (gap.distance < kTouching) return Impact{fraction, gap};
        if (approach <= 0) break;
        // With a travel of 4 straight at a wall 2 away, this adds 0.5, and the next round finds
        // them touching.
        fraction += gap.distance / approach;
    }
    return std::nullopt;
}

}  // namespace Zorvane
