/*
 * Keeps the list of running colliders and works out each one's shape in the world. The subclasses
 * give only a scaled volume about the origin; Placed adds center, rotation, bounds and body, and
 * caches the result for the volume, bounds and body queries.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<BoxCollider> boxType;
const ComponentType<SphereCollider> sphereType;
const ComponentType<CapsuleCollider> capsuleType;

// In serial order, since enabling appends with a rising number and erasing keeps the order of the
// rest.
std::vector<Collider*> runningColliders;
uint64_t lastSerial = 0;

}  // namespace

const std::vector<Collider*>& Collider::AllRunning() { return runningColliders; }

RigidBody* Collider::Body() const { return Placed().body; }

bool Collider::IsFixed() const {
    if (isTrigger) return false;
    const RigidBody* body = Body();
    return !body || !body->IsDynamic();
}

void Collider::Describe(Fields& fields) {
    fields.Optional("isTrigger", isTrigger);
    fields.Optional("center", center);
}

void Collider::OnEnable() {
    serial = ++lastSerial;
    runningColliders.push_back(this);
}

void Collider::OnDisable() {
    // The number is not used again, so contacts remembered under it stop matching even if this
    // collider restarts.
    serial = 0;
    std::erase(runningColliders, this);
}

// A change of parent counts as a move, so the body is looked up along with the rest.
const Collider::Placement& Collider::Placed() const {
    const uint32_t version = node->TransformVersion();
    // The transform version is the only key: a change to the center or size alone does not refresh
    // the cache.
    if (version != placement.transformVersion) {
        const Mat4& world = node->WorldMatrix();
        Volume volume = Scaled({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
        volume.center = world * Vec4(center, 1);
        volume.rotation = node->Rotation();
        placement = {version, volume, volume.Bounds(), node->GetInParents<RigidBody>()};
    }
    return placement;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", size);
}

Volume BoxCollider::Scaled(Vec3 scale) const { return {.halfSize = glm::abs(size) * scale * 0.5f}; }

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
}

// A sphere cannot be squashed, so the largest scale wins: (1, 3, 2) makes a radius of 0.5 into
// 1.5.
Volume SphereCollider::Scaled(Vec3 scale) const { return {.radius = radius * std::max({scale.x, scale.y, scale.z})}; }

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
    fields.Optional("height", height);
}

Volume CapsuleCollider::Scaled(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // The half size is that of the inner segment, without caps: height 2 and radius 0.5 give 1 -
    // 0.5 = 0.5. A capsule no taller than its two caps becomes a sphere.
    return {.halfSize = kUp * std::max(0.0f, height * scale.y / 2 - scaledRadius), .radius = scaledRadius};
}

}  // namespace Zorvane
