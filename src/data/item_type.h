#pragma once

namespace Zorvane {

// Weapon, ring, armour.
enum class PlayerEquipmentItemType { w, r, a, NONE };

enum class PlayerEquipSlotType { none, armor, weapon, ring1, ring2 };

}  // namespace Zorvane
