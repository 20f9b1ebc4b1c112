/*
 * Launches pooled pick-ups with a physics impulse and switches their graphics between lying there
 * and taken. Both Activate methods end in fling, which resets the time and the taken flag before
 * it asks the derived class to show itself. TakeEffect only changes the look and plays the
 * particles.
 */
#include "match/pickups/flung_item.h"

#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "fighter/character.h"

namespace Zorvane {

static const ComponentType<HealthItem> healthItemType;
static const ComponentType<PortalCrystal> portalCrystalType;

void FlungItem::Describe(Fields& fields) {
    fields.Required("graphicsGeneral", graphicsGeneral);
    fields.Required("particles", particles);
    fields.Optional("power", power);
}

void FlungItem::fling(Vec3 position, const Character* magnetTo, float scatter) {
    spawnTime = Clock::Time();
    taken = false;
    showGraphics();

    Vec2 heading = Normalized(Random.InsideUnitCircle());
    if (magnetTo) {
        // The noise is added to a unit vector, so `scatter` is relative to length 1, and 0 aims
        // straight at the fighter. Only the horizontal part is kept.
        const Vec3 towards =
            Normalized(Normalized(magnetTo->Position() - position) + Random.InsideUnitSphere() * scatter);
        heading = {towards.x, towards.z};
    }
    RigidBody& rb = *node->Get<RigidBody>();
    rb.SetPosition(position);
    // A reused body may still be moving from its last throw, which would add to the new one.
    rb.SetVelocity(Vec3(0));
    rb.AddForce(power * Vec3(heading.x, 1, heading.y));
}

void FlungItem::TakeEffect() {
    taken = true;
    showGraphics();
    particles->Play();
}

void HealthItem::Describe(Fields& fields) {
    FlungItem::Describe(fields);
    fields.Optional("graphicsWithOwnerMine", graphicsWithOwnerMine);
    fields.Optional("graphicsWithOwnerEnemy", graphicsWithOwnerEnemy);
}

void HealthItem::Activate(Vec3 position, Character* newOwner, const Character* magnetTo) {
    // Set before fling, because that calls showGraphics, which chooses by owner.
    owner = newOwner;
    fling(position, magnetTo, 0);
}

void HealthItem::showGraphics() {
    graphicsGeneral->SetActive(!taken && !owner);
    if (graphicsWithOwnerMine) graphicsWithOwnerMine->SetActive(!taken && owner && owner->isMine());
    if (graphicsWithOwnerEnemy) graphicsWithOwnerEnemy->SetActive(!taken && owner && owner->isBot());
}

bool PortalCrystal::Takable() const { return Clock::Time() - spawnTime > 0.5f; }

void PortalCrystal::showGraphics() { graphicsGeneral->SetActive(!taken); }

}  // namespace Zorvane
