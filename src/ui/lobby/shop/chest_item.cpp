/*
 * Flattens a container's equipment or weapon into the one form that the shop's screens draw.
 */
#include "ui/lobby/shop/chest_item.h"

#include "core/core.h"
#include "data/chests_data.h"
#include "data/weapons_data.h"

namespace Zorvane {

// An equipment item wins over a weapon if both are set. A weapon's icon comes from its view,
// looked up by id.
std::optional<ChestItem> ChestItem::Of(const EquipItemContainer& content) {
    if (const EquipItemData* item = content.equipItem) {
        return ChestItem{item->type, item->quality, item->icon, item->itemName()};
    }
    if (const WeaponData* weapon = content.weapon) {
        const Sprite icon = Core::WeaponsData->GetView(weapon->id).icon;
        return ChestItem{PlayerEquipmentItemType::w, weapon->quality, icon, weapon->itemName()};
    }
    return std::nullopt;
}

}  // namespace Zorvane
