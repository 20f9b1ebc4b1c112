/*
 * Answers ray and sphere queries by scanning the running colliders, with layer and bounds as a
 * cheap test before the exact one.
 */
#include "engine/physics/physics.h"

#include "engine/scene/node.h"

namespace Zorvane::Physics {
namespace {

bool IsCandidate(const Collider& collider, LayerMask mask, const Extent& searched) {
    return mask.Contains(collider.node->layer) && collider.WorldBounds().Overlaps(searched);
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask, Triggers triggers) {
    constexpr float kLongestRay = 1e4f;
    // Without the limit, an infinite distance times a zero in the direction would give NaN.
    const float length = glm::clamp(distance, 0.0f, kLongestRay);
    const Vec3 travel = Normalized(direction) * length;
    const Volume tip{.center = origin};
    const Extent searched = tip.Bounds().Swept(travel);

    std::optional<RayHit> nearest;
    for (Collider* collider : Collider::AllRunning()) {
        if (!IsCandidate(*collider, mask, searched)) continue;
        if (collider->IsTrigger() && triggers == Triggers::Ignore) continue;
        const auto impact = Sweep(tip, travel, collider->WorldVolume());
        // A fraction of 0 with a negative gap means that the ray starts inside. Starting exactly
        // on the surface still hits.
        if (!impact || (impact->fraction == 0 && impact->gap.distance < 0)) continue;
        const RayHit hit{collider, impact->gap.point, impact->gap.normal, impact->fraction * length};
        // On a tie, the collider that started running first is kept.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    }
    return nearest;
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> buffer) {
    const Volume sphere{.center = center, .radius = radius};
    const Extent searched = sphere.Bounds();
    size_t count = 0;
    for (Collider* collider : Collider::AllRunning()) {
        // A full buffer ends the scan, so what it holds is not necessarily the nearest. Triggers
        // are included.
        if (count == buffer.size()) break;
        if (IsCandidate(*collider, mask, searched) && GapBetween(sphere, collider->WorldVolume()).distance <= 0) {
            buffer[count++] = collider;
        }
    }
    return buffer.first(count);
}

bool CheckSphere(Vec3 center, float radius, LayerMask mask) {
    // Room for one is enough, and stops the scan at the first overlap.
    Collider* any[1];
    return !OverlapSphere(center, radius, mask, any).empty();
}

}  // namespace Zorvane::Physics
