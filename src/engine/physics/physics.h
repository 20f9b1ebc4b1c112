#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Zorvane::Physics {

enum class Triggers { Include, Ignore };

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask,
                              Triggers triggers = Triggers::Include);
// Fills `buffer` with as many as fit, in a repeatable order, and returns the filled part.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> buffer);
bool CheckSphere(Vec3 center, float radius, LayerMask mask);

}  // namespace Zorvane::Physics
