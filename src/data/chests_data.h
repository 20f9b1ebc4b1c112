#pragma once

#include <vector>

#include "data/price.h"
#include "data/reward.h"
#include "profile/player_equipment_item.h"

namespace Zorvane {

struct EquipItemData;
struct WeaponData;

struct ChestDropTypeByQuality {
    Quality q{};
    int chance = 0;

    int GetWeight() const { return chance; }
};

struct ChestData {
    MoneyType keyType = MoneyType::Key1;
    std::vector<ChestDropTypeByQuality> chances;
};

// One or the other; neither when there was nothing to give.
struct EquipItemContainer {
    const WeaponData* weapon = nullptr;
    const EquipItemData* equipItem = nullptr;
};

class ChestsData {
public:
    ChestData chest2ForFirstGames;
    std::vector<ChestData> chests;
    std::vector<PlayerEquipmentItem> FirstRewardsForChest1;
    Reward simpleQuestReward, lastQuestReward;

    void Init();

    const ChestData* GetChestData(MoneyType keyType) const;
    // What the next chest of that kind holds for certain: a player's first few chests of the first kind are always
    // the same. Null when it is left to chance.
    const PlayerEquipmentItem* GetFirstReward(MoneyType keyType) const;
    // A player's first few chests of the second kind have odds of their own.
    Quality GetRandomQualityForCase(MoneyType keyType) const;
    // What flickers past on the strip while a chest waits to be opened: as likely as from the chest itself.
    Quality GetRandomQualityForCasePreview(MoneyType keyType) const;
    // Of that quality, or the next lower one that has anything.
    EquipItemContainer GetRandomItemByQuality(Quality quality) const;
    const Reward& GetQuestRewardByI(int chest) const { return chest < 2 ? simpleQuestReward : lastQuestReward; }

private:
    PerQuality<std::vector<EquipItemContainer>> itemsByQuality;
};

}  // namespace Zorvane
