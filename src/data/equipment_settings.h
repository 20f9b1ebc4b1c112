#pragma once

#include <string>
#include <vector>

#include "data/quality.h"
#include "data/stats_container.h"
#include "engine/render/sprite.h"

namespace Zorvane {

// How upgrade points, won by sacrificing items, turn into item levels. The same for every item of a quality.
struct EquipUpgradeData {
    static int getPointsToUpgrade(Quality quality);
    static int getPointsFromDestroy(Quality quality);
    static int getLevelFromUpgradePoints(Quality quality, int points);
    // The total that reaches that level.
    static int getPointToUpgrade(Quality quality, int currentLevel);
    // What is still missing.
    static int getPointToUpgradeForMaxLevel(Quality quality, int currentPoints);
    // What sacrificing an item that holds those points yields.
    static int getPointFromDestroy(Quality quality, int points);
};

// An armour or a ring.
struct EquipItemData {
    int id = 0;
    PlayerEquipmentItemType type = PlayerEquipmentItemType::NONE;
    Quality quality = Quality::q1;
    Sprite icon, bg;
    std::string title;
    int weight = 0;
    EquipUpgradeData upgrades;
    StatsContainer bonusStats;

    // A text key.
    std::string itemName() const;
    int GetWeight() const { return weight; }
};

class EquipmentSettings {
public:
    std::vector<EquipItemData> items;
    int defaultWeaponId = 0;
    const EquipItemData* defaultArmor = nullptr;
    int maxEquipLevel = 9;
    float UpgradeBonus = 1.2f;
    float UpgradeDamping = 0.99f;
    float SkinUpgradeBonus = 1.05f;

    void Init();

    // Null when there is none.
    const EquipItemData* GetItem(int id, PlayerEquipmentItemType type) const;
    const EquipItemData* GetRandomItemByQuality(PlayerEquipmentItemType type, Quality quality) const;

private:
    PerQuality<std::vector<const EquipItemData*>> itemsByQuality;
};

}  // namespace Zorvane
