#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// Moves its node. During a physics step the node has the body's true pose; between steps its position is interpolated
// so that it is drawn smoothly. Placing the node places the body.
class RigidBody : public Component {
public:
    Vec3 Position() const;
    Quat Rotation() const;
    // Jumps there, node and all, without touching what lies between.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Travels there during the coming step, sliding along what is solid.
    void MovePosition(Vec3 position);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second.
    void SetAngularVelocity(Vec3 velocity);
    // Acts for one step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);

    // A kinematic body follows its node and is not pushed.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);

    void Describe(Fields& fields) override;
};

}  // namespace Zorvane
