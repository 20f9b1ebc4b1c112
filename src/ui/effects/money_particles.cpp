/*
 * Runs a burst in two phases on one particle system: braked first, then pulled by external forces.
 * Timers started by Emit lead from one to the other.
 */
#include "ui/effects/money_particles.h"

#include "core/core.h"
#include "engine/animation/animation.h"
#include "engine/canvas/rect_transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<MoneyParticles> componentType;

constexpr float kHangTime = 0.5f;
// Counted from the start of the flight: the counter jumps 0.8, 0.9 and 1.0 seconds after Emit.
constexpr float kArrivals[] = {0.3f, 0.4f, 0.5f};

}  // namespace

void MoneyParticles::Describe(Fields& fields) {
    fields.Required("getAnimation", getAnimation);
    fields.Required("ps", ps);
}

void MoneyParticles::Emit(Vec3 worldPosition, int particlesNumber) {
    // The last burst left the system in flight mode. Without a main camera, the coins burst from
    // wherever the system last stood.
    setFlying(false);
    if (const Camera* camera = Camera::Main()) {
        ps->node->Get<RectTransform>()->SetScreenPosition(camera->WorldToScreen(worldPosition));
    }
    ps->Emit(particlesNumber);
    Core::WaitBefore(kHangTime, Guarded(this, [this] { flyToCounter(); }));
}

void MoneyParticles::setFlying(bool flying) {
    ps->limitVelocity = !flying;
    ps->externalForces = flying;
}

void MoneyParticles::flyToCounter() {
    setFlying(true);
    for (const float arrival : kArrivals) Core::WaitBefore(arrival, Guarded(this, [this] { getAnimation->Play(); }));
}

}  // namespace Zorvane
