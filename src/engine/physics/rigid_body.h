#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// Authored as the frozen axes: "y", "x z".
struct FrozenAxes {
    Vec3 freedom{1};  // 0 along a frozen axis
};

void Parse(std::string_view text, FrozenAxes& axes);

// Moves its node. During a physics step the node has the body's true pose; between steps its position is interpolated
// so that it is drawn smoothly. Placing the node places the body.
//
// A body without a solid collider flies through everything. One whose height is frozen walks: it is kept out of what
// is fixed, and shoves other walkers. Any other tumbles, bouncing off what is fixed and off other tumbling bodies.
class RigidBody : public Component {
public:
    Vec3 Position() const;
    Quat Rotation() const;
    // Jumps there, node and all, without touching what lies between. A dynamic walker lands beside what is in its way.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Travels there during the coming step, sliding along what is solid. A kinematic body does so at once.
    void MovePosition(Vec3 position);

    // Motion is forgotten when the body stops running or turns kinematic.
    Vec3 Velocity() const { return motion.velocity; }
    void SetVelocity(Vec3 velocity);
    // Radians per second.
    void SetAngularVelocity(Vec3 velocity);
    // Acts for one step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);

    // A kinematic body follows its node and is not pushed.
    // A ragdoll's bodies go back to where they were before it fell.
    void SetKinematic(bool kinematic);
    // Running, and not kinematic.
    bool IsDynamic() const { return serial != 0; }

    void Describe(Fields& fields) override;
    bool WakesFirst() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Contacts;
    friend class PhysicsWorld;
    friend class Simulation;

    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };
    struct Motion {
        Vec3 velocity{0};
        Vec3 angularVelocity{0};
        Vec3 force{0};
        std::optional<Vec3> destination;
    };

    // Parents before their children.
    static const std::vector<RigidBody*>& AllDynamic();
    void BecomeDynamic();
    void CeaseToBeDynamic();

    bool Walks() const { return freezePosition.freedom.y == 0; }
    bool Tumbles() const { return !Walks() && !solids.empty(); }
    Vec3 Travel() const { return IsDynamic() ? pose.position - previous.position : Vec3(0); }
    const Collider* Hull() const;
    bool NodeWasPlaced() const;
    void FollowNode();
    void Show(const Pose& shown);
    void Accelerate(float dt);
    void Advance(float dt);

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;
    FrozenAxes freezePosition;
    FrozenAxes freezeRotation;

    uint64_t serial = 0;  // new each time that it becomes dynamic
    int depth = 0;
    Motion motion;
    Pose pose, previous;
    // What the node was last given; anything else there is the game's doing.
    Pose shownLocally;
    const Node* shownParent = nullptr;
    std::optional<Pose> localBeforeFall;
    std::optional<Vec3> lastClearPosition;
    std::vector<const Collider*> solids;  // only good during a step
};

}  // namespace Zorvane
