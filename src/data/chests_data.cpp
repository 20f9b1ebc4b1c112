/*
 * Draws a chest's content in two steps: a quality by weighted odds, then an item from the list for
 * that quality. `Init` fills those lists with pointers into the weapon and equipment tables, so
 * both must be loaded before and stay in place afterwards. The player's counts of opened chests
 * decide whether fixed rewards, early odds or the usual odds apply; they are only read here.
 */
#include "data/chests_data.h"

#include "core/core.h"
#include "core/weighted_randomization.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "data/weapons_data.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

// An exclusive bound on the chests opened so far: 0 gives a fixed q3, 1 to 4 use the early odds,
// and from 5 on the chest's own odds apply.
constexpr int kChestsWithFirstOdds = 5;

// A missing chest or a draw without a result falls back to the lowest quality.
Quality DrawQuality(const ChestData* chest) {
    const ChestDropTypeByQuality* drop = chest ? WeightedRandomization::Choose(chest->chances) : nullptr;
    return drop ? drop->q : Quality::q1;
}

}  // namespace

void ChestsData::Init() {
    // Cleared first, so that a repeated call does not list items twice.
    itemsByQuality = {};
    for (const WeaponData& weapon : Core::WeaponsData->Weapons) {
        if (weapon.availableInGame) itemsByQuality[weapon.quality].push_back({.weapon = &weapon});
    }
    for (const EquipItemData& item : Core::GameData->Equip.items) {
        itemsByQuality[item.quality].push_back({.equipItem = &item});
    }
}

const ChestData* ChestsData::GetChestData(MoneyType keyType) const {
    return FindBy(chests, &ChestData::keyType, keyType);
}

Quality ChestsData::GetRandomQualityForCase(MoneyType keyType) const {
    if (keyType == MoneyType::Key2) {
        const int64_t opened = Core::Player->Stats().Chest2Opened;
        if (opened == 0) return Quality::q3;
        if (opened < kChestsWithFirstOdds) return DrawQuality(&chest2ForFirstGames);
    }
    return DrawQuality(GetChestData(keyType));
}

// The count of opened chests is the index of the next reward: with three rewards listed, counts 0
// to 2 give one and 3 gives null.
const PlayerEquipmentItem* ChestsData::GetFirstReward(MoneyType keyType) const {
    const int64_t opened = Core::Player->Stats().Chest1Opened;
    if (keyType != MoneyType::Key1 || opened < 0 || opened >= std::ssize(FirstRewardsForChest1)) return nullptr;
    return &FirstRewardsForChest1[static_cast<size_t>(opened)];
}

// The strip draws by the very odds of the chest it stands for, so that it shows each quality as often as that chest
// gives it, first chests included.
Quality ChestsData::GetRandomQualityForCasePreview(MoneyType keyType) const {
    if (const PlayerEquipmentItem* first = GetFirstReward(keyType)) return first->GetQuality();
    return GetRandomQualityForCase(keyType);
}

// The search goes downwards only and stops at q1 even if that list is empty, which keeps the cast
// within the enumeration.
EquipItemContainer ChestsData::GetRandomItemByQuality(Quality quality) const {
    while (quality > Quality::q1 && itemsByQuality[quality].empty()) quality = Quality{static_cast<int>(quality) - 1};
    return AnyOf(itemsByQuality[quality]);
}

}  // namespace Zorvane
