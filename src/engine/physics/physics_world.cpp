/*
 * Advances the bodies by one step and shows them between steps. A step sorts bodies by how they
 * move, moves them, pushes overlapping walkers apart and reports contacts last, so that handlers
 * see final places.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/walker.h"
#include "engine/scene/node.h"

namespace Zorvane {

PhysicsWorld::PhysicsWorld() { LayerMatrix::Load(); }

void PhysicsWorld::Step(float dt) {
    // Nodes may still show a blend of two poses, so they are set to the true ones before the step.
    ShowBodies(1);
    SortBodies();
    for (RigidBody* body : RigidBody::AllDynamic()) {
        // Kept as the start of the step, from which ShowBodies blends.
        body->previous = body->pose;
        body->Accelerate(dt);
        if (!body->Tumbles()) body->Advance(dt);
    }
    simulation.Step(tumbling, dt);
    ShowBodies(1);
    SeparateWalkers();
    contacts.Update();
}

void PhysicsWorld::ShowBodies(float fraction) {
    for (RigidBody* body : RigidBody::AllDynamic()) {
        body->FollowNode();
        const RigidBody::Pose& from = body->previous;
        RigidBody::Pose shown = body->pose;
        if (fraction < 1) {
            // From 2 to 4 at a fraction of 0.25 shows 2.5; the body's pose itself is not changed.
            shown.position = from.position + (shown.position - from.position) * fraction;
            if (shown.rotation != from.rotation) shown.rotation = glm::slerp(from.rotation, shown.rotation, fraction);
        }
        body->Show(shown);
    }
}

void PhysicsWorld::SortBodies() {
    for (RigidBody* body : RigidBody::AllDynamic()) body->solids.clear();
    for (const Collider* collider : Collider::AllRunning()) {
        // A solid that is not fixed has a dynamic body, so Body is not null here. Bodies with
        // triggers only get no solids and join neither list.
        if (!collider->IsTrigger() && !collider->IsFixed()) collider->Body()->solids.push_back(collider);
    }
    walking.clear();
    tumbling.clear();
    for (RigidBody* body : RigidBody::AllDynamic()) {
        if (!body->solids.empty()) (body->Walks() ? walking : tumbling).push_back(body);
    }
}

// Each gives way by half, and either makes up for what a wall denies the other.
void PhysicsWorld::SeparateWalkers() {
    const auto shove = [](RigidBody& body, Vec3 by) {
        const Vec3 from = body.pose.position;
        // Returns how far the body really went, as Slide may allow less than was asked.
        body.lastClearPosition = body.pose.position = Walker(*body.solids.front(), *body.node).Slide(from, from + by);
        body.Show(body.pose);
        return body.pose.position - from;
    };
    for (size_t i = 0; i < walking.size(); ++i) {
        const Collider& hull = *walking[i]->solids.front();
        const LayerMask met = LayerMatrix::MetBy(hull.node->layer);
        for (size_t j = i + 1; j < walking.size(); ++j) {
            const Collider& other = *walking[j]->solids.front();
            if (!met.Contains(other.node->layer) || !hull.WorldBounds().Overlaps(other.WorldBounds())) continue;
            const Gap gap = GapBetween(hull.WorldVolume(), other.WorldVolume());
            if (gap.distance >= 0) continue;

            // Flattened, so that walkers push each other only sideways.
            const Vec3 apart = Normalized(Vec3(gap.normal.x, 0, gap.normal.z));
            float left = -gap.distance;
            // With an overlap of 0.2, the first is asked for 0.1. If a wall stops it, the second
            // is asked for the full 0.2; if that one manages 0.15, the first tries again for the
            // remaining 0.05.
            left -= glm::dot(shove(*walking[i], apart * (left / 2)), apart);
            left += glm::dot(shove(*walking[j], -apart * left), apart);
            if (left > 0) shove(*walking[i], apart * left);
        }
    }
}

}  // namespace Zorvane
