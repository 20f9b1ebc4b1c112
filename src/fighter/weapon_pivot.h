#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Marks the node of a hero model that holds the weapon.
class WeaponPivot : public Component {};

}  // namespace Zorvane
