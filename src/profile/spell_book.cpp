/*
 * Finds a spell's entry by its id and works out level and remaining kills from the kill count on
 * each call, so no level is stored that could disagree with it. Only the number of rewards taken
 * is kept beside the kills.
 */
#include "profile/spell_book.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "data/lookup.h"

namespace Zorvane {

void SpellBook::UnlockSpell(std::string_view spellId) {
    if (!IsUnlocked(spellId)) entries.push_back({std::string(spellId)});
}

void SpellBook::AddKill(std::string_view spellId) {
    // Kills with a spell that is not unlocked are dropped.
    if (Entry* spell = FindBy(entries, &Entry::id, spellId)) ++spell->kills;
}

bool SpellBook::IsUnlocked(std::string_view spellId) const { return FindBy(entries, &Entry::id, spellId) != nullptr; }

int64_t SpellBook::GetKills(std::string_view spellId) const {
    const Entry* spell = FindBy(entries, &Entry::id, spellId);
    return spell ? spell->kills : 0;
}

int SpellBook::GetCurrentLevel(std::string_view spellId) const {
    const auto& thresholds = Core::GameSettings->spellsRewardsKills;
    // Counts the thresholds already reached, which must be in ascending order. Were they 10, 50
    // and 200, then 49 kills would give 1 and 50 would give 2.
    return static_cast<int>(std::ranges::upper_bound(thresholds, GetKills(spellId)) - thresholds.begin());
}

int64_t SpellBook::GetKillsForNextLevel(std::string_view spellId) const {
    // The level is also the index of the next threshold.
    return ClampedAt(Core::GameSettings->spellsRewardsKills, GetCurrentLevel(spellId));
}

int64_t SpellBook::GetKillsBeforeLevelUp(std::string_view spellId) const {
    // Falls to zero or below once the last threshold is reached.
    return GetKillsForNextLevel(spellId) - GetKills(spellId);
}

int SpellBook::GetTakenRewards(std::string_view spellId) const {
    const Entry* spell = FindBy(entries, &Entry::id, spellId);
    return spell ? spell->rewardsTaken : 0;
}

Reward SpellBook::GetLevelUpReward(std::string_view) { return {RewardType::MoneyHard, 3}; }

void SpellBook::TakeReward(std::string_view spellId, int multiplier) {
    Entry* spell = FindBy(entries, &Entry::id, spellId);
    if (!spell) return;
    ++spell->rewardsTaken;  // first, so that whoever hears of the change sees the reward as taken
    Reward reward = GetLevelUpReward(spellId);
    reward.number *= multiplier;
    reward.Take(true, "spellbook");
}

}  // namespace Zorvane
