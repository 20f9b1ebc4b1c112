/*
 * Registers WeaponPivot as a component type; it adds no behaviour.
 */
#include "fighter/weapon_pivot.h"

#include "engine/scene/blueprint.h"

namespace Zorvane {

static const ComponentType<WeaponPivot> componentType;

}  // namespace Zorvane
