/*
 * Finds clear places for a hull among the fixed colliders that its layer meets, gathered once at
 * construction. PushedClear shoves a position level out of the deepest overlap until none matters;
 * Slide applies it stride by stride, and Settle at one place and then around it.
 */
#include "engine/physics/walker.h"

#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/scene/node.h"

namespace Zorvane {
namespace {

constexpr float kAllowedOverlap = 1e-3f;
constexpr float kShortestStride = 0.05f;
constexpr float kLongestWay = 100;
constexpr float kBlindSearchRange = 10;
constexpr int kMaxPushes = 6;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

// A stride of half its radius never takes the hull's core into an obstacle, so every push is away from the near side.
Walker::Walker(const Collider& hull, const Node& bodyNode)
    : shape(hull.WorldVolume().Moved(-bodyNode.Position())),
      stride(std::max(kShortestStride, (shape.radius + std::min(shape.halfSize.x, shape.halfSize.z)) / 2)) {
    const LayerMask met = LayerMatrix::MetBy(hull.node->layer);
    const RigidBody* body = hull.Body();
    obstacles.reserve(Collider::AllRunning().size());
    for (const Collider* other : Collider::AllRunning()) {
        if (met.Contains(other->node->layer) && other->IsFixed() && other->Body() != body) {
            // The volume is borrowed, so the colliders have to outlive the Walker.
            obstacles.push_back({other->WorldBounds(), &other->WorldVolume()});
        }
    }
}

Vec3 Walker::Slide(Vec3 from, Vec3 to) const {
    const float length = glm::distance(from, to);
    // Written as a negation so that a length that is not a number also ends here.
    if (!(length > 0)) return from;
    const float way = std::min(length, kLongestWay);
    const int strides = TruncateToInt(std::ceil(way / stride));
    // A way of 1 with a stride of 0.3 takes 4 strides of 0.25. Going on from each pushed place is
    // what makes it slide along a wall.
    const Vec3 step = (to - from) * (way / length / static_cast<float>(strides));
    for (int i = 0; i < strides; ++i) {
        const auto next = PushedClear(from + step);
        if (!next) break;
        from = *next;
    }
    return from;
}

Vec3 Walker::Settle(Vec3 position, std::optional<Vec3> cameFrom) const {
    if (const auto clear = PushedClear(position)) return *clear;

    const auto search = [&](std::initializer_list<Vec3> directions, float range) -> std::optional<Vec3> {
        // Runs up to a stride past the range, so that rounding to whole strides does not stop
        // short of the old place.
        for (float distance = stride; distance < range + stride; distance += stride) {
            for (const Vec3& direction : directions) {
                if (const auto clear = PushedClear(position + direction * distance)) return clear;
            }
        }
        return std::nullopt;
    };
    if (cameFrom) {
        const Vec3 back = Level(*cameFrom - position);
        if (const auto clear = search({Normalized(back)}, std::min(glm::length(back), kLongestWay))) return *clear;
    }
    // If nothing nearby is clear, the position is returned as it was, still overlapping.
    return search({kRight, -kRight, kForward, -kForward}, kBlindSearchRange).value_or(position);
}

// The deepest overlap goes first: that alone clears a wall made of several boxes, without a catch at their seams.
std::optional<Vec3> Walker::PushedClear(Vec3 position) const {
    for (int i = 0; i < kMaxPushes; ++i) {
        const Volume volume = shape.Moved(position);
        const Extent bounds = volume.Bounds();
        Gap deepest{.distance = 0};
        for (const Obstacle& obstacle : obstacles) {
            if (!obstacle.bounds.Overlaps(bounds)) continue;
            const Gap gap = GapBetween(volume, *obstacle.volume);
            if (gap.distance < deepest.distance) deepest = gap;
        }
        const float depth = -deepest.distance;
        if (depth <= kAllowedOverlap) return position;

        const Vec3 away = Level(deepest.normal);
        // Getting out sideways takes depth / length(away), and two strides or more is too far. A
        // vertical normal, with no level part, also ends here, before the division by zero below.
        if (depth >= 2 * stride * glm::length(away)) break;
        // A slanted normal needs a longer level push: normal (0.8, 0.6, 0) at a depth of 0.08
        // moves it 0.1 along x, which is 0.08 along the normal.
        position += away * (depth / glm::dot(away, away));
    }
    return std::nullopt;
}

}  // namespace Zorvane
