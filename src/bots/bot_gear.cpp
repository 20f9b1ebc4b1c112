/*
 * Turns a budget of points into a bot's gear in two stages. ForBudget settles quality and level
 * for the four slots without drawing anything; Roll then draws random items to match, sums their
 * stats and writes the chosen weapon and skin ids into the controller.
 */
#include "bots/bot_gear.h"

#include "bots/bot_controller.h"
#include "core/core.h"
#include "data/game_data.h"
#include "data/weapons_data.h"

namespace Zorvane {
namespace {

constexpr PerQuality<int> itemsPointsByQuality{20, 20, 20, 20, 20};
constexpr int kPointsForLevel = 20;
constexpr int kUpgradedLevel = 2;

// The item is taken by value, so the level is applied to a copy and the game's data stays as it
// is.
void AddAtLevel(StatsContainer& total, StatsContainer item, int level) {
    item.ApplyLevel(level);
    total.Add(item);
}

}  // namespace

// With 100 points, 80 raise all four slots to quality 0 and the last 20 take the armour to level
// 2. A budget under 20 leaves every slot empty.
BotGear BotGear::ForBudget(int budget) {
    BotGear gear;
    for (bool qualityRound = true;; qualityRound = !qualityRound) {
        for (Slot& slot : gear.slots) {
            // A slot at q5 stays there but still pays, so the budget always runs out and the loop
            // ends.
            const int better = std::min(slot.quality + 1, static_cast<int>(Quality::q5));
            budget -= qualityRound ? itemsPointsByQuality[Quality{better}] : kPointsForLevel;
            if (budget < 0) return gear;
            // A rise in quality puts the level back to 0 until the next level round.
            slot = qualityRound ? Slot{better, 0} : Slot{slot.quality, kUpgradedLevel};
        }
    }
}

StatsContainer BotGear::Roll(BotController& controller) const {
    const auto& [armor, weapon, hero, ring] = slots;
    const auto quality = [](const Slot& slot) { return static_cast<Quality>(slot.quality); };
    const EquipmentSettings& items = Core::GameData->Equip;
    StatsContainer stats;

    if (armor.quality >= 0) {
        const EquipItemData* item = armor.quality == 0
                                        ? items.defaultArmor
                                        : items.GetRandomItemByQuality(PlayerEquipmentItemType::a, quality(armor));
        if (item) AddAtLevel(stats, item->bonusStats, armor.level);
    }
    if (const WeaponData* drawn =
            weapon.quality >= 0 ? Core::WeaponsData->GetRandomWeaponByQuality(quality(weapon)) : nullptr) {
        AddAtLevel(stats, drawn->bonusStats, weapon.level);
        controller.weaponId = drawn->id;
    }
    if (const SkinData* drawn = hero.quality >= 0
                                    ? Core::GameData->GetRandomSkinByQuality(quality(hero), GameData::SkinPickType::All)
                                    : nullptr) {
        stats.AddSkinPerks(drawn->perks);
        controller.skinId = drawn->id;
    }
    if (const EquipItemData* item =
            ring.quality >= 0 ? items.GetRandomItemByQuality(PlayerEquipmentItemType::r, quality(ring)) : nullptr) {
        AddAtLevel(stats, item->bonusStats, ring.level);
    }
    // Looks up the controller's skin even if no hero was drawn, so a skin set earlier still
    // counts.
    if (const SkinData* worn = Core::GameData->FindSkin(controller.skinId)) stats.Add(worn->GetStats(false));
    return stats;
}

}  // namespace Zorvane
