/*
 * Keeps each body's pose and its node's transform in agreement, and moves the bodies that Bullet
 * does not. While a body is dynamic its pose is the truth: Show writes a pose to the node and
 * remembers the local values that resulted, and FollowNode compares the node with those to adopt a
 * placement made from outside. Accelerate turns gathered force into velocity, then Advance turns
 * velocity and any requested destination into a new pose, through a Walker when the body has a
 * solid. The dynamic bodies share one list sorted by depth in the node tree.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/walker.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
// Describe raises smaller masses to this, so the divisions by mass in AddImpulse and Accelerate
// stay finite.
constexpr float kLightestMass = 0.001f;

const ComponentType<RigidBody> componentType;

std::vector<RigidBody*> dynamicBodies;
uint64_t lastSerial = 0;

}  // namespace

void Parse(std::string_view text, FrozenAxes& axes) {
    axes = {};
    for (std::string_view axis : Words(text)) {
        if (axis != "x" && axis != "y" && axis != "z") ThrowExpected("some of x, y and z", text);
        // The three letters are consecutive, so "x z" clears entries 0 and 2 and leaves a freedom
        // of (0, 1, 0).
        axes.freedom[axis[0] - 'x'] = 0;
    }
}

void RigidBody::Describe(Fields& fields) {
    fields.Optional("isKinematic", isKinematic);
    fields.Optional("useGravity", useGravity);
    fields.Optional("mass", mass);
    fields.Optional("drag", drag);
    fields.Optional("angularDrag", angularDrag);
    fields.Optional("friction", friction);
    fields.Optional("bounciness", bounciness);
    fields.Optional("freezePosition", freezePosition);
    fields.Optional("freezeRotation", freezeRotation);
    mass = std::max(mass, kLightestMass);
}

// Between steps the node may show an interpolated place, so the pose answers unless the node was
// moved since the last Show.
Vec3 RigidBody::Position() const { return !IsDynamic() || NodeWasPlaced() ? node->Position() : pose.position; }

Quat RigidBody::Rotation() const { return node->Rotation(); }

void RigidBody::SetPosition(Vec3 position) {
    node->SetPosition(position);
    if (!IsDynamic()) return;
    if (const Collider* hull = Hull()) {
        position = Walker(*hull, *node).Settle(position, lastClearPosition);
        lastClearPosition = position;
        node->SetPosition(position);
    }
    // Records the node as shown, so that this jump is not taken for an outside placement later on.
    FollowNode();
    // Both poses get the new place, or interpolation would draw the body sweeping across the jump.
    previous.position = pose.position = position;
    motion.destination.reset();
}

void RigidBody::SetRotation(Quat rotation) { node->SetRotation(glm::normalize(rotation)); }

void RigidBody::MovePosition(Vec3 position) {
    if (IsDynamic()) {
        // Goes before the destination is set: a later FollowNode that found an older placement
        // would discard the destination along with it.
        FollowNode();
        motion.destination = position;
    } else if (const Collider* hull = Hull()) {
        const Vec3 from = node->Position();
        node->SetPosition(Walker(*hull, *node).Slide(from, {position.x, from.y, position.z}));
    } else {
        node->SetPosition(position);
    }
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!isKinematic) motion.velocity = velocity;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!isKinematic) motion.angularVelocity = velocity;
}

void RigidBody::AddForce(Vec3 force) {
    if (!isKinematic) motion.force += force;
}

void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(motion.velocity + impulse / mass); }

void RigidBody::SetKinematic(bool kinematic) {
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    if (kinematic) {
        CeaseToBeDynamic();
        if (const auto local = std::exchange(localBeforeFall, std::nullopt)) {
            node->SetLocalPosition(local->position);
            node->SetLocalRotation(local->rotation);
        }
    } else {
        // Saved before BecomeDynamic, while the node still has the pose that turning kinematic
        // again restores.
        if (!Walks() && node->GetInChildren<Joint>()) localBeforeFall = {node->LocalPosition(), node->LocalRotation()};
        if (IsRunning()) BecomeDynamic();
    }
}

void RigidBody::OnEnable() {
    if (!isKinematic) BecomeDynamic();
}

void RigidBody::OnDisable() {
    CeaseToBeDynamic();
    lastClearPosition.reset();
}

const std::vector<RigidBody*>& RigidBody::AllDynamic() { return dynamicBodies; }

void RigidBody::BecomeDynamic() {
    // Counting from 1 leaves 0 to mean "not dynamic". Simulation keys its tumblers by this number,
    // so a body that turns dynamic again gets a new one.
    serial = ++lastSerial;
    depth = 0;
    for (const Node* above = node->Parent(); above; above = above->Parent()) ++depth;
    dynamicBodies.insert(std::ranges::upper_bound(dynamicBodies, depth, {}, &RigidBody::depth), this);
    previous = pose = {node->Position(), node->Rotation()};
    Show(pose);
}

void RigidBody::CeaseToBeDynamic() {
    motion = {};
    if (std::exchange(serial, 0) != 0) std::erase(dynamicBodies, this);
}

// A walker walks with the first of its solid colliders.
const Collider* RigidBody::Hull() const {
    if (!Walks()) return nullptr;
    for (const Collider* collider : Collider::AllRunning()) {
        if (!collider->IsTrigger() && collider->Body() == this) return collider;
    }
    return nullptr;
}

bool RigidBody::NodeWasPlaced() const {
    // Local values are compared, so being carried along by a moving parent is no placement, but
    // getting another parent is.
    return node->LocalPosition() != shownLocally.position || node->Parent() != shownParent;
}

void RigidBody::FollowNode() {
    if (NodeWasPlaced()) {
        previous.position = pose.position = node->Position();
        motion.destination.reset();
    }
    if (node->LocalRotation() != shownLocally.rotation || node->Parent() != shownParent) {
        previous.rotation = pose.rotation = node->Rotation();
    }
    shownLocally = {node->LocalPosition(), node->LocalRotation()};
    shownParent = node->Parent();
}

void RigidBody::Show(const Pose& shown) {
    if (node->Position() != shown.position) node->SetPosition(shown.position);
    if (node->Rotation() != shown.rotation) node->SetRotation(shown.rotation);
    shownLocally = {node->LocalPosition(), node->LocalRotation()};
    shownParent = node->Parent();
}

void RigidBody::Accelerate(float dt) {
    const Vec3 acceleration = std::exchange(motion.force, Vec3(0)) / mass + (useGravity ? kGravity : Vec3(0));
    // The clamp keeps strong drag from reversing the motion: a drag of 3 at a dt of 0.5 gives
    // -0.5, which becomes 0 and stops the body.
    motion.velocity = (motion.velocity + acceleration * dt) * freezePosition.freedom * Clamp01(1 - drag * dt);
    motion.angularVelocity *= freezeRotation.freedom * Clamp01(1 - angularDrag * dt);
}

// For all but tumbling bodies, which the simulation moves.
void RigidBody::Advance(float dt) {
    Vec3 travel = motion.velocity * dt;
    if (const auto destination = std::exchange(motion.destination, std::nullopt)) {
        travel += (*destination - pose.position) * freezePosition.freedom;
    }
    if (solids.empty()) {
        pose.position += travel;
    } else {
        const Walker walker(*solids.front(), *node);
        // The settled place becomes the previous one, so Travel counts the slide but not the push
        // out of an obstacle.
        previous.position = walker.Settle(pose.position, lastClearPosition);
        lastClearPosition = pose.position = walker.Slide(previous.position, previous.position + travel);
    }
    // Without spin there is no axis to divide by. Multiplying from the left turns about a world
    // axis: 2 radians per second for 0.5 seconds turns it by 1 radian.
    if (const float spin = glm::length(motion.angularVelocity); spin > 0) {
        pose.rotation = glm::normalize(glm::angleAxis(spin * dt, motion.angularVelocity / spin) * pose.rotation);
    }
}

}  // namespace Zorvane
