/*
 * Looks an inventory entry up in the catalogues whenever something is asked of it, since the entry
 * itself stores ids and points, not quality or stats. Weapons have their own table, so quality,
 * upgrades and name try the weapon first, then the wearable, then a fallback. Whether it is worn
 * is asked of the player's slots.
 */
#include "profile/player_equipment_item.h"

#include "core/core.h"
#include "data/game_data.h"
#include "data/weapons_data.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

const WeaponData* WeaponOf(const PlayerEquipmentItem& item) {
    return item.t == PlayerEquipmentItemType::w ? &Core::WeaponsData->GetWeapon(item.c) : nullptr;
}

const EquipItemData* WearableOf(const PlayerEquipmentItem& item) {
    return Core::GameData->Equip.GetItem(item.c, item.t);
}

}  // namespace

bool PlayerEquipmentItem::IsInCatalogue() const {
    // Uses the lookup that can answer null, since WeaponOf gives a pointer for every entry of the
    // weapon type.
    return t == PlayerEquipmentItemType::w ? Core::WeaponsData->FindWeapon(c) != nullptr : WearableOf(*this) != nullptr;
}

Quality PlayerEquipmentItem::GetQuality() const {
    if (const WeaponData* weapon = WeaponOf(*this)) return weapon->quality;
    if (const EquipItemData* wearable = WearableOf(*this)) return wearable->quality;
    return Quality::q1;
}

const EquipUpgradeData* PlayerEquipmentItem::GetUpgradeData() const {
    if (const WeaponData* weapon = WeaponOf(*this)) return &weapon->equipUpgrades;
    if (const EquipItemData* wearable = WearableOf(*this)) return &wearable->upgrades;
    return nullptr;
}

int PlayerEquipmentItem::GetLevel() const {
    // Game data is tested first because the wearable lookup goes through it; without it the level
    // is 0.
    return Core::GameData && GetUpgradeData() ? EquipUpgradeData::getLevelFromUpgradePoints(GetQuality(), p) : 0;
}

StatsContainer PlayerEquipmentItem::GetStats() const {
    StatsContainer stats;
    if (const WeaponData* weapon = WeaponOf(*this)) stats.Add(weapon->bonusStats);
    if (const EquipItemData* wearable = WearableOf(*this)) stats.Add(wearable->bonusStats);
    // The level scales the bonuses, so they must be in before it.
    stats.ApplyLevel(GetLevel(), t);
    stats.updateData();
    return stats;
}

std::string PlayerEquipmentItem::GetItemName() const {
    if (const WeaponData* weapon = WeaponOf(*this)) return weapon->itemName();
    if (const EquipItemData* wearable = WearableOf(*this)) return wearable->itemName();
    return "Item";
}

Sprite PlayerEquipmentItem::GetIcon() const {
    if (t == PlayerEquipmentItemType::w) return Core::WeaponsData->GetView(c).icon;
    if (const EquipItemData* wearable = WearableOf(*this)) return wearable->icon;
    return {};
}

bool PlayerEquipmentItem::IsItemEquiped() const {
    return std::ranges::any_of(PlayerEquipment::kSlots, [&](PlayerEquipSlotType slot) { return IsItemEquiped(slot); });
}

bool PlayerEquipmentItem::IsItemEquiped(PlayerEquipSlotType slot) const {
    // An empty slot reads as 0, so an entry without an instance id would otherwise count as worn
    // there.
    return i != 0 && Core::Player->Equipment().InstanceIn(slot) == i;
}

}  // namespace Zorvane
