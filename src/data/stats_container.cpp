/*
 * Sums the stats of heroes and items, scales damage and health by a level, and lays the result out
 * as rows for a screen. Bags are to be added before the first scaling, because Scale then fixes
 * the base values that later levels start from. The rows are a snapshot: updateData must run again
 * after a change.
 */
#include "data/stats_container.h"

#include "core/core.h"
#include "data/game_data.h"

namespace Zorvane {
namespace {

constexpr int kMaxDampedLevels = 7;
constexpr int kMaxSkinSteps = 50;

// In single precision throughout: the figures that players see depend on it.
float Power(float base, int exponent) { return std::pow(base, static_cast<float>(exponent)); }

}  // namespace

void StatsContainer::Add(const StatsContainer& stats) {
    damage += stats.damage;
    health += stats.health;
    shotsPerSecond += stats.shotsPerSecond;
    moveSpeed += stats.moveSpeed;
    AddSkinPerks(stats.perks);
}

void StatsContainer::AddSkinPerks(std::span<const SkinPerk> skinPerks) {
    perks.insert(perks.end(), skinPerks.begin(), skinPerks.end());
}

EquipPerk StatsContainer::GetTotalPerkLevel(PerkType perk) const {
    // The total names the perk even when no entry matches, with level 0. Entries must have a
    // non-null perk, since the loop reads its type.
    EquipPerk total{Core::GameData->Perks.GetPerk(perk)};
    for (const EquipPerk& entry : perks) {
        if (entry.perk->type == perk) total.level += entry.level;
    }
    return total;
}

void StatsContainer::ApplyLevel(int level, PlayerEquipmentItemType) {
    const EquipmentSettings& equip = Core::GameData->Equip;
    // The damping stops growing at level 8, but the outer exponent goes on. With a bonus of 1.2
    // and a damping of 0.99, level 3 gives (1.2 * 0.9801)^3, about 1.63. Level 1 already
    // multiplies by the bonus.
    Scale(Power(equip.UpgradeBonus * Power(equip.UpgradeDamping, std::min(level - 1, kMaxDampedLevels)), level));
}

void StatsContainer::ApplySkinLevel(int level) {
    // Unlike ApplyLevel, level 1 gives a factor of 1. From level 51 on the factor no longer
    // changes.
    Scale(Power(Core::GameData->Equip.SkinUpgradeBonus, std::min(level - 1, kMaxSkinSteps)));
}

void StatsContainer::Scale(float factor) {
    // Only the first call saves the bases. Damage 100 scaled by 1.5 gives 150, and a later factor
    // of 2 gives 200, not 300.
    if (!std::exchange(multipleLevelApply, true)) {
        baseDamage = damage;
        baseHealth = health;
    }
    damage = TruncateToLong(factor * static_cast<float>(baseDamage));
    health = TruncateToLong(factor * static_cast<float>(baseHealth));
}

void StatsContainer::updateData() {
    statsNumber = 0;
    AddRow("stats_damage", fmt::to_string(damage), static_cast<float>(damage), true);
    AddRow("stats_reload_speed", fmt::to_string(RoundToInt(shotsPerSecond * 100)), shotsPerSecond * 100, false);
    AddRow("stats_health", fmt::to_string(health), static_cast<float>(health), true);
    AddRow("stats_move_speed", fmt::to_string(moveSpeed * 100), moveSpeed * 100, false);
}

void StatsContainer::AddRow(const char* name, std::string text, float number, bool upgradable) {
    // A skipped value leaves no gap in the rows. Entries from statsNumber on may still hold text
    // from an earlier call.
    if (number <= 0) return;
    statsNames[statsNumber] = name;
    statsValues[statsNumber] = std::move(text);
    statsNumbers[statsNumber] = number;
    statsUpgradable[statsNumber] = upgradable;
    ++statsNumber;
}

std::string StatsContainer::ToString() const {
    return fmt::format("Stats: dmg-{}; sps-{}; health-{}; ms-{}; perks-{}", damage, shotsPerSecond, health, moveSpeed,
                       perks.size());
}

}  // namespace Zorvane
