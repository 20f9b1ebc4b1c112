/*
 * Shows each splash on the next of the child particle systems in turn, so the one moved is the one
 * used longest ago.
 */
#include "match/hazards/blood_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<BloodEffect> componentType;

void BloodEffect::OnCreate() { particles = node->GetAllInChildren<ParticleSystem>(); }

void BloodEffect::Emit(Vec3 position, Vec3 rotation) {
    // With no systems the remainder below would divide by zero.
    if (particles.empty()) return;
    ParticleSystem& splash = *particles[currentIndex++ % particles.size()];
    splash.node->SetPosition(position);
    splash.node->SetRotation(FromEuler(rotation - Vec3(90, 0, 0)));
    splash.Emit(1);
}

}  // namespace Zorvane
