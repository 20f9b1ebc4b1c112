/*
 * Turns the node about its own up axis, by default once in about 3.3 seconds, normalizing to stop
 * rounding errors building up.
 */
#include "ui/effects/weapon_shop_rotation.h"

#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<WeaponShopRotation> componentType;

void WeaponShopRotation::Describe(Fields& fields) { fields.Optional("rotationSpeed", rotationSpeed); }

void WeaponShopRotation::OnFrame(float dt) {
    node->SetLocalRotation(glm::normalize(node->LocalRotation() * AngleAxis(rotationSpeed * dt, kUp)));
}

}  // namespace Zorvane
