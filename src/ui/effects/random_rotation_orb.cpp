/*
 * Turns the node a little each frame, about an axis taken from a second rotation that drifts
 * towards random targets.
 */
#include "ui/effects/random_rotation_orb.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<RandomRotationOrb> componentType;

constexpr float kSecondsPerTarget = 2;
constexpr float kWanderRate = 0.05f;

}  // namespace

void RandomRotationOrb::Describe(Fields& fields) { fields.Optional("speed", speed); }

void RandomRotationOrb::OnCreate() { curretRotation = Random.Rotation(); }

void RandomRotationOrb::OnFrame(float dt) {
    timer -= dt;
    if (timer <= 0) {
        timer = kSecondsPerTarget;
        randomRotation = Random.Rotation();
    }
    // Covers roughly a tenth of the way in the 2 seconds a target lasts, so the axis never snaps.
    curretRotation = glm::slerp(curretRotation, randomRotation, dt * kWanderRate);
    // Normalizing keeps the speed even: 180 degrees per second at 60 frames makes 3 per frame.
    const Quat turn = FromEuler(Normalized(ToEuler(curretRotation)) * speed * dt);
    node->SetLocalRotation(glm::normalize(node->LocalRotation() * turn));
}

}  // namespace Zorvane
