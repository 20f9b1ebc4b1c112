#pragma once

#include "data/item_type.h"
#include "data/quality.h"
#include "engine/render/sprite.h"

namespace Zorvane {

struct EquipItemContainer;

// What comes out of a chest, be it a weapon, a ring or an armour.
struct ChestItem {
    // Nothing for an empty container.
    static std::optional<ChestItem> Of(const EquipItemContainer& content);

    PlayerEquipmentItemType type;
    Quality quality;
    Sprite icon;
    std::string nameKey;
};

}  // namespace Zorvane
