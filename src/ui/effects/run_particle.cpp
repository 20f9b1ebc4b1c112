/*
 * Restarts the particle system each time the period has passed, and sets the device's target frame
 * rate to 60 on creation.
 */
#include "ui/effects/run_particle.h"

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/system/device.h"

namespace Zorvane {

static const ComponentType<RunParticle> componentType;

void RunParticle::Describe(Fields& fields) { fields.Optional("period", period); }

void RunParticle::OnCreate() {
    Device.targetFrameRate = 60;
    sys = node->Get<ParticleSystem>();
    // A random head start keeps copies created together from playing together.
    timer = Random.Range(0.0f, period);
}

void RunParticle::OnFrame(float dt) {
    timer += dt;
    if (timer <= period) return;
    timer = 0;
    if (sys) sys->Play();
}

}  // namespace Zorvane
