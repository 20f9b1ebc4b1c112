/*
 * Converts upgrade points to levels and back with two tables by quality, and finds equipment by id
 * and type or at random. An item's level is not stored but worked out from its points. The cap
 * comes from `Core::GameData`, so the level functions need the catalogue to be in place.
 */
#include "data/equipment_settings.h"

#include "core/core.h"
#include "data/game_data.h"
#include "data/lookup.h"

namespace Zorvane {
namespace {

constexpr PerQuality<int> kPointsPerLevel{12, 25, 50, 100, 200};
constexpr PerQuality<int> kPointsFromDestroy{10, 20, 40, 80, 160};

int MaxLevel() { return Core::GameData->Equip.maxEquipLevel; }

}  // namespace

// The result is used as a divisor, so the fallback must not be zero.
int EquipUpgradeData::getPointsToUpgrade(Quality quality) { return kPointsPerLevel.Or(quality, 1); }
int EquipUpgradeData::getPointsFromDestroy(Quality quality) { return kPointsFromDestroy.Or(quality, 1); }

// Whole division drops the remainder: at 25 points a level, 60 points give level 2. Points beyond
// the cap add no level, and negative points give level 0.
int EquipUpgradeData::getLevelFromUpgradePoints(Quality quality, int points) {
    return std::clamp(points / getPointsToUpgrade(quality), 0, MaxLevel());
}

int EquipUpgradeData::getPointToUpgrade(Quality quality, int currentLevel) {
    return currentLevel * getPointsToUpgrade(quality);
}

// Turns negative once an item holds more than the cap needs: at 12 points a level and a cap of 9,
// 120 points give 108 - 120 = -12.
int EquipUpgradeData::getPointToUpgradeForMaxLevel(Quality quality, int currentPoints) {
    return getPointToUpgrade(quality, MaxLevel()) - currentPoints;
}

// The 1 pays for the item itself, so one without points still yields something. With a yield of 20
// and 25 points a level, 60 points give 20 * (1 + 2) = 60.
int EquipUpgradeData::getPointFromDestroy(Quality quality, int points) {
    return getPointsFromDestroy(quality) * (1 + getLevelFromUpgradePoints(quality, points));
}

std::string EquipItemData::itemName() const {
    using enum PlayerEquipmentItemType;
    const char* prefix = type == r ? "equip_ring_name_" : type == a ? "equip_armor_name_" : "equip_item_name_";
    return prefix + std::to_string(id);
}

// The index points into `items`, so it must be rebuilt whenever that vector changes.
void EquipmentSettings::Init() {
    itemsByQuality = {};
    for (const EquipItemData& item : items) itemsByQuality[item.quality].push_back(&item);
}

const EquipItemData* EquipmentSettings::GetItem(int id, PlayerEquipmentItemType type) const {
    const auto identity = [](const EquipItemData& item) { return std::pair(item.id, item.type); };
    return FindBy(items, identity, std::pair(id, type));
}

const EquipItemData* EquipmentSettings::GetRandomItemByQuality(PlayerEquipmentItemType type, Quality quality) const {
    // A copy, because the filter below erases from it and the shared index has to stay whole.
    std::vector<const EquipItemData*> group = itemsByQuality[quality];
    std::erase_if(group, [&](const EquipItemData* item) { return item->type != type; });
    return AnyOf(group);
}

}  // namespace Zorvane
